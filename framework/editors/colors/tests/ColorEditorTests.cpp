/*
 * Drives the colour editor, its buttons and the vector editor as a user would, with clicks, drags,
 * typed hex text, the clipboard and presets, and checks the values and change counts that result.
 * Each test adds its controls to a `ControlRig`, shows them where it needs the pointer or a
 * window, acts, and calls `Advance` before it reads a count, so that posted events have had time
 * to arrive. Colours are compared exactly, while directions with irrational components get a
 * tolerance.
 */
#include "base/xml/YXMLItem.h"
#include "editors/colors/YColorButton.h"
#include "editors/colors/YColorEditor.h"
#include "editors/colors/YColorEditorCreators.h"
#include "editors/colors/YVector2DEditor.h"
#include "gui/toolkit/edits/YEdit.h"
#include "gui/toolkit/tests/support/ControlRig.h"
#include "gui/toolkit/values/YTracker.h"
#include "gui/windowing/YClipboard.h"

#include <algorithm>
#include <cmath>

namespace {

using ColorEditors = YTest::ControlRig;

// Its saturation is one half, (200 - 100) / 200, and its hue is not zero, so losing either one
// shows in the test below.
constexpr YColor kGreyish = YColor::FromRGB(100, 150, 200);

TEST_F(ColorEditors, BlackAndGreyKeepTheFieldsHueAndSaturation) {
    auto& editor = Add<YColorEditor>("editor");
    Show();
    editor.SetColor(kGreyish);
    const YHSV before = editor.GetField().GetHSV();

    editor.SetColor(YColors::Black);
    EXPECT_EQ(editor.GetField().GetHSV(), (YHSV{before.hue, before.saturation, 0}));
    // The grey follows the black directly, so the hue has to survive two colours in a row that
    // have none of their own.
    editor.SetColor(YColor::FromRGB(90, 90, 90));
    EXPECT_EQ(editor.GetField().GetHSV().hue, before.hue);
    EXPECT_EQ(editor.GetField().GetHSV().saturation, 0);
    EXPECT_EQ(editor.Find<YTracker>("Hue")->GetValue()->GetText(), YString::FromInteger(before.hue));
}

TEST_F(ColorEditors, HexTextOfSixDigitsIsOpaqueAndOfEightCarriesAlpha) {
    auto& editor = Add<YColorEditor>("editor");
    const int& changes = Count(editor.changeEvent);
    Show();
    auto& hex = *editor.Find<YEdit>("hex");
    const struct {
        const char* text;
        // The last pair of digits is the alpha: 80 in hexadecimal is 128. Without it the colour is
        // opaque.
        YColor color;
    } cases[] = {{"FF0000", YColor::FromRGB(255, 0, 0)}, {"FF000080", YColor::FromRGB(255, 0, 0, 128)}};
    for (const auto& entry : cases) {
        hex.SetText(entry.text);
        hex.enterEvent.Call();
        Advance(10);
        EXPECT_EQ(editor.GetColor(), entry.color) << entry.text;
        EXPECT_EQ(editor.Find<YTracker>("Alpha")->GetValue()->GetText(), YString::FromInteger(entry.color.Alpha()));
    }
    // One event for each text entered, although the hex text, the trackers and the field all have
    // to follow.
    EXPECT_EQ(changes, 2);
}

TEST_F(ColorEditors, TheStripSetsItsComponentAlsoFromTheGapBeforeIt) {
    auto& editor = Add<YColorEditor>("editor");
    Show();
    YColorEditorField& field = editor.GetField();
    // The offsets below are unscaled lengths, so the clicks land where they should only at scale
    // 1.
    const YPoint origin = field.GetScreenPosition() + field.GetInclusiveClientRect().TopLeft();
    // 256 + 12 = 268, three quarters of the way through the gap, which spans 256 to 271.
    const int gapMiddle = YColorEditorField::kFieldSize + YColorEditorField::kStripGap * 3 / 4;
    // 256 + 16 + 10 = 282, inside the strip, which spans 272 to 295.
    const int stripMiddle = YColorEditorField::kFieldSize + YColorEditorField::kStripGap + 10;

    // The strip runs upwards: its top row stands for 255 and row 255 for 0.
    Click(origin + YPoint{stripMiddle, 0});
    EXPECT_EQ(field.GetHSV().hue, 255);
    Click(origin + YPoint{gapMiddle, 255});
    EXPECT_EQ(field.GetHSV().hue, 0) << "the gap belongs to the strip";
    // With the hue on the strip, x is the saturation, 64, and y is the value counted from the
    // bottom: row 55 gives 255 - 55 = 200. The hue stays at the 0 of the click before.
    Click(origin + YPoint{64, 255 - 200});
    EXPECT_EQ(field.GetHSV(), (YHSV{0, 64, 200}));
    Advance(10);
    // The value is the largest of red, green and blue, so it comes through the conversion to RGB
    // exactly; hue and saturation may be rounded, and are not compared here.
    EXPECT_EQ(editor.GetColor().GetHSV().value, 200);
    EXPECT_EQ(editor.GetColor().Alpha(), 255);
}

TEST_F(ColorEditors, AColorCopiedInOneEditorPastesIntoAnotherWithItsAlpha) {
    auto& source = Add<YColorEditor>("source");
    auto& target = Add<YColorEditor>("target");
    const int& changes = Count(target.changeEvent);
    Show();
    source.SetColor(YColor::FromRGB(12, 34, 56, 78));
    source.CopyColor();
    EXPECT_TRUE(target.PasteColor());
    EXPECT_EQ(target.GetColor(), YColor::FromRGB(12, 34, 56, 78));
    Advance(10);
    EXPECT_EQ(changes, 1);

    YClipboard::SetText("not a colour");
    EXPECT_FALSE(target.PasteColor());
    // The format is the right one and the content would read as a colour, so the document's name
    // alone must cause the refusal.
    YClipboard::CopyXML(YColorEditor::kClipboardFormat, YXMLItem("Other", "FFFFFFFF"));
    EXPECT_FALSE(target.PasteColor()) << "only a colour document";
    EXPECT_EQ(target.GetColor(), YColor::FromRGB(12, 34, 56, 78));
}

TEST_F(ColorEditors, AColorPresetOfOneEditorLoadsInAnother) {
    auto& source = Add<YColorEditor>("source", YColor::FromRGB(200, 100, 50, 25));
    auto& target = Add<YColorEditor>("target");
    Show();
    ASSERT_TRUE(source.GetPresetManager().AddPreset(nullptr)) << "a colour is its own picture, and takes no name";
    // The two editors share their presets: index 0 has to be the one that `source` has just added.
    ASSERT_TRUE(target.GetPresetManager().LoadPresetAt(0));
    EXPECT_EQ(target.GetColor(), YColor::FromRGB(200, 100, 50, 25));
    // 200, 100, 50 and 25 are C8, 64, 32 and 19 in hexadecimal.
    EXPECT_EQ(target.Find<YEdit>("hex")->GetText(), "C8643219");
}

TEST_F(ColorEditors, ARandomButtonStandsBeforeThePresetsBar) {
    auto& editor = Add<YColorEditor>("editor");
    std::vector<YString> names;
    for (const auto& button : editor.GetOwnedObjects())
        names.push_back(button->name);
    const auto random = std::ranges::find(names, "Random");
    ASSERT_NE(random, names.end());
    // Comparing up to the end also proves that nothing follows the presets bar. The parentheses
    // matter: braces would make a vector of two iterators instead of copying the names.
    EXPECT_EQ(std::vector(random, names.end()),
              (std::vector<YString>{"Random", "presetbutton", "presetprevious", "presetnext"}));
}

TEST_F(ColorEditors, ASelectButtonPreviewsAndRestoresOnCancel) {
    YColor& shown = Variable(YColor::FromRGB(10, 20, 30));
    auto& button = Add<YColorSelectButton>("swatch", &shown);
    const int& changes = Count(button.changeEvent);
    Show();

    // Cancelling has to come first. Accepting leaves green in `shown`, and a later cancel would
    // then restore green and not the first colour.
    for (const bool accept : {false, true}) {
        // Queued before the click, because the steps look for the editor in the newest window,
        // which the click opens.
        Queue([&] {
            auto* editor = YControl::GetWindows().back()->Find<YColorEditor>("editor");
            // A failed assertion leaves only this lambda, not the test.
            ASSERT_NE(editor, nullptr);
            editor->Find<YEdit>("hex")->SetText("00FF00");
            editor->Find<YEdit>("hex")->enterEvent.Call();
            Advance(10);
            EXPECT_EQ(shown, YColor::FromRGB(0, 255, 0)) << "the button follows the editor";
            PressKey(accept ? YKey::Return : YKey::Escape);
        });
        Click(button);
        Advance(10);
        EXPECT_EQ(shown, accept ? YColor::FromRGB(0, 255, 0) : YColor::FromRGB(10, 20, 30));
    }
    EXPECT_GE(changes, 4) << "a preview and a close each time";
}

TEST_F(ColorEditors, AColorButtonStoresItsColorAsHexText) {
    auto& button = Add<YColorButton>("swatch", YColor::FromRGB(1, 2, 3, 4));
    YXMLItem state;
    button.StoreState(state);
    EXPECT_EQ(state.GetAttribute("color"), "01020304");
    // Six digits replace the alpha as well: the 4 held before gives way to opaque.
    state.SetAttribute("color", "A0B0C0");
    button.LoadState(state);
    EXPECT_EQ(button.GetColor(), YColor::FromRGB(0xA0, 0xB0, 0xC0));
}

TEST_F(ColorEditors, TheDescriptionsMakeEachControl) {
    // The creators must be registered before `Load` meets their element names.
    RegisterColorEditorCreators();
    Load(window, R"(<window><vertical>
        <coloreditor id="editor" color="336699"/>
        <colorselectbutton id="button" color="11223344"/>
        <vector2deditor id="vector" value="3, 4"/>
        <vector2deditor id="semicolon" value="0;-2"/>
        <vector2deditor id="zero" value="0,0"/>
        <vector2deditor id="junk" value="3"/>
    </vertical></window>)");
    EXPECT_EQ(window.Find<YColorEditor>("editor")->GetColor(), YColor::FromRGB(0x33, 0x66, 0x99));
    EXPECT_EQ(window.Find<YColorSelectButton>("button")->GetColor(), YColor::FromRGB(0x11, 0x22, 0x33, 0x44));
    // 3 / 5 and 4 / 5 round to the same doubles as the literals, so an exact comparison holds. The
    // blank after the comma is trimmed.
    EXPECT_EQ(window.Find<YVector2DEditor>("vector")->GetVector(), (YVector2D{0.6, 0.8}));
    EXPECT_EQ(window.Find<YVector2DEditor>("semicolon")->GetVector(), (YVector2D{0, -1}));
    EXPECT_EQ(window.Find<YVector2DEditor>("zero")->GetVector(), (YVector2D{0, 0}));
    // A single number is no pair, so the control keeps its initial zero vector.
    EXPECT_EQ(window.Find<YVector2DEditor>("junk")->GetVector(), (YVector2D{0, 0}));
}

using VectorEditors = YTest::ControlRig;

TEST_F(VectorEditors, BindingNormalisesTheCallersVariable) {
    YVector2D& variable = Variable(YVector2D{3, 4});
    auto& editor = Add<YVector2DEditor>("vector");
    const int& changes = Count(editor.changeEvent);
    editor.BindVector(&variable);
    EXPECT_EQ(variable, (YVector2D{0.6, 0.8}));
    // Writes through to the bound variable, normalised: (0, 5) becomes (0, 1).
    editor.SetVector({0, 5});
    EXPECT_EQ(variable, (YVector2D{0, 1}));
    // Without this wait a posted event could still be on its way, and the zero count would prove
    // nothing.
    Advance(10);
    EXPECT_EQ(changes, 0) << "setting posts nothing";
}

TEST_F(VectorEditors, ADragPointsTheVectorAtThePointer) {
    auto& editor = Add<YVector2DEditor>("vector");
    Fix(editor, {64, 64});
    const int& changes = Count(editor.changeEvent);
    Show();
    const YPoint center = editor.GetScreenPosition() + editor.GetInclusiveClientRect().Center();

    Click(center);
    EXPECT_EQ(editor.GetVector(), (YVector2D{0, 0})) << "the centre has no direction";
    Drag(center + YPoint{-10, 0}, center + YPoint{10, 10});
    // The drag ends 10 right of and 10 below the centre, and 10 / sqrt(200) is sqrt(0.5).
    EXPECT_NEAR(editor.GetVector().x, std::sqrt(0.5), 1e-12);
    EXPECT_NEAR(editor.GetVector().y, std::sqrt(0.5), 1e-12) << "y points down";
    Advance(10);
    EXPECT_GT(changes, 2) << "every move of a drag";

    editor.yUpwards = true;
    Click(center + YPoint{10, -10});
    EXPECT_NEAR(editor.GetVector().y, std::sqrt(0.5), 1e-12) << "y points up";
}

TEST_F(VectorEditors, TheStateComesBackToTwelveDigits) {
    // (1, 2) becomes 1 / sqrt(5) and 2 / sqrt(5), which no finite text holds exactly; hence the
    // tolerance.
    auto& editor = Add<YVector2DEditor>("vector", YVector2D{1, 2});
    YXMLItem state;
    editor.StoreState(state);
    auto& other = Add<YVector2DEditor>("other");
    other.LoadState(state);
    EXPECT_NEAR(other.GetVector().x, editor.GetVector().x, 1e-11);
    EXPECT_NEAR(other.GetVector().y, editor.GetVector().y, 1e-11);
}

} // namespace
