/*
 * Plays sines through the tuner in a plugin rig and checks the markup that the display builds from
 * them, at normal and at doubled style size. The fixture calls Update itself after each tone, so
 * the tests need not wait for the timer. Pictures are saved only when the environment names a
 * folder.
 */
#include "base/files/YPath.h"
#include "gui/controls/YWindow.h"
#include "gui/controls/tests/support/Desktop.h"
#include "gui/styles/tests/support/BuiltInStyle.h"
#include "plugin/tests/support/PluginRig.h"
#include "plugins/YTuner/editor/YTunerDisplay.h"
#include "tests/support/Signals.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace {

using Effect = YTunerAudioEffectPlugin;

void Keep(const YBitmap& picture, const YString& name) {
    if (const char* folder = std::getenv("TAVOLIN_SCREENSHOTS"))
        picture.SavePNG(CombinePath(folder, name + ".png"));
}

class TunerEditor : public testing::Test {
protected:
    explicit TunerEditor(double size = 1) : desktop(YTest::BuiltInStyle("Default", size)) {
        window.SetClientLayoutControl(&display);
        desktop.Open(window);
    }
    void Play(double frequency, double seconds = 0.5) {
        const YTest::Audio tone(2, YTest::Sine(frequency, 0.5, int(48000 * seconds)));
        rig.Process(tone);
        display.Update();
    }

    // The order of these members matters: effect is a reference into rig, and display needs both
    // effect and window, so each must be built before its users.
    YTest::PluginRig rig{YEffectInterface<Effect>};
    Effect& effect = rig.GetEffect<Effect>();
    YTest::Desktop desktop;
    YWindow window{nullptr, "Tuner", "YTuner"};
    YTunerDisplay& display = window.Create<YTunerDisplay>("Log", effect);
};

TEST_F(TunerEditor, ShowsTheNoteItsCentsAndItsFrequency) {
    EXPECT_TRUE(display.GetMarkup().IsEmpty()) << "nothing before the first pitch";
    Play(440);
    EXPECT_EQ(display.GetMarkup(), YTunerDisplay::MakeMarkup({"A", 0, 440}, {"A"}));
    EXPECT_NE(display.GetMarkup().Find(u"440.0 Hz"_y), -1);
    EXPECT_NE(display.GetMarkup().Find(u"<l4>A</l4>"_y), -1);
    EXPECT_NE(display.GetMarkup().Find(u"> 0 cents"_y), -1);

    // Against a middle A of 442 Hz, 440 Hz lies 1200 * log2(440 / 442) = -7.85 cents away, shown
    // as -8.
    rig.SetPlain(Effect::kBase, 442);
    Play(440);
    EXPECT_NE(display.GetMarkup().Find(u" -8 cents"_y), -1) << display.GetMarkup().ToUTF8();
    EXPECT_NE(display.GetMarkup().Find(u"value=-8 "_y), -1) << "the needle";

    // Silence keeps the last reading.
    rig.Process(YTest::Audio(2, YTest::Signal(48000)));
    display.Update();
    // The first silent second may still carry the end of the tone through the detector, so the
    // comparison starts only after it.
    const YString last = display.GetMarkup();
    rig.Process(YTest::Audio(2, YTest::Signal(48000)));
    display.Update();
    EXPECT_EQ(display.GetMarkup(), last);
    Keep(desktop.Screenshot(window), "tuner-100");
}

TEST_F(TunerEditor, TheHistoryFillsWithTheNotesPlayedInTune) {
    // The repeated A enters once, and 452 Hz is nearest to A again but too far off to count as in
    // tune.
    for (const double frequency : {440.0, 440.0, 261.63, 329.63, 452.0})
        Play(frequency);
    EXPECT_EQ(effect.GetNoteHistory(), (std::vector<YString>{"A", "C", "E"})) << "452 Hz is 47 cents off";
    EXPECT_NE(display.GetMarkup().Find(u"... A C E"_y), -1);
}

class TunerEditorEnlarged : public TunerEditor {
protected:
    TunerEditorEnlarged() : TunerEditor(2) {}
};

TEST_F(TunerEditorEnlarged, GrowsWithTheStyle) {
    Play(261.63);
    Play(293.66);
    Play(450);
    Keep(desktop.Screenshot(window), "tuner-200");
    // The minimum client width of 300 doubles with the style, hence 600.
    EXPECT_GE(display.GetWidth(), 600);
}

} // namespace
