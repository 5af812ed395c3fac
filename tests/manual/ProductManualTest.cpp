// One product's manual, as "View in web browser" writes it from the product's editor: the page, its pictures and its
// style sheet in the module's data folder.

#include "base/files/YFile.h"
#include "base/files/YPath.h"
#include "editors/frame/YSettingsWindow.h"
#include "editors/frame/tests/support/FrameFixture.h"
#include "gui/dialogs/help/YDocumentationText.h"
#include "gui/dialogs/help/YDocumentationWriter.h"

#include <cstdlib>
#include <map>

namespace {

class ProductManual : public YTest::FrameFixture {
protected:
    ProductManual() : FrameFixture(kProduct) {
        // As a host opens it: the window is named after the module.
        window.reset();
        window = std::make_unique<YEditorWindow>(*plugin, EnsureModule().GetName());
        window->SetEditorOpen(true);
        desktop.Open(*window);
    }

    static YString Read(const YString& path) {
        const YBytes bytes = YFile::Load(path);
        return YString::FromUTF8({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
    }
    static void CheckWithHTMLParser([[maybe_unused]] const YString& path, [[maybe_unused]] bool dialog = false) {
#if defined(TAVOLIN_MANUAL_CHECKER) && !defined(_WIN32)
        const std::string command =
            "python3 '" TAVOLIN_MANUAL_CHECKER "' " + std::string(dialog ? "--dialog '" : "'") + path.ToUTF8() + "'";
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
#endif
    }

    /// Each listed control of the window, as the writer meets them, by the name that its first picture gets; a name
    /// that two controls share maps to none.
    static void CollectPictureNames(const YControl& control, std::map<YString, const YControl*>& names) {
        if (!control.listedInOverview)
            return;
        YString name;
        for (const char16_t unit : control.GetIDPath(56))
            if (unit < 0x80 && unit != u'/' && unit != u'.')
                name += unit;
        const auto [entry, added] = names.try_emplace(name + ".png", &control);
        if (!added)
            entry->second = nullptr;
        for (const auto& child : control.GetChildren())
            if (child->IsVisible() && !child->frameDecoration)
                CollectPictureNames(*child, names);
    }

    /// The picture that follows `marker` in the page.
    static YString FindPicture(const YString& page, const YString& marker) {
        const int at = page.Find(marker);
        const int start = at < 0 ? -1 : page.Find("<img src=\"images/", at);
        const int end = start < 0 ? -1 : page.Find(u'"', start + 10);
        return end < 0 ? YString() : page.Mid(start + 10, end - start - 10);
    }
};

TEST_F(ProductManual, IsWrittenIntoTheDataFolderWithAPictureAndATextForEachControl) {
    const YString name = EnsureModule().GetName();
    const YString path = WriteDocumentationIntoDataFolder(*window);
    const YString folder = CombinePath(CombinePath(EnsureModule().GetModuleDataPath(), "Documentations"), name);
    EXPECT_EQ(path, CombinePath(folder, name + "_documentation.htm"));
    EXPECT_TRUE(YFile::Exists(CombinePath(folder, "styles.css")));

    const YString page = Read(path);
    // To be looked at in a web browser.
    if (const char* kept = std::getenv("TAVOLIN_SCREENSHOTS")) {
        const YString copy = CombinePath(kept, "manual-" + name);
        YFile::CreatePath(copy);
        WriteDocumentation(*window, CombinePath(copy, name + "_documentation.htm"));
    }

    EXPECT_LT(page.Find(u'\uFFFD'), 0) << "the page is not UTF-8";
    // The window's picture is the window as the user sees it.
    const YString picture = FindPicture(page, "\n\n<h1>");
    ASSERT_FALSE(picture.IsEmpty());
    YBitmap shown;
    shown.LoadPNG(CombinePath(folder, picture));
    const YBitmap screenshot = desktop.Screenshot(*window);
    EXPECT_EQ(shown.GetSize(), screenshot.GetSize());
    EXPECT_TRUE(std::ranges::equal(shown.GetPixels(), screenshot.GetPixels()));
    // Every control's picture is that control as the user sees it.
    std::map<YString, const YControl*> names;
    CollectPictureNames(*window, names);
    int compared = 0;
    for (const auto& [file, control] : names) {
        const YString picturePath = CombinePath(CombinePath(folder, "images"), file);
        if (!control || !YFile::Exists(picturePath))
            continue;
        YBitmap saved;
        saved.LoadPNG(picturePath);
        const YBitmap seen = desktop.Screenshot(*control);
        EXPECT_TRUE(saved.GetSize() == seen.GetSize() && std::ranges::equal(saved.GetPixels(), seen.GetPixels()))
            << file.ToUTF8();
        ++compared;
    }
    EXPECT_GE(compared, 3);
    YString help = LoadDocumentation(plugin->productName);
    ConvertHelpTextToHTML(help);
    EXPECT_GE(page.Find(help), 0) << "the product's own text is missing";
    EXPECT_GE(page.Find("Control specification"), 0);
    // Its opening holds a character beyond ASCII.
    EXPECT_GE(page.Find(LoadDocumentation("DBEGIN")), 0);

    CheckWithHTMLParser(path);
}

TEST_F(ProductManual, OfTheSettingsWindowIsADialogsManual) {
    Frame().ShowSettingsWindow();
    YControl& settings = *Frame().GetSettingsWindow();
    const YString path = WriteDocumentationIntoDataFolder(settings);
    EXPECT_TRUE(path.EndsWith(settings.GetID() + "_documentation.htm"));
    const YString page = Read(path);
    // A dialog's manual leaves the kinds of control to the editor's.
    EXPECT_LT(page.Find("Control specification"), 0);
    EXPECT_GE(page.Find("<h1>"), 0);
    CheckWithHTMLParser(path, true);
    Frame().GetSettingsWindow()->CloseWindow();
}

} // namespace
