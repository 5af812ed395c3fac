/*
 * Builds a complete style definition from a container's XML index and resources. Read calls the
 * helpers one after another, and most of them walk an enum and use its names as attribute, element
 * or resource names, so renaming an enum entry changes what a definition file must contain. Sizes
 * and metrics come before the check box correction that uses both. A required item that is missing
 * ends the whole reading with an exception, whereas unknown icons and bitmaps come out as single
 * pixels. Afterwards only Fade works on the data, using the state factors that were read with the
 * colours.
 */
#include "gui/styles/YStyleDefinition.h"

#include "base/YException.h"
#include "base/module/YResourceContainer.h"
#include "base/xml/YXMLItem.h"
#include "gui/styles/YStyleReader.h"

#include <cmath>

namespace {

using Reader = YStyleReader;

// Fills both sizes of each control type, one axis at a time, from attributes made of the type's
// name and "x" or "y". Minimal sizes are only zoomed, while default sizes follow the resize
// factors in any style.
void ReadSizes(const Reader& reader, YStyleDefinition& definition) {
    const YXMLItem& defaults = reader.GetRoot().GetRequiredSubItem("defaultcontrolsizes");
    const YXMLItem& minimals = reader.GetRoot().GetRequiredSubItem("minimalcontrolsizes");
    for (YAxis axis : kAxes) {
        const YString suffix = axis == YAxis::X ? "x" : "y";
        // Each table falls back on the general value of the other, and existing definitions rely on that.
        const int generalDefault = Reader::ReadInteger(defaults, suffix, 12);
        const int generalMinimal = Reader::ReadInteger(minimals, suffix, 12);
        for (int type = int(YControlType::Panel); type < kControlTypeCount; ++type) {
            const YString name = kControlTypes.NameOfValue(YControlType(type)) + suffix;
            // With a general default of 20, a general minimum of 8 and no entry for the type, the
            // minimum becomes 20 and the natural size max(8, 20), also 20. An explicit minimum of
            // 30 lifts a missing natural size to 30.
            const int minimal = Reader::ReadInteger(minimals, name, generalDefault);
            const int natural = Reader::ReadInteger(defaults, name, std::max(generalMinimal, minimal));
            YStyleDefinition::TypeTraits& traits = definition[YControlType(type)];
            Along(traits.minimalSize, axis) = reader.Zoom(minimal);
            Along(traits.defaultSize, axis) = axis == YAxis::X ? reader.ScaleX(natural) : reader.ScaleY(natural);
        }
    }
}

// A missing metric reads as 0. The groups differ in scaling: opacities are limited and never
// scaled, the listed widths and heights follow their own resize factor, and the rest change only
// in a scalable style. At a factor of 1.5, ScaleX makes 5 into 7 by truncation, whereas Zoom
// rounds it to 8 in a scalable style and leaves it at 5 in any other.
int ReadMetric(const Reader& reader, YStdSize metric) {
    const int value = Reader::ReadInteger(reader.GetRoot(), kStdSizes.NameOfValue(metric));
    switch (metric) {
        using enum YStdSize;
    case AlphaEnabled:
    case AlphaDisabled: return std::clamp(value, 0, 255);
    case VSplitterSize:
    case XSpaceInContent:
    case XBorderInContent:
    case WindowBorderSizeX:
    case MaxStdIconSizeX:
    case MaxStdBitmapSizeX: return reader.ScaleX(value);
    case DefaultListBoxItemHeight:
    case DefaultTreeItemHeight:
    case HSplitterSize:
    case MaxStdIconSizeY:
    case MaxStdBitmapSizeY: return reader.ScaleY(value);
    default: return reader.Zoom(value);
    }
}

// The resource id is the kind followed by the name, and the kind also forms the switch, as in
// "inverticons". The names must be at least as many as the pictures and in the order of their
// enum.
void ReadPictures(Reader& reader, const YString& kind, std::span<const char* const> names,
                  std::span<YBitmap> pictures) {
    const bool invert = Reader::ReadInteger(reader.GetRoot(), "invert" + kind + "s") != 0;
    for (size_t index = 0; index < pictures.size(); ++index) {
        pictures[index] = reader.LoadBitmap(kind + names[index], true);
        if (invert)
            pictures[index].InvertColors();
    }
}

bool IsSet(const YXMLItem& element, const char* name) {
    return Reader::ReadInteger(element, name) != 0;
}

/// Null when none of the faces is installed.
const YXMLItem* OpenFirstInstalledFace(YFont& font, const YXMLItem& element) {
    for (const YXMLItem* face : element.GetSubItems("face")) {
        const YString name = face->GetAttribute("name");
        // Returns true so that a false from GuardEntry can only mean that the face did not open;
        // the loop then tries the next one. The order of the faces is therefore their preference.
        const auto open = [&] {
            font.OpenSystemFont(name, IsSet(*face, "bold"), IsSet(*face, "italic"));
            return true;
        };
        if (!name.IsEmpty() && GuardEntry("YStyleDefinition::OpenFace", open))
            return face;
    }
    return nullptr;
}

/// A face of fixed sizes refuses most; it gets the first smaller one that it takes.
void SetNearestSize(YFont& font, double height, double width) {
    // No usable size is given, so the font stays as it was opened.
    if (height < 1 && width < 1)
        return;
    const auto setSize = [&] {
        font.SetSize(height, width);
        return true;
    };
    // Shrinks only after a refusal, by a tenth each time: 12, 10.8, 9.72 and so on, with the width
    // unchanged. It gives up once the height falls below 1, which also ends the loop after one try
    // when only a width is given.
    while (!GuardEntry("YStyleDefinition::SetFontSize", setSize) && (height *= 0.9) >= 1) {
    }
}

YFont ReadFont(const Reader& reader, YStdFont id) {
    const YXMLItem& fonts = reader.GetRoot().GetRequiredSubItem("fonts");
    // A style without an entry for Large4 borrows that of Large3 at three times the size: a height
    // of 20 at a vertical factor of 1.5 gives 20 * 3 * 1.5 = 90.
    const bool enlarged = id == YStdFont::Large4 && !fonts.FindSubItem(kStdFonts.NameOfValue(id));
    const YXMLItem& element = fonts.GetRequiredSubItem(kStdFonts.NameOfValue(enlarged ? YStdFont::Large3 : id));
    const double scale = enlarged ? 3 : 1;

    double height = 12, width = 0;
    const auto readSize = [&](const YXMLItem& from) {
        height = Reader::ReadDecimal(from, "height", height * scale) * scale * reader.GetSettings().resizeY;
        width = Reader::ReadDecimal(from, "width", width * scale) * scale * reader.GetSettings().resizeX;
    };
    readSize(element);

    YFont font;
    if (const YXMLItem* face = OpenFirstInstalledFace(font, element)) {
        // Sizes given by the chosen face replace those of the font element, since faces differ in
        // how large they look.
        readSize(*face);
    } else {
        // Reached only when no listed face opens, so a missing "id" throws on just those systems.
        // Bold and italic are synthesized here, whereas a system face is asked for them on
        // opening.
        font.OpenMemory(reader.GetResources().GetResource(element.GetRequiredAttribute("id")).GetBytes());
        font.SetSyntheticStyle(IsSet(element, "bold"), IsSet(element, "italic"));
    }
    // Between whole sizes, small digits touch and the spaces between words close up.
    SetNearestSize(font, reader.IsScalable() ? std::round(height) : height, width);
    font.SetLetterSpacing(Reader::ReadInteger(element, "spacebetweenchars"));
    return font;
}

YCursor ReadCursor(const Reader& reader, YStdCursor id) {
    const YResourceEntry& entry = reader.GetResources().GetResource("cursor" + kStdCursors.NameOfValue(id));
    const YXMLItem& element = entry.GetItem();
    YBitmap picture;
    picture.LoadFromResourceEntry(entry);
    // Window systems refuse a hot spot outside the picture.
    const auto readSpot = [&](const char* name, int size) {
        // A position of 40 in a picture 32 wide becomes 31. The outer max comes last so that an
        // empty picture gives 0 and not -1.
        return std::max(0, std::min(Reader::ReadInteger(element, name), size - 1));
    };
    YCursor cursor;
    cursor.SetImage(picture, {readSpot("hotx", picture.GetWidth()), readSpot("hoty", picture.GetHeight())},
                    Reader::ReadByte(element, "minalpha", 50));
    return cursor;
}

// Every standard colour is required, but the four state factors default to 1, which leaves
// opacities unchanged.
void ReadColors(const YXMLItem& element, YStyleDefinition& definition) {
    for (size_t color = 0; color < definition.colors.size(); ++color)
        definition.colors[color] =
            YColor::FromHexString(element.GetRequiredAttribute(kStdColors.NameOfValue(YStdColor(color))));
    definition.disabledAlpha = float(Reader::ReadDecimal(element, "disabledalpha", 1));
    definition.focusedAlpha = float(Reader::ReadDecimal(element, "focusedalpha", 1));
    definition.highlightedAlpha = float(Reader::ReadDecimal(element, "highlightedalpha", 1));
    definition.clickedAlpha = float(Reader::ReadDecimal(element, "clickedalpha", 1));
}

void ReadContentRendering(YXMLItem& rendering, YStyleDefinition& definition) {
    for (size_t type = 0; type < definition.types.size(); ++type) {
        // Creates the element when it is absent, so that the defaults below apply; this adds to
        // the container's index and is why the parameter is not const.
        const YXMLItem& element = rendering.GetOrCreateSubItem(kControlTypes.NameOfValue(YControlType(type)));
        // The fallback of -1 wraps to 255 in a byte, so a missing attribute fails the test and
        // leaves the choice to the parent. Only 0 and 1 set it.
        if (const int invert = Reader::ReadByte(element, "invert", -1); invert <= 1)
            definition.types[type].invert = invert == 1;
        definition.types[type].textShadowAlpha = Reader::ReadByte(element, "textshadowalpha", 100);
    }
}

} // namespace

