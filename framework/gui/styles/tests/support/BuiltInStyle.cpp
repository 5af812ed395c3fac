/*
 * Builds a style from a settings item made in memory and hands it out fully loaded, or throws if
 * the name was not selected.
 */
#include "gui/styles/tests/support/BuiltInStyle.h"

#include "base/YException.h"
#include "base/xml/YXMLItem.h"

namespace YTest {

std::shared_ptr<YTexturedStyle> BuiltInStyle(const YString& name, double size,
                                             const std::array<const char*, 4>& mainColors) {
    YXMLItem settings;
    settings.SetAttribute("Style", name);
    YStyleSettings{.resizeX = size, .resizeY = size}.WriteResizeFactors(settings);
    for (int index = 0; index < YStyleSettings::kMainColorCount; ++index)
        if (const char* color = mainColors[size_t(index)])
            settings.SetAttribute(YStyleSettings::GetMainColorAttribute(index), color);

    auto style = std::make_shared<YTexturedStyle>();
    // While the settings choose a style, this folder hides definitions on disk that could bear the
    // same name.
    style->SetDefinitionsFolder("no such folder");
    style->LoadSettings(settings);
    style->SetDefinitionsFolder({});
    // Checked before loading, so that a misspelt name does not yield another style.
    if (style->GetSelectedName() != name)
        throw YException("There is no built-in style " + name);
    style->LoadDefinition();
    return style;
}

} // namespace YTest
