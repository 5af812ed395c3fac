// A full repaint of a 500 x 300 graph editor with its grid, labels and a curve, through the offscreen window system.
// The budgets are 3 ms at 100% and 8 ms at 200%.

#include "editors/graphs/YGraphEditor.h"
#include "gui/controls/YWindow.h"
#include "gui/controls/layouts/YLayoutSide.h"
#include "gui/controls/tests/support/Desktop.h"
#include "gui/styles/tests/support/BuiltInStyle.h"

#include <benchmark/benchmark.h>
#include <cmath>

namespace {

/// An equalizer-like response in dB, evaluated at every pixel column.
class ResponseGraph final : public YGraph {
public:
    void Draw(YGraphEditor& editor, YDrawer& drawer) override {
        ++draws;
        const YRect& area = editor.GetGraphArea();
        points_.clear();
        for (int x = area.left; x <= area.right; ++x) {
            const double octaves = (editor.ToRealX(editor.PixelToX(x)) - 2.85) / 0.301;
            const double level = 4 / (1 + std::exp(2 * (octaves + 3))) - 6 * std::exp(-octaves * octaves) -
                                 18 / (1 + std::exp(-3 * (octaves - 4.5)));
            points_.push_back({double(x), editor.ToPixelY(editor.FromRealY(level))});
        }
        drawer.PolyLineF(points_, GetColor(editor, drawer));
    }

    int draws = 0;

private:
    std::vector<YPointF> points_;
};

void Repaint(benchmark::State& state, double size) {
    YTest::Desktop desktop(YTest::BuiltInStyle("Default", size));
    ResponseGraph curve;
    YAxisRendererFrequencyLog frequencies(std::log10(20.0), std::log10(20000.0));
    YAxisRendererVolumedBValues levels(-24, 24, 6);
    YWindow window(nullptr, "Graph");
    auto& editor = window.AddLayout<YLayoutVertical>().Create<YGraphEditor>("editor");
    editor.rangeX = {std::log10(20.0), std::log10(20000.0)};
    editor.rangeY = {-24, 24};
    editor.SetAxisRenderer(YGraphAxis::X, &frequencies);
    editor.SetAxisRenderer(YGraphAxis::Y, &levels);
    editor.AddGraph(curve);
    editor.minimumClientSize = {500, 300};
    editor.layoutRatio = {0, 0};
    desktop.Open(window);
    curve.draws = 0;
    for (auto _ : state)
        editor.RepaintNow();
    // Every repaint draws the curve: nothing is left over from the last.
    if (curve.draws != int(state.iterations()))
        state.SkipWithError("a repaint left the graph out");
    state.counters["width"] = editor.GetWidth();
    state.counters["height"] = editor.GetHeight();
    window.CloseWindow();
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::SetDefaultTimeUnit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Repaint/100%", Repaint, 1.0);
    benchmark::RegisterBenchmark("Repaint/200%", Repaint, 2.0);
    benchmark::RunSpecifiedBenchmarks();
}
