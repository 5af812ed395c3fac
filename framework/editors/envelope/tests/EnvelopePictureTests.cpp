/*
 * Opens the envelope editor on a simulated desktop at scale 1 and 2 and takes pictures of it, of a
 * point's menu and of the step sequencer. Each window runs modally, so the code that photographs
 * and closes it is queued before the call that opens it. The queued blocks are nested: the menu
 * and the steps open and close while the editor is still up, and the editor ends last.
 */
#include "base/files/YPath.h"
#include "editors/envelope/YEnvelopeEditor.h"
#include "editors/envelope/YEnvelopeGraphMenu.h"
#include "editors/generator/YStepSequencerEditor.h"
#include "editors/graphs/YGraphEditor.h"
#include "gui/controls/tests/support/Desktop.h"
#include "gui/styles/tests/support/BuiltInStyle.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace {

/// The pictures go to $TAVOLIN_SCREENSHOTS, to be looked at.
void Keep(const YBitmap& picture, const YString& name) {
    // Without the variable nothing is written, and the test still runs through all the windows.
    if (const char* folder = std::getenv("TAVOLIN_SCREENSHOTS"))
        picture.SavePNG(CombinePath(folder, name + ".png"));
}

/// A wave shaper's soft knee, with a smoothed corner and a selected point.
YEnvelope MakeShape() {
    YEnvelope envelope;
    envelope.AddEndPoints(0, 1);
    YEnvelopePoint knee;
    knee.Set(0.45, 0.62, 0.4);
    knee.smoothX1 = 0.5;
    envelope.InsertPoint(knee);
    YEnvelopePoint top;
    top.Set(0.8, 0.85);
    top.type = YCurveType::Exponential;
    top.c = -0.5;
    top.SetFlag(YEnvelopePoint::Selected);
    envelope.InsertPoint(top);
    envelope.points[0].type = YCurveType::Exponential;
    envelope.points[0].c = 0.6;
    return envelope;
}

TEST(EnvelopePictures, TheEditorMenuAndStepsAtBothSizes) {
    for (const double size : {1.0, 2.0}) {
        const YString suffix = size == 1 ? "-100" : "-200";
        YTest::Desktop desktop(YTest::BuiltInStyle("Default", size));
        YEnvelope envelope = MakeShape();
        YEnvelopeEditor dialog(nullptr, "signalenvelopeeditor", "Edit signal shape", envelope);
        dialog.minimumClientSize = {500, 300};
        desktop.Queue([&] {
            desktop.Advance(20);
            Keep(desktop.Screenshot(dialog), "envelope-editor" + suffix);
            // The one assertion on content: the curve must be drawn with more than 300 points at
            // scale 1 and more than 600 at scale 2.
            EXPECT_GT(dialog.GetGraph().GetDrawnCurve().size(), 300u * size);

            YEnvelopeGraph& graph = dialog.GetGraph();
            YGraphEditor& editor = dialog.GetGraphEditor();
            // The coordinates repeat the knee set in MakeShape, so the two have to change
            // together.
            const YPoint knee{int(graph.ToPixelX(0.45)), int(graph.ToPixelY(0.62))};
            desktop.Queue([&] {
                desktop.Advance(20);
                Keep(desktop.Screenshot(*YControl::GetWindows().back()), "envelope-menu" + suffix);
                YControl::GetWindows().back()->EndModal(YModalValue::Ok);
            });
            graph.ShowMenu(editor, knee, {1}, false);

            int count = 8;
            std::array<float, 32> values{};
            // Since 5 and 8 share no factor, eight steps in a row take eight different heights,
            // from 0.2 up to 0.8125. Step 3 gives 15 % 8 = 7, hence 0.2 + 0.7 * 7 / 8 = 0.8125,
            // and the pattern repeats from step 8.
            for (int step = 0; step < 32; ++step)
                values[size_t(step)] = float(0.2 + 0.7 * ((step * 5) % 8) / 8.0);
            YStepSequencerEditor steps(&dialog, "EnvelopeStepSequencerEditor", "Step sequencer", count, values);
            steps.SetValueRange(0, 1, 0.2);
            desktop.Queue([&] {
                desktop.Advance(20);
                Keep(desktop.Screenshot(steps), "envelope-steps" + suffix);
                steps.EndModal(YModalValue::Cancel);
            });
            steps.ShowModal(&dialog);
            dialog.EndModal(YModalValue::Ok);
        });
        dialog.ShowModal(nullptr);
    }
}

} // namespace
