// What the equalizer's editor costs with its analyzer and sonogram on, through the offscreen window system. The
// budgets: a full repaint of the graph at 100% in 6 ms, the GUI thread under 4% of a core while it follows 48 kHz
// audio, and the audio thread with the analyzer on under 1.5 times its time with it off.

#include "editors/equalizer/YEqualizerEditorView.h"
#include "editors/modulation/tests/support/PluginEditorRig.h"
#include "plugins/YEqualizer/YEqualizerAudioEffectPlugin.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <ctime>
#include <numbers>

namespace {

constexpr int kBlock = 512;
constexpr double kRate = 48000;

/// Noise and a few partials, so that every curve and the sonogram have something to show.
class Music {
public:
    const std::vector<float>& Next() {
        for (float& sample : block_) {
            noise_ = noise_ * 1664525 + 1013904223;
            double value = 0.05 * (int32_t(noise_) / 2147483648.0);
            for (const double partial : {110.0, 440.0, 1760.0})
                value += 0.2 * std::sin(2 * std::numbers::pi * partial * time_);
            sample = float(value);
            time_ += 1 / kRate;
        }
        return block_;
    }

private:
    std::vector<float> block_ = std::vector<float>(kBlock);
    uint32_t noise_ = 1;
    double time_ = 0;
};

/// The editor open at a size, with the analyzer and sonogram on and a few bands set.
struct OpenEditor {
    explicit OpenEditor(double size = 1, bool analyzer = true, bool sonogram = true)
        : rig(kProduct, size, kRate, kBlock) {
        rig.Open();
        view = &rig.Find<YEqualizerGraphEditor>("Graph").GetView();
        YEqualizerEditorCore& core = view->GetCore();
        core.GetBand(1) = {.x = 2.4, .y = -5, .width = 0.6};
        core.GetBand(3) = {.x = 3.5, .y = 4, .width = 0.4};
        core.CommitAll();
        auto& settings = view->GetAnalyzer().GetSettings();
        settings.settings.enabled = analyzer;
        settings.settings.sonogramEnabled = analyzer && sonogram;
        settings.Apply(true);
        for (int i = 0; i < 100; ++i)
            rig.Process(music.Next());
        rig.Advance(200);
    }

    YTest::PluginEditorRig rig;
    YEqualizerEditorView* view = nullptr;
    Music music;
};

void Repaint(benchmark::State& state, double size) {
    OpenEditor editor(size);
    YGraphEditor& graph = editor.view->GetGraphEditor();
    for (auto _ : state)
        graph.RepaintNow();
    state.counters["width"] = graph.GetWidth();
    state.counters["height"] = graph.GetHeight();
}

/// The GUI thread's time per second of audio: each update of the display, with the repaint that it asks for.
void GuiThread(benchmark::State& state, bool sonogram) {
    OpenEditor editor(1, true, sonogram);
    constexpr int kTick = 50;
    std::clock_t used = 0;
    double audio = 0;
    for (auto _ : state) {
        for (int i = 0; i < int(kTick / 1000.0 * kRate / kBlock + 0.5); ++i)
            editor.rig.Process(editor.music.Next());
        const std::clock_t before = std::clock();
        editor.rig.Advance(kTick);
        used += std::clock() - before;
        audio += kTick / 1000.0;
    }
    state.counters["percent_of_core"] = 100.0 * double(used) / CLOCKS_PER_SEC / audio;
}

/// A block of stereo audio through the plug-in, with the analyzer on or off.
void Audio(benchmark::State& state, bool analyzer, bool sonogram) {
    OpenEditor editor(1, analyzer, sonogram);
    const std::vector<float>& block = editor.music.Next();
    YSpectralAnalyzerAdvanced& spectrum = editor.rig.GetEffect<YEqualizerAudioEffectPlugin>().Analyzer();
    int blocks = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(editor.rig.Process(block));
        if (++blocks % 4 == 0) {
            // What the display does on its own thread, as often as it draws.
            state.PauseTiming();
            spectrum.DeliverPending();
            state.ResumeTiming();
        }
    }
    state.counters["ns_per_frame"] = benchmark::Counter(double(state.iterations()) * kBlock,
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::SetDefaultTimeUnit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Repaint/100%", Repaint, 1.0);
    benchmark::RegisterBenchmark("Repaint/200%", Repaint, 2.0);
    benchmark::RegisterBenchmark("GuiThread/WithSonogram", GuiThread, true)->Iterations(50);
    benchmark::RegisterBenchmark("GuiThread/WithoutSonogram", GuiThread, false)->Iterations(50);
    benchmark::RegisterBenchmark("Audio/AnalyzerOff", Audio, false, false)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("Audio/AnalyzerOn", Audio, true, false)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("Audio/AnalyzerAndSonogramOn", Audio, true, true)->Unit(benchmark::kMicrosecond);
    benchmark::RunSpecifiedBenchmarks();
}
