/*
 * Checks without an editor that a note survives the compressed state exactly, and that audio
 * leaves as it came in for several channel counts.
 */
#include "plugin/tests/support/PluginRig.h"
#include "plugins/YNotepad/YNotepadAudioEffectPlugin.h"
#include "tests/support/Signals.h"

#include <gtest/gtest.h>

namespace {

TEST(Notepad, ANoteSurvivesSavingAndLoading) {
    // Covers what XML storage could alter: outer spaces, quotes, tags, a literal entity, both line
    // endings, a tab, and a character beyond 16 bits.
    const YString note = u"  \"Take 2\" & 'more' <b>\r\n\tPříliš 音 \U0001F3B8\n\n&amp; \\n "_y;
    YTest::PluginRig rig(YEffectInterface<YNotepadAudioEffectPlugin>);
    auto& effect = rig.GetEffect<YNotepadAudioEffectPlugin>();
    const YXMLItem blank = rig.Save();
    effect.SetNote(note);
    YXMLItem saved;
    saved.LoadAutoDetect(rig.Save().SaveCompressedToBuffer());

    // A state without a text leaves the note alone, whereas the blank one below stores an empty
    // text and clears it.
    rig.Load("<settings/>");
    EXPECT_EQ(effect.GetNote(), note);
    rig.Load(blank);
    EXPECT_TRUE(effect.GetNote().IsEmpty());
    rig.Load(saved);
    EXPECT_EQ(effect.GetNote(), note);
}

TEST(Notepad, AudioPassesUnchangedOnEveryChannel) {
    for (const int channels : {1, 2, 6}) {
        YTest::PluginRig rig(YEffectInterface<YNotepadAudioEffectPlugin>, {.channels = channels});
        YTest::Audio input;
        for (int c = 0; c < channels; ++c)
            input.push_back(YTest::Noise(1, 1000, c + 1));
        EXPECT_EQ(rig.Process(input, 300), input) << channels;
    }
}

} // namespace
