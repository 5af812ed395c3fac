/*
 * Checks how a textured style turns its XML definition into sizes, colours and pixels, and how it
 * picks a definition by name. The fixture starts from the built-in resources; tests edit the
 * index, add pictures of one pure colour and load the definition again, and FindColor then tells
 * where each colour landed. For the choice of styles, Install saves the edited definition into the
 * user's folder and Create looks it up. The last test checks the resampling of pictures by itself.
 */
#include "base/YException.h"
#include "base/files/YFile.h"
#include "base/tests/support/PrivateDataFolder.h"
#include "gui/styles/YAreaResampling.h"
#include "gui/styles/tests/Specimen.h"
#include "gui/styles/tests/support/BuiltInStyle.h"

#include <gtest/gtest.h>

namespace YTest {
namespace {

constexpr YColor kPureRed(0xFFFF0000), kPureBlue(0xFF0000FF);

YXMLItem ParseItem(const YString& xml) {
    YXMLItem item;
    item.LoadFromString(xml);
    return item;
}

/// The default style without its density, as a user's file would be, and with plain pictures such as "red8x8".
class TexturedStyle : public testing::Test, protected PrivateDataFolder {
protected:
    // The built-in resources must come first, since the other lines edit their index and add to
    // them. A test that measures or paints with this style loads the definition itself, after its
    // changes.
    TexturedStyle() {
        style.LoadBuiltInResources();
        Root().RemoveAttribute("density");
        AddPicture("red8x8", YBitmap({8, 8}, kPureRed));
        AddPicture("red40x40", YBitmap({40, 40}, kPureRed));
        AddPicture("blue2x2", YBitmap({2, 2}, kPureBlue));
        AddPicture("clear90x40", YBitmap({90, 40}));
    }

    YXMLItem& Root() { return style.GetResources().GetIndex(); }
    void AddPicture(const char* id, const YBitmap& picture) {
        YMemoryStream png;
        picture.SavePNG(png);
        style.GetResources().AddResource(id, png.GetBuffer());
    }
    // Changes add up: a second call keeps what the first one set, unless it names the same
    // attribute or child.
    void Load(const YString& changes) {
        Amend(style.GetResources(), ParseItem(changes));
        style.LoadDefinition();
    }
    /// Saves the definition as it stands into the user's folder.
    void Install(const char* name) {
        // The folder has to exist before the file is saved. The name is joined to it as it stands,
        // so a test can also place a file outside the folder.
        const YString folder = CombinePath(YFile::GetSystemPath(YFile::SystemPath::UserData), "YTexturedStyles");
        YFile::CreatePath(folder);
        YFile::Save(CombinePath(folder, YString(name) + ".yrf"), [&](YStream& file) { style.SaveResources(file); });
    }
    static std::shared_ptr<YTexturedStyle> Create(const YString& attributes) {
        return YTexturedStyle::Create(ParseItem("<s " + attributes + "/>"));
    }
    YSize SizeOf(YControlType type) const { return style.GetDefaultSize(Specimen(type, {1, 1})); }

