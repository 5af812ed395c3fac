// What the meters of an open editor cost, through the built libraries: the audio thread plays noise at 48 kHz in
// real time while the host idles the editor 60 times a second. It needs a display: xvfb-run -a MeterBenchmark.

#include "tests/support/PluginFiles.h"

#include <atomic>
#include <benchmark/benchmark.h>
#include <chrono>
#include <random>
#include <thread>
#include <time.h>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kFrames = 512;
constexpr double kRate = 48000;

/// CPU time of the calling thread, in seconds.
double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + 1e-9 * double(now.tv_nsec);
}

/// Plays blocks at the pace of the sample rate, and adds up what processing them cost.
class AudioThread {
public:
    explicit AudioThread(YHostedPlugin& plugin) : plugin_(plugin), thread_([this] { Run(); }) {}
    ~AudioThread() {
        stop_ = true;
        thread_.join();
    }
    /// Seconds of CPU time per block.
    double GetCostPerBlock() const { return cost_ / std::max<double>(blocks_, 1); }
    void Restart() {
        cost_ = 0;
        blocks_ = 0;
    }

private:
    void Run() {
        std::vector<float> left(kFrames), right(kFrames), outLeft(kFrames), outRight(kFrames);
        float *inputs[] = {left.data(), right.data()}, *outputs[] = {outLeft.data(), outRight.data()};
        std::minstd_rand random(1);
        std::uniform_real_distribution<float> noise(-0.5f, 0.5f);
        auto next = Clock::now();
        while (!stop_) {
            for (int i = 0; i < kFrames; ++i)
                left[i] = noise(random), right[i] = 0.5f * left[i] + noise(random) * 0.5f;
            const double before = ThreadSeconds();
            plugin_.Process(inputs, outputs, kFrames);
            cost_ = cost_ + (ThreadSeconds() - before);
            blocks_ = blocks_ + 1;
            next += std::chrono::microseconds(int64_t(1e6 * kFrames / kRate));
            std::this_thread::sleep_until(next);
        }
    }

    YHostedPlugin& plugin_;
    std::atomic<bool> stop_ = false;
    std::atomic<double> cost_ = 0;
    std::atomic<int> blocks_ = 0;
    std::thread thread_;
};

/// The host's thread idles the editor at 60 Hz for `seconds`; answers its share of a core.
double IdleFor(YHostedPlugin& plugin, double seconds) {
    const auto start = Clock::now();
    double used = 0;
    while (Clock::now() - start < std::chrono::duration<double>(seconds)) {
        const double before = ThreadSeconds();
        plugin.IdleEditor();
        used += ThreadSeconds() - before;
        std::this_thread::sleep_for(std::chrono::microseconds(16667));
    }
    return used / seconds;
}

/// The budgets: under 3% of a core on the GUI thread, and under 1.5 times the audio cost with the editor closed.
void Meters(benchmark::State& state, const std::string& name) {
    const auto plugin = YHostedPlugin::Load(YTest::PluginPath(name, YHostInterface::VST2), YHostInterface::VST2,
                                            {.sampleRate = kRate, .blockSize = kFrames, .realtime = true});
    for (auto _ : state) {
        AudioThread audio(*plugin);
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        audio.Restart();
        std::this_thread::sleep_for(std::chrono::seconds(2));
        const double closed = audio.GetCostPerBlock();

        plugin->OpenEditor();
        IdleFor(*plugin, 1);
        audio.Restart();
        const double gui = IdleFor(*plugin, 3);
        const double open = audio.GetCostPerBlock();
        plugin->CloseEditor();

        state.counters["gui_percent_of_core"] = 100 * gui;
        state.counters["audio_us_closed"] = 1e6 * closed;
        state.counters["audio_us_open"] = 1e6 * open;
        state.counters["audio_ratio"] = open / closed;
    }
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    for (const char* name : {"YLoudnessAnalyzer", "YStereoScope", "YTuner", "YNotepad", "YAutoPitch", "YAnalyzer"})
        benchmark::RegisterBenchmark((std::string("Meters/") + name).c_str(), Meters, std::string(name))
            ->Iterations(1)
            ->Unit(benchmark::kSecond);
    benchmark::RunSpecifiedBenchmarks();
}
