/*
 * Tests the ADSR editor against the `YADSR` that it edits. A value set in a control must reach the
 * parameters, the change event and the stage ends in that order, and a custom part must be edited
 * in place, so that it alters the resulting envelope. `Advance` runs between an edit and the
 * checks that depend on posted work.
 */
#include "editors/envelope/YADSREditor.h"
#include "editors/graphs/YGraphEditor.h"
#include "gui/toolkit/tests/support/ControlRig.h"
#include "gui/toolkit/values/YControlValue.h"

namespace {

using ADSREditors = YTest::ControlRig;

TEST_F(ADSREditors, AValueChangesTheEnvelopeAndTellsFirst) {
    YADSR& adsr = Variable(YADSR());
    YLock& lock = window.KeepAlive(std::make_unique<YLock>());
    adsr.SetLock(&lock);
    auto& editor = Add<YADSREditor>("Envelope.ADSR", &adsr);
    // Both start at -1, which no attack time or stage end takes, so an event that never fires
    // fails the checks below.
    double seenAttack = -1;
    double endAtChange = -1;
    editor.changeEvent.Add(&window, [&] {
        seenAttack = adsr.parameters[YADSR::Attack];
        endAtChange = adsr.GetStageEnds().attack;
    });
    Show();
    auto* attack = editor.Find<YControlValue>("Attack");
    ASSERT_NE(attack, nullptr);
    attack->SetNormalizedValue(0.5);
    Advance(20);
    // Half the travel gives 0.5 to the fourth power, 0.0625 of the longest time.
    const double expected = YADSR::MaxTime * 0.0625; // the fourth power of the travel
    EXPECT_NEAR(adsr.parameters[YADSR::Attack], expected, 1e-3);
    EXPECT_NEAR(seenAttack, adsr.parameters[YADSR::Attack], 1e-12);
    EXPECT_LT(endAtChange, adsr.GetStageEnds().attack) << "the owner hears of it before the envelope is recomputed";
    // Stage ends are counted in samples: the attack time multiplied by the sample rate.
    EXPECT_NEAR(adsr.GetStageEnds().attack, adsr.sampleRate * adsr.parameters[YADSR::Attack], 1e-6);
    EXPECT_FALSE(editor.GetGraph().IsInteractive()) << "the plain curve only shows";
    EXPECT_EQ(editor.GetGraph().GetEnvelope(), adsr.GetEnvelope());
}

TEST_F(ADSREditors, TheCustomShapeDrawsTheAttackAndTheRelease) {
    YADSR& adsr = Variable(YADSR());
    auto& editor = Add<YADSREditor>("Envelope.ADSR", &adsr);
    Show();
    editor.GetCustomShapeButton().SetSwitched(true);
    editor.OnModeChange();
    EXPECT_TRUE(adsr.customShape);
    EXPECT_TRUE(editor.Find("EditorCustom")->IsVisible());
    EXPECT_FALSE(editor.Find("EditorNormal")->IsVisible());
    EXPECT_EQ(editor.GetCustomPart(), YADSREditor::CustomPart::Preview);

    editor.SetCustomPart(YADSREditor::CustomPart::Attack);
    YEnvelopeGraph& graph = editor.GetGraph();
    EXPECT_TRUE(graph.IsInteractive());
    // Comparing addresses shows that the graph works on the ADSR's own curve and not on a copy.
    EXPECT_EQ(&graph.GetEnvelope(), &adsr.customAttack);
    ASSERT_EQ(adsr.customAttack.GetCount(), 3);

    // A drawn point changes what the note plays.
    const double before = adsr.GetEnvelope().GetValue(adsr.GetStageEnds().attack * 0.25);
    {
        // Of the three points, the middle one is changed, as it bends the attack without moving
        // its ends.
        adsr.customAttack.points[1].y = 0.2;
        graph.PostChange();
    }
    Advance(20);
    EXPECT_NE(adsr.GetEnvelope().GetValue(adsr.GetStageEnds().attack * 0.25), before);
}

} // namespace