    YTexturedStyle style;
};

/// The box around the pixels that are nearly of that colour.
YRect FindColor(const YBitmap& picture, YColor color) {
    // Starts empty and grows by each match, so YRect() means that the colour was not found. The
    // box also spans other colours that lie between matches. Alpha is ignored, and the three
    // channel differences together must stay below 12.
    YRect box;
    for (int y = 0; y < picture.GetHeight(); ++y)
        for (int x = 0; x < picture.GetWidth(); ++x)
            if (const YColor p = picture.GetPixel({x, y}); std::abs(p.Red() - color.Red()) +
                                                               std::abs(p.Green() - color.Green()) +
                                                               std::abs(p.Blue() - color.Blue()) <
                                                           12)
                box = YRect::Union(box, {x, y, x, y});
    return box;
}

TEST_F(TexturedStyle, ResizeFactorsApplyToSomeSizesOnly) {
    Load(R"(<s ResizeX="1.5" ResizeY="2" checkboxiconsize="16" xborderinycontent="3" yborderinycontent="3">
              <defaultcontrolsizes x="12" y="14" buttonx="61" buttony="20"/><minimalcontrolsizes x="8" y="8"/></s>)");
    // 61 * 1.5 = 91.5 is cut to 91, not rounded up.
    EXPECT_EQ(SizeOf(YControlType::Button), (YSize{91, 40}));
    EXPECT_EQ(SizeOf(YControlType::CheckBox), (YSize{18, 28}));
    EXPECT_EQ(SizeOf(YControlType::Window), YSize());
    EXPECT_EQ(style.GetMinimalContentSize(Specimen(YControlType::Static, {1, 1})), (YSize{12, 14}));
    // The horizontal border grows, 3 * 1.5 = 4.5 cut to 4, while the vertical one stays at 3 in
    // spite of the factor 2.
    EXPECT_EQ(style.GetMetric(YStdSize::XBorderInContent), 4);
    EXPECT_EQ(style.GetMetric(YStdSize::YBorderInContent), 3);
    // -10.5 is cut towards zero, so negative lengths shrink just as positive ones do.
    EXPECT_EQ(style.ScaleX(-7), -10);
    EXPECT_EQ(style.GetIcon(YStdIcon::Ok).GetSize(), (YSize{96, 128}));

    // The earlier factors of 1.5 and 2 made the icon 96 by 128, but 1.49 leaves it at 64.
    Load(R"(<s ResizeX="1" ResizeY="1.49"/>)");
    EXPECT_EQ(style.GetIcon(YStdIcon::Ok).GetSize(), (YSize{64, 64}));
}

TEST_F(TexturedStyle, AScalableDefinitionKeepsItsDialsRound) {
    Load(R"(<s density="4" ResizeX="0.8" ResizeY="2" yborderinycontent="3">
              <knob><image><normal><image id="red40x40"/></normal></image>
                    <valuebutton><normal><image id="clear90x40"/></normal></valuebutton></knob></s>)");
    // With a density the vertical border is scaled as well: 3 * 2 = 6.
    EXPECT_EQ(style.GetMetric(YStdSize::YBorderInContent), 6);
    // Both sides follow ResizeY: 90 / 4 * 2 = 45 and 40 / 4 * 2 = 20. Had the width followed
    // ResizeX, it would be 18 and the dial an ellipse.
    ASSERT_EQ(SizeOf(YControlType::Knob), (YSize{45, 20}));
    EXPECT_EQ(FindColor(Specimen(YControlType::Knob, {45, 20}).Paint(style), kPureRed), (YRect{0, 0, 19, 19}));
}

TEST_F(TexturedStyle, FontsFallBackAndTheLargestIsMadeFromTheNext) {
    // Edited in place, because Load would replace the whole "fonts" child and lose the other
    // fonts.
    YXMLItem& fonts = Root().GetRequiredSubItem("fonts");
    fonts.RemoveChildrenNamed("large4");
    fonts.GetRequiredSubItem("large3") = ParseItem(
        R"(<large3 spacebetweenchars="2"><face name=""/><face name="Inter" height="20"/><face name="Inter" height="9"/></large3>)");
    style.LoadDefinition();
    // The first usable face wins, so the height is 20 and not the 9 of the later one.
    EXPECT_EQ(style.GetFont(YStdFont::Large3).GetLineHeight(), YFont(20).GetLineHeight());
    // Without a large4 of its own, the font takes three times the height of large3, 3 * 20 = 60.
    // The letter spacing is taken over unscaled.
    EXPECT_EQ(style.GetFont(YStdFont::Large4).GetLineHeight(), YFont(60).GetLineHeight());
    EXPECT_EQ(style.GetFont(YStdFont::Large4).GetLetterSpacing(), 2);
}

TEST_F(TexturedStyle, ColorsFollowStateAndInversion) {
    Load(R"(<s><colors text="FFFFFFC8" shape="0" highlight="0" light="0" dark="0" red="FF0000" green="0" blue="0"
                       disabledalpha="0.5" highlightedalpha="0.5" clickedalpha="4"/>
               <contentrendering><panel invert="1"/><edit invert="0" textshadowalpha="300"/></contentrendering></s>)");
    Specimen panel(YControlType::Panel, {9, 9}), label(YControlType::Static, {9, 9}, kIdle, &panel),
        edit(YControlType::Edit, {9, 9}, kIdle, &panel);
    style.PrepareControl(label);
    style.PrepareControl(edit);
    // Without a control the state has no effect: the alpha stays at C8, although disabledalpha is
    // 0.5.
    EXPECT_EQ(style.GetColor(YStdColor::Text, nullptr, kDisabled), YColor(0xC8FFFFFF));
    // The state is hovered but not enabled, so both factors apply: 200 * 0.5 * 0.5 = 50, which is
    // 0x32.
    EXPECT_EQ(style.GetColor(YStdColor::Text, &edit, {.hover = true}), YColor(0x32FFFFFF));
    // 200 * 4 = 800 is limited to 255. The edit has invert="0", so its text stays white inside the
    // inverted panel.
    EXPECT_EQ(style.GetColor(YStdColor::Text, &edit, kPressed), YColors::White);
    // The label has no rendering entry of its own here and takes the inversion from its parent.
    // The alpha is kept.
    EXPECT_EQ(style.GetColor(YStdColor::Text, &label, kIdle), YColor(0xC8000000));
    // Red is darkened on the inverted panel, not turned into its complement. Setting
    // invertedColors on the label brings the full 255 back.
    EXPECT_EQ(style.GetColor(YStdColor::Red, &label, kIdle).Red(), 170);
    label.invertedColors = true;
    EXPECT_EQ(style.GetColor(YStdColor::Red, &label, kIdle).Red(), 255);
    // The value is kept in one byte, so 300 becomes 300 - 256 = 44.
    EXPECT_EQ(style.GetTextShadowAlpha(edit), 44);
}

TEST_F(TexturedStyle, AStateFallsBackButItsOpacityDoesNot) {
    Load(R"(<s><button><image Gradient="0" ClickedHLalpha="128" Disabledalpha="64">
              <normal color="FF0000" Gradient="0"/><clicked color="0000FF" Gradient="0"/><hl color="FF0000"/>
            </image></button></s>)");
    const auto middle = [&](YDrawState state) {
        return Specimen(YControlType::Button, {9, 21}, state).Paint(style).GetPixel({4, 10});
    };
    // This combination has no picture of its own and takes the blue of "clicked", yet at its own
    // opacity, ClickedHLalpha. On black that leaves 128.
    EXPECT_NEAR(middle({true, false, true, true}).Blue(), 128, 2);
    // Disabled borrows the red of "normal" in the same way, at 64.
    EXPECT_NEAR(middle(kDisabled).Red(), 64, 2);
    EXPECT_NEAR(middle(kFocused).Red(), 255, 2);
    // "hl" does not state a Gradient, so its colour is shaded by 16 at this pixel, although
    // "image" and "normal" both switch the gradient off.
    EXPECT_NEAR(middle({true, true, true, false}).Red(), 255 - 16, 3) << "the gradient is not inherited";
}

TEST_F(TexturedStyle, TheFirstTextureThatFitsIsDrawnWhateverItsCorners) {
    Load(R"(<s><button><image hcorner="10" vcorner="3"><normal>
              <image id="red8x8" minw="64"/><image id="blue2x2"/></normal><hl><image id="missing"/></hl>
            </image></button></s>)");
    const auto paint = [&](int width, YDrawState state = kIdle) {
        return Specimen(YControlType::Button, {width, 12}, state).Paint(style);
    };
    EXPECT_EQ(FindColor(paint(64), YColors::Black), YRect());
    // At 64 the first texture reaches its minw and wins. Its corners of 10 are wider than the 8 by
    // 8 picture, and still the whole button is covered.
    EXPECT_EQ(FindColor(paint(64), kPureRed), (YRect{0, 0, 63, 11}));
    EXPECT_EQ(FindColor(paint(21), kPureBlue), (YRect{0, 0, 20, 11}));
    // Two corners of 10 need more than 20 pixels, so the blue texture is drawn at 21 and not at
    // 20.
    EXPECT_EQ(FindColor(paint(20), kPureBlue), YRect());
    // A state whose picture is missing draws nothing at all. It does not fall back to "normal".
    EXPECT_EQ(FindColor(paint(64, kHovered), YColors::Black), (YRect{0, 0, 63, 11}));
}

TEST_F(TexturedStyle, MainColorsTintTexturesAndPlainColors) {
    Load(R"(<s maincolor2="0000FFFF"><button><image changecolortomain2="255">
              <normal><image id="red8x8"/></normal><hl color="808080" Gradient="0"/>
              <focused color="808080" Gradient="0" colorizewithsaturation="0"/></image></button></s>)");
    const auto paint = [&](YDrawState state) { return Specimen(YControlType::Button, {8, 8}, state).Paint(style); };
    EXPECT_FALSE(FindColor(paint(kIdle), kPureBlue).IsEmpty());
    // Tinting keeps the brightness: grey 80 becomes blue 80, not full blue. With
    // colorizewithsaturation="0" grey stays grey, as it has no saturation to tint.
    EXPECT_FALSE(FindColor(paint(kHovered), YColor(0xFF000080)).IsEmpty());
    EXPECT_FALSE(FindColor(paint(kFocused), YColor(0xFF808080)).IsEmpty());

    style.EditMainColor(2) = YColor(0xFF00FF00);
    // The colour must be stored before the reload, which reads the main colours from the
    // definition and would otherwise bring the blue back.
    style.StoreMainColors();
    style.LoadDefinition();
    EXPECT_FALSE(FindColor(paint(kIdle), YColor(0xFF00FF00)).IsEmpty());
}

TEST_F(TexturedStyle, ATrackerPaintsWhereItIsClicked) {
    Load(R"(<s><tracker bordersize="5" enablevaluebutton="1"><image><normal color="FF0000" Gradient="0"/></image>
              <selector><normal color="0000FF" Gradient="0"/></selector>
              <valuebutton width="40"><normal/></valuebutton></tracker></s>)");
    Specimen tracker(YControlType::Tracker, {152, 10});
    tracker.face = {.from = 0.25, .to = 0.75, .valueButton = true};
    // The track is 111 wide, since the value button takes 40 and a gap of 1. Less the borders of
    // 5, the value v lies at 5 + 100 * v, so 0.25 and 0.75 give 30 and 80.
    EXPECT_EQ(FindColor(tracker.Paint(style), kPureBlue), (YRect{30, 0, 80, 9}));
    EXPECT_EQ(FindColor(tracker.Paint(style), kPureRed), (YRect{0, 0, 110, 9}));
    // The inverse of the painting above: (80 - 5) / 100 = 0.75. If the two ever disagreed, a click
    // would set another value than the one shown under it.
    EXPECT_NEAR(style.GetTrackerValueAt(tracker, 80), 0.75, 0.01);
    EXPECT_EQ(style.GetClientRects(tracker).content, (YRect{112, 0, 151, 9}));

    tracker.SetCurrentSize({51, 10});
    // At 51 the button and gap would leave 10 pixels, which is just the two borders, so the button
    // is dropped and the track gets the full width. Position 46 then lies beyond its end at 45 and
    // is limited to 1.
    EXPECT_EQ(style.GetTrackerValueButtonRect(tracker), YRect());
    EXPECT_EQ(style.GetTrackerValueAt(tracker, 46), 1);
}

TEST_F(TexturedStyle, ADialTurnsClockwiseFromItsLowerLeft) {
    Load(R"(<s><knob selectorratio="1"><image><normal alpha="0"><image id="red40x40"/></normal></image>
              <arc><normal><image id="red40x40"/></normal></arc>
              <selector><normal><image id="blue2x2"/></normal></selector></knob></s>)");
    EXPECT_EQ(SizeOf(YControlType::Knob), YSize());
    Specimen knob(YControlType::Knob, {90, 40});
    // The dial sweeps 270 degrees, so each third is a quarter turn from corner to corner. The
    // centre is (20, 20) and the radius 20: on the diagonal 20 - 14.14 - 1 is about 5, and 20 +
    // 14.14 - 1 about 33, where 1 is half of the selector.
    for (const auto& [value, place] :
         {std::pair{0.0, YPoint{5, 33}}, {1.0 / 3, {5, 5}}, {2.0 / 3, {33, 5}}, {1.0, {33, 33}}}) {
        knob.face.to = value;
        EXPECT_EQ(FindColor(knob.Paint(style), kPureBlue), YRect::FromSize(place, {2, 2})) << value;
    }
    knob.face.to = 0.5;
    // The dial's own picture has alpha 0, so the red is the arc's. Half of the sweep ends straight
    // up, which fills columns 0 to 19.
    EXPECT_EQ(FindColor(knob.Paint(style), kPureRed), (YRect{0, 0, 19, 39}));
}

TEST_F(TexturedStyle, CaptionsTakeRoomFromTheClientArea) {
    // Replaced in place before Load, which would otherwise have to replace the whole "panel" and
    // then reads the result.
    Root().GetRequiredSubItem("panel").GetRequiredSubItem("smallcaption") = ParseItem(
        R"(<smallcaption captionheight="20" topborder="3" backgroundundercaption="1"><normal color="FF0000" Gradient="0" height="99"/></smallcaption>)");
    Load(R"(<s ResizeY="1.5" windowbordersizex="9" windowbordersizey="8"/>)");
    Specimen panel(YControlType::Panel, {100, 80});
    panel.SetCaptionType(YCaptionType::Small);
    // The top is 20 * 1.5 = 30 for the caption plus an unscaled topborder of 3. The rect measures
    // 88 by 41, which GetOuterSize below must turn back into 100 by 80.
    EXPECT_EQ(style.GetClientRects(panel).client, (YRect{6, 33, 93, 73}));
    EXPECT_EQ(style.GetOuterSize(panel, {88, 41}, YStyle::Border::Client), (YSize{100, 80}));
    EXPECT_EQ(style.GetFrameHeight(panel), (YSize{0, 36}));
    // Row 32 is the last one above the client area, and a position left of the control still
    // counts.
    EXPECT_TRUE(style.IsInCaption(panel, {-5, 32}));
    EXPECT_EQ(FindColor(panel.Paint(style), kPureRed), (YRect{0, 0, 99, 44}))
        << "the default picture height is scaled twice";
    panel.windowFrame = true;
    // A window frame swaps the borders for 9 and 8, both unscaled, and drops the topborder, so the
    // client area starts right at 30.
    EXPECT_EQ(style.GetClientRects(panel).client, (YRect{9, 30, 90, 71}));
}

TEST_F(TexturedStyle, SettingsChooseAFileOrABuiltInStyle) {
    // The value 17 marks the saved files: whoever reports it was loaded from a file and not built
    // in.
    Root().SetAttributeInt("deflayoutspace", 17);
    Install("Mine");
    Install("Silver");
    // This file does exist, one level above the folder, so its refusal below is due to the path in
    // the name.
    Install("../Outside");
    const struct {
        const char *wanted, *selected;
        bool fromFile;
    } kCases[] = {
        {"Mine", "Mine", true},           {"Silver", "Silver", true}, {"Default (light)", "Default (light)", false},
        {"Gone", "Default", false},       {"", "Default", false},     {"../Outside", "Default", false},
        {"..\\Outside", "Default", false}};
    for (const auto& [wanted, selected, fromFile] : kCases) {
        // The main colour is kept even when the wanted style is replaced by "Default".
        const auto chosen = Create("Style=\"" + YString(wanted) + "\" maincolor1=\"12345678\"");
        EXPECT_EQ(chosen->GetMetric(YStdSize::DefLayoutSpace) == 17, fromFile) << wanted;
        YXMLItem stored;
        chosen->StoreSettings(stored);
        EXPECT_EQ(stored.GetAttribute("Style"), selected);
        EXPECT_EQ(stored.GetAttribute("maincolor1"), "12345678");
    }
    // "Silver" exists both as a file and built in but is listed once, and the file outside the
    // folder is not listed.
    EXPECT_EQ(style.GetDefinitionNames(),
              (std::vector<YString>{"Default", "Default (light)", "Mine", "Silver", "Silver (standard sliders)"}));
}

TEST_F(TexturedStyle, StoredFactorsAreClamped) {
    // Positive finite numbers are limited to the range from 0.8 to 2. Zero, negative, overflowing
    // and unreadable values give 1 instead of the nearest limit.
    for (const auto& [text, factor] : {std::pair{"1.3", 1.3},
                                       {"900", 2.0},
                                       {"0.01", 0.8},
                                       {"0", 1.0},
                                       {"-2", 1.0},
                                       {"nan", 1.0},
                                       {"1e999", 1.0},
                                       {"big", 1.0}}) {
        const YStyleSettings settings = Create("ResizeX=\"" + YString(text) + "\"")->GetSettings();
        EXPECT_EQ(settings.resizeX, factor) << text;
        EXPECT_EQ(settings.resizeY, 1);
    }
}

TEST_F(TexturedStyle, ABadDefinitionGivesWayToTheBuiltInOne) {
    // Read before it is overwritten with 17, to recognise the built-in definition later.
    const int builtInSpace = Root().GetAttributeInt("deflayoutspace");
    Root().SetAttributeInt("deflayoutspace", 17);
    Root().RemoveChildrenNamed("rotator");
    style.LoadDefinition();
    EXPECT_EQ(style.GetMetric(YStdSize::DefLayoutSpace), 17) << "a style needs no dials";

    // Unlike the rotator, the splitter is required, so the definition fails to load from here on.
    Root().RemoveChildrenNamed("splitter");
    Install("Incomplete");
    YFile::Save(CombinePath(style.GetDefinitionsFolder(), "Truncated.yrf"), YBytes(5));
    for (const char* name : {"Incomplete", "Truncated"}) {
        const auto chosen = Create("Style=\"" + YString(name) + "\" ResizeY=\"2\" maincolor3=\"FF0000FF\"");
        EXPECT_EQ(chosen->GetSelectedName(), "Default");
        // The name and the definition fall back to the built-in ones, but the user's factor and
        // colours still apply.
        EXPECT_EQ(chosen->GetMetric(YStdSize::DefLayoutSpace), 2 * builtInSpace);
        EXPECT_EQ(chosen->GetSettings().mainColors[3], kPureRed);
    }

    try {
        style.LoadDefinition();
        ADD_FAILURE() << "The caller must hear of it.";
    } catch (const YException& failure) {
        EXPECT_EQ(failure.GetText(), "Could not find required subitem (splitter).");
    }
    // The failed load throws and yet leaves the style usable, with the built-in definition in
    // place of the 17 loaded before.
    EXPECT_EQ(style.GetMetric(YStdSize::DefLayoutSpace), builtInSpace);
}

TEST(AreaResampling, TransparentPixelsLendNoColor) {
    YBitmap source({3, 1});
    source.EditRow(0)[0] = kPureRed;
    source.EditRow(0)[1] = kPureBlue;
    source.EditRow(0)[2] = YColor(0x0000FF00);
    const YBitmap halved = ResampleByArea(source, {2, 1});
    // Three pixels shrink to two, so each result covers 1.5 of them. Here red weighs 1 and blue
    // 0.5: 255 / 1.5 = 170 = AA, and 127.5 / 1.5 = 85 = 55.
    EXPECT_EQ(halved.GetPixel({0, 0}), YColor(0xFFAA0055));
    // Half a blue pixel and a whole transparent one give an alpha of 85. Colours are weighted by
    // alpha, so the hidden green leaves the blue pure.
    EXPECT_EQ(halved.GetPixel({1, 0}), YColor(0x550000FF));
}

} // namespace
} // namespace YTest
