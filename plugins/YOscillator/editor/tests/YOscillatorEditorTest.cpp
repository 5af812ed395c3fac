/*
 * Drives the oscillator's editor through a test rig and checks that the piano, the effect's note
 * and the sound agree. The click tests ask the piano itself for a point on a key, click there, let
 * the rig advance and then compare all three. The remaining tests cover a note sent by the host,
 * the window at two sizes, the cost of the open editor, and opening it while the host plays.
 */
#include "plugins/YOscillator/editor/YOscillatorEditor.h"
#include "editors/modulation/tests/support/PluginEditorRig.h"
#include "plugins/YOscillator/YOscillatorAudioEffectPlugin.h"
#include "plugins/YOscillator/editor/YOscillatorPiano.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace {

class OscillatorEditor : public testing::Test {
protected:
    OscillatorEditor() { EXPECT_EQ(kProduct.editor, &CreateYOscillatorEditor); }

    YOscillatorAudioEffectPlugin& Effect() { return rig.GetEffect<YOscillatorAudioEffectPlugin>(); }
    /// A point of the piano on the key.
    YPoint FindKey(const YOscillatorPiano& piano, int key) {
        // The rectangle is inclusive, so both loops run up to and including its right and bottom
        // edges. A key that is out of view fails the test without stopping it, and the point
        // returned is then a default one.
        const YRect rect = piano.GetInclusiveClientRect();
        for (int y = rect.top; y <= rect.bottom; ++y)
            for (int x = rect.left; x <= rect.right; ++x)
                if (const YPoint point{x, y}; piano.KeyAt(point) == key)
                    return point;
        ADD_FAILURE() << "key " << key << " is out of view";
        return {};
    }
    /// From the upward zero crossings of a second of the oscillator's sound.
    double MeasureFrequency() {
        std::vector<float> sound;
        // 48000 / 500 = 96 blocks of 500 samples make up the second.
        for (int block = 0; block < 48000 / 500; ++block) {
            const std::vector<float> output = rig.Process(std::vector<float>(500));
            sound.insert(sound.end(), output.begin(), output.end());
        }
        double first = -1, last = -1;
        int crossings = 0;
        for (size_t i = 1; i < sound.size(); ++i)
            if (sound[i - 1] < 0 && sound[i] >= 0) {
                // A straight line between the two samples places the crossing: from -0.1 to 0.3 it
                // lies 0.25 of a sample after the first.
                const double at = double(i - 1) + sound[i - 1] / (sound[i - 1] - sound[i]);
                (first < 0 ? first : last) = at;
                // The first crossing only sets the start, and each later one adds a whole period.
                crossings += first >= 0 && last >= 0;
            }
        // Crossings at 100, 200 and 300 are two periods in 200 samples, so 480 Hz. With fewer than
        // two crossings the result matches no expected pitch.
        return crossings * 48000.0 / (last - first);
    }

    YTest::PluginEditorRig rig{kProduct};
};

TEST_F(OscillatorEditor, AClickChoosesTheNoteRetunesAndTellsTheHost) {
    rig.Open();
    auto& piano = rig.Find<YOscillatorPiano>("piano");
    EXPECT_EQ(piano.GetScrollPosition(), YOscillatorPiano::kStartScrollPosition);
    EXPECT_EQ(piano.GetNote(), Effect().GetNoteIndex());

    constexpr int kA = 69; // 440 Hz
    rig.desktop.Click(YTest::Desktop::At(piano, FindKey(piano, kA)));
    rig.Advance(60);
    EXPECT_EQ(Effect().GetNoteIndex(), kA);
    EXPECT_EQ(piano.GetNote(), kA);
    EXPECT_NEAR(MeasureFrequency(), 440, 0.5);
    EXPECT_EQ(piano.GetScrollPosition(), YOscillatorPiano::kStartScrollPosition);
}

TEST_F(OscillatorEditor, AClickOutsideTheKeysKeepsTheNote) {
    rig.Open();
    auto& piano = rig.Find<YOscillatorPiano>("piano");
    constexpr int kD = 62;
    // Were this the starting note already, the first click would prove nothing.
    ASSERT_NE(Effect().GetNoteIndex(), kD);
    const YPoint key = FindKey(piano, kD);
    rig.desktop.Click(YTest::Desktop::At(piano, key));
    rig.Advance(60);
    ASSERT_EQ(Effect().GetNoteIndex(), kD);

    // Below the keys, where the octaves are labelled or the piano scrolls.
    const YRect rect = piano.GetInclusiveClientRect();
    // Searches upwards in the column of the clicked key, where a negative KeyAt means no key.
    std::optional<YPoint> outside;
    for (int y = rect.bottom; y >= rect.top && !outside; --y)
        if (piano.KeyAt({key.x, y}) < 0)
            outside = YPoint{key.x, y};
    ASSERT_TRUE(outside);
    rig.desktop.Click(YTest::Desktop::At(piano, *outside));
    rig.Advance(60);
    EXPECT_EQ(Effect().GetNoteIndex(), kD);
    EXPECT_EQ(piano.GetNote(), kD);
    // Seven semitones below 69 is about 293.7 Hz.
    EXPECT_NEAR(MeasureFrequency(), 440 * std::exp2((kD - 69) / 12.0), 0.5);
}

TEST_F(OscillatorEditor, AHostsNoteShowsWithoutScrollingAndOutlivesTheEditor) {
    rig.Open();
    auto& piano = rig.Find<YOscillatorPiano>("piano");
    rig.SendNote(40, true);
    rig.Advance(60);
    EXPECT_EQ(Effect().GetNoteIndex(), 40);
    EXPECT_EQ(piano.GetNote(), 40);
    EXPECT_EQ(piano.GetScrollPosition(), YOscillatorPiano::kStartScrollPosition);

    rig.Close();
    rig.Open();
    // Looked up again, since the earlier reference belongs to the editor that was closed.
    EXPECT_EQ(rig.Find<YOscillatorPiano>("piano").GetNote(), 40);
}

TEST(OscillatorEditorLook, ThePianoSpansTheWindowAtEverySize) {
    for (const double size : {1.0, 2.0}) {
        YTest::PluginEditorRig rig(kProduct, size);
        YEditorWindow& window = rig.Open();
        EXPECT_GE(rig.Find<YOscillatorPiano>("piano").GetWidth(), window.GetSize().width * 9 / 10);
        rig.OfferPicture("YOscillator");
    }
}

TEST(OscillatorEditorLoad, CostsLittleWhileItPlays) {
    YTest::PluginEditorRig rig(kProduct);
    rig.Open();
    const double load = rig.MeasureEditorLoad(2, [&] { rig.Process(std::vector<float>(480)); });
    // The load is measured everywhere but judged only where timings can be relied on.
    if (YTest::kTimesAreMeaningful) {
        EXPECT_LT(load, YTest::kEditorLoadBudget);
    }
}

TEST(OscillatorEditorUnderAHost, OpensAndClosesWhileTheHostPlaysAutomatesAndLoads) {
    YTest::PluginEditorRig rig(kProduct);
    rig.PlayAndAutomateWhileOpening(5);
}

} // namespace
