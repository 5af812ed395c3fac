/*
 * Runs the gain batch over small documents with a fake measurement that adds 10 to the fixture's
 * level in each round. Presets are loaded into that number and stored from it, so a stored 11
 * means that the preset with level 1 was loaded, measured once and saved.
 */
#include "editors/presets/YPresetGainBatch.h"
#include "editors/presets/tests/PresetUIFixture.h"
#include "plugin/YAudioPlugin.h"

namespace {

class PresetGainBatch : public PresetUIFixture {
protected:
    /// Of all the presets in the file, in order.
    std::vector<int> Levels() const {
        // The document needs a variable of its own because the collected pointers lead into it.
        // Before C++23, a temporary in the loop header would be gone ahead of the first pass.
        const YXMLItem document = ReadDocument();
        std::vector<int> levels;
        for (const YXMLItem* preset : YPresetTree::CollectPresets(document))
            levels.push_back(YPresetTree::CopyPresetData(*preset).GetAttributeInt("level"));
        return levels;
    }
};

/// As the plug-in measures: each round waits while the host plays, then raises the level, which stands in for the
/// output gain. A cancellation in a wait ends the rounds, and the measurement reports it as a plain false.
YGainMeasurement FakeMeasurement(int& level, int& rounds) {
    // Both numbers are held by reference and must outlive the returned function.
    return [&level, &rounds](YProgressSink& progress, int count, const std::function<void(int)>& before,
                             const std::function<void(int)>& after) {
        return GuardEntry("test", [&] {
            progress.Begin("Computing optimal output gain using AGC", count);
            for (int round = 0; round < count; ++round) {
                before(round);
                // The wait comes between loading and raising the level, so a round cancelled here
                // skips the increase, the call to after and the count.
                progress.Wait(round + 1, 1);
                level += 10;
                after(round);
                ++rounds;
            }
            progress.End();
            return true;
        });
    };
}

TEST_F(PresetGainBatch, StoresEveryPresetWithItsCorrectedGain) {
    WriteDocument(R"(<Testpresets><preset name="A" level="1"/><Directory Name="F"><preset name="B" level="2"/>
                     </Directory><preset name="C" level="3"/></Testpresets>)");
    manager.SetCurrentPresetIndex(1);
    int rounds = 0;
    EXPECT_TRUE(ProcessPresetsWithGain(manager, owner, FakeMeasurement(level, rounds)));
    EXPECT_EQ(rounds, 3);
    const std::vector<int> levels = Levels();
    // A gives 1 + 10, C gives 3 + 10 and B gives 2 + 10. B comes last because it sits in a folder,
    // behind the presets of the root.
    EXPECT_EQ(levels, (std::vector{11, 13, 12}));
    EXPECT_EQ(Names(ReadDocument()), "A C F(B)");
    // The batch goes through all three presets, yet the current index must be what it was before.
    EXPECT_EQ(manager.GetCurrentPresetIndex(), 1);
}

TEST_F(PresetGainBatch, CancelKeepsWhatWasStoredAndNoPresetsSaysSo) {
    WriteDocument(R"(<Testpresets><preset name="A" level="1"/><preset name="B" level="2"/></Testpresets>)");
    int rounds = 0;
    YEvent<> press;
    press.Add([&] { desktop.Click(*Top().Find("cancel")); });
    const YGainMeasurement measure = FakeMeasurement(level, rounds);
    const YGainMeasurement cancelling = [&](YProgressSink& progress, int count, const auto& before, const auto& after) {
        // The cancel click is posted after round 0 has stored 11, and takes effect in the wait of
        // round 1. B therefore keeps its 2, and one round is counted.
        return measure(progress, count, before, [&](int round) {
            after(round);
            press.Post();
            // Queued directly instead of through Answer, which would add the confirmation to
            // messages and break the comparison at the end.
            desktop.Queue([&] { desktop.Click(*Top().Find("Yes")); });
        });
    };
    // A cancelled batch still returns true; the run without presets below returns false.
    EXPECT_TRUE(ProcessPresetsWithGain(manager, owner, cancelling));
    EXPECT_EQ(rounds, 1);
    const std::vector<int> levels = Levels();
    EXPECT_EQ(levels, (std::vector{11, 2}));

    YFile::Delete(path);
    Answer("Close");
    EXPECT_FALSE(ProcessPresetsWithGain(manager, owner, measure));
    EXPECT_EQ(messages, std::vector<YString>{"There are no presets to process."});
}

} // namespace
