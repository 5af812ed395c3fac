// The value editors through the offscreen window system: a full repaint of a 500 x 300 graph editor with an envelope
// and its grid (budgets 3 ms at 100% and 8 ms at 200%), and the time that an open generator editor takes while nothing
// happens (budget half a percent of a core).

#include "dsp/generator/YSignalGenerator.h"
#include "editors/envelope/YEnvelopeGraph.h"
#include "editors/generator/YSignalGeneratorEditor.h"
#include "editors/graphs/YGraphEditor.h"
#include "gui/controls/YWindow.h"
#include "gui/controls/layouts/YLayoutSide.h"
#include "gui/controls/tests/support/Desktop.h"
#include "gui/styles/tests/support/BuiltInStyle.h"

#include <benchmark/benchmark.h>
#include <ctime>

namespace {

/// A wave shaper's knee: smoothed corners and three kinds of curve.
YEnvelope MakeEnvelope() {
    YEnvelope envelope;
    envelope.AddEndPoints(0, 1);
    YEnvelopePoint knee;
    knee.Set(0.4, 0.7, 0.4);
    knee.smoothX1 = 0.4;
    envelope.InsertPoint(knee);
    YEnvelopePoint top;
    top.Set(0.8, 0.85, -0.5);
    top.type = YCurveType::Exponential;
    envelope.InsertPoint(top);
    envelope.points[0].type = YCurveType::Sines;
    envelope.points[0].c = 0.3;
    return envelope;
}

void RepaintEnvelope(benchmark::State& state, double size) {
    YTest::Desktop desktop(YTest::BuiltInStyle("Default", size));
    YEnvelope envelope = MakeEnvelope();
    YEnvelopeGraph graph;
    graph.SetEnvelope(&envelope);
    YAxisRendererPercents percents(0, 100, 20);
    YWindow window(nullptr, "Envelope");
    auto& editor = window.AddLayout<YLayoutVertical>().Create<YGraphEditor>("editor");
    editor.SetAxisRenderer(YGraphAxis::X, &percents);
    editor.SetAxisRenderer(YGraphAxis::Y, &percents);
    editor.AddGraph(graph, true);
    editor.minimumClientSize = {500, 300};
    editor.layoutRatio = {0, 0};
    desktop.Open(window);
    for (auto _ : state)
        editor.RepaintNow();
    if (graph.GetDrawnCurve().empty())
        state.SkipWithError("the envelope was not drawn");
    window.CloseWindow();
}

/// CPU time of the GUI thread per second of an open, idle generator editor.
void IdleGenerator(benchmark::State& state) {
    YTest::Desktop desktop(YTest::BuiltInStyle());
    YSignalGenerator generator;
    YWindow window(nullptr, "Generator");
    window.AddLayout<YLayoutHorizontal>().Create<YSignalGeneratorEditor>("editor", &generator);
    desktop.Open(window);
    for (auto _ : state) {
        const std::clock_t start = std::clock();
        desktop.Advance(1000);
        state.SetIterationTime(1);
        state.counters["core"] = double(std::clock() - start) / CLOCKS_PER_SEC;
    }
    window.CloseWindow();
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::SetDefaultTimeUnit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("RepaintEnvelope/100%", RepaintEnvelope, 1.0);
    benchmark::RegisterBenchmark("RepaintEnvelope/200%", RepaintEnvelope, 2.0);
    benchmark::RegisterBenchmark("IdleGeneratorEditor", IdleGenerator)->UseManualTime()->Iterations(3);
    benchmark::RunSpecifiedBenchmarks();
}
