/*
 * Runs the gallery as a program: takes an optional style name and size, makes that style the
 * default, and shows the window modally until it closes. The style comes first, because the window
 * is built with the default one.
 */
#include "base/files/YPath.h"
#include "base/module/YModule.h"
#include "base/xml/YXMLItem.h"
#include "gui/styles/YTexturedStyle.h"
#include "gui/windowing/YWindows.h"
#include "tools/gallery/Gallery.h"

#include <cstdio>

namespace {

constexpr const char* kUsage = "Usage: gallery [STYLE [SIZE]]\n"
                               "Shows every control and dialog, in a built-in style and at a size from 0.8 to 2.\n";

void ShowGallery(const YString& style, double size) {
    YXMLItem settings;
    settings.SetAttribute("Style", style);
    YStyleSettings{.resizeX = size, .resizeY = size}.WriteResizeFactors(settings);
    YStyle::SetDefault(YTexturedStyle::Create(settings));
    Gallery(CombinePath(EnsureModule().GetModuleDataPath(), "Gallery")).ShowModal(nullptr);
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 3 || (argc > 1 && argv[1][0] == '-')) {
        std::fputs(kUsage, stderr);
        return 1;
    }
    int status = 0;
    try {
        ShowGallery(argc > 1 ? argv[1] : "Default", argc > 2 ? YString(argv[2]).ToDouble() : 1);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "gallery: %s\n", error.what());
        status = 1;
    }
    // Failure comes here as well as success, so the style, the windows instance and the module are
    // given up in this order either way.
    YStyle::SetDefault(nullptr);
    YWindows::DestroyInstance();
    YDeleteModuleInstance();
    return status;
}