YStyleDefinition YStyleDefinition::Read(YStyleReader& reader) {
    YXMLItem& root = reader.GetRoot();
    YStyleDefinition definition;
    definition.settings = reader.GetSettings();
    definition.iconColor = YColor::FromHexString(root.GetRequiredAttribute("iconcolor"));
    ReadSizes(reader, definition);
    for (size_t metric = 0; metric < definition.metrics.size(); ++metric)
        definition.metrics[metric] = ReadMetric(reader, YStdSize(metric));
    // Needs the sizes and the metrics already read. The height of 0 leaves that side alone, so
    // only the width is raised to hold the icon.
    definition.RaiseSizes(YControlType::CheckBox, {definition.metrics[size_t(YStdSize::CheckBoxIconSize)], 0});
    ReadPictures(reader, "icon", kStdIcons.GetNames(), definition.icons);
    ReadPictures(reader, "bitmap", kStdBitmaps.GetNames(), definition.bitmaps);
    for (size_t font = 0; font < definition.fonts.size(); ++font)
        definition.fonts[font] = ReadFont(reader, YStdFont(font));
    for (size_t cursor = 0; cursor < definition.cursors.size(); ++cursor)
        definition.cursors[cursor] = ReadCursor(reader, YStdCursor(cursor));
    ReadColors(root.GetOrCreateSubItem("colors"), definition);
    ReadContentRendering(root.GetOrCreateSubItem("contentrendering"), definition);
    return definition;
}

void YStyleDefinition::RaiseSizes(YControlType type, YSize size) {
    TypeTraits& traits = (*this)[type];
    traits.defaultSize = Larger(traits.defaultSize, size);
    traits.minimalSize = Larger(traits.minimalSize, size);
}

// The factors of all states that apply are multiplied: 200 with a disabled and a hover factor of
// 0.5 each gives 50. A definition may hold factors above 1 or below 0, hence the limits at the
// end.
int YStyleDefinition::Fade(int alpha, YDrawState state) const {
    float factor = state.enabled ? 1 : disabledAlpha;
    factor *= state.focused ? focusedAlpha : 1;
    factor *= state.hover ? highlightedAlpha : 1;
    factor *= state.pressed ? clickedAlpha : 1;
    return int(std::clamp(float(alpha) * factor, 0.f, 255.f));
}
