/*
 * Turns a stream of samples into combined spectra. Feed passes samples, decimated if the engine
 * asks for it, to Append, which fills the first level's frame. ProcessFrame then sends the newest
 * samples at half the rate to the next level, has the engine analyse the frame and adds the result
 * to the combiners, from which GetSpectrum reads. The private methods rely on the engine's lock
 * being held. Until Configure has run for the engine's current generation, Feed drops its samples
 * and GetSpectrum gives zeros.
 */
#include "dsp/spectrum/YSpectralInput.h"

#include "dsp/kernels/FloatKernels.h"
#include "dsp/kernels/LogarithmKernels.h"
#include "dsp/spectrum/SpectrumEmphasis.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr int kChunkLength = 256;

} // namespace

void YSpectralInput::Listener::ListenTo(YSpectralInput& input) {
    const YMutexLocker locker(input.engine_.GetLock());
    inputs_.push_back(&input);
    input.listeners_.push_back(this);
}

// Each input's own engine is locked in turn, as they may differ. OnFrame runs under that lock, so
// once the link is gone, no other thread can still be inside a call from that input.
void YSpectralInput::Listener::StopListening() {
    for (YSpectralInput* input : inputs_) {
        const YMutexLocker locker(input->engine_.GetLock());
        std::erase(input->listeners_, this);
    }
    inputs_.clear();
}

YSpectralInput::~YSpectralInput() {
    for (Listener* listener : listeners_)
        std::erase(listener->inputs_, this);
}

void YSpectralInput::Configure(const Configuration& configuration) {
    const YMutexLocker locker(engine_.GetLock());
    const int size = engine_.GetFFTSize();
    // Must be found before generation_ and logarithmic_ are overwritten. A restart discards the
    // results too, because logarithms and plain magnitudes can't share one average.
    const bool restart = !IsReady() || logarithmic_ != configuration.logarithmic;
    const bool wanted = size > 0 && std::ranges::count(configuration.wanted, true) > 0;
    const int levelCount = !wanted ? 0 : configuration.superResolution ? YSpectralAnalyzer::kLevelCount : 1;

    levelCount_ = 0; // stays so if memory runs out
    generation_ = engine_.generation_;
    logarithmic_ = configuration.logarithmic;
    // Rounded down to a multiple of 4 and kept below the size, so that each frame advances: 4096
    // at 0.75 retains 3072, and 1024 at 4095/4096 retains 1020.
    retained_ = std::max(std::min(static_cast<int>(size * configuration.overlap), size - 1), 0) / 4 * 4;
    result_.resize(wanted ? size / 2 : 0);
    scratch_.resize(result_.size());
    for (int index = 0; index < YSpectralAnalyzer::kLevelCount; ++index) {
        if (restart || index >= levelCount)
            levels_[index] = {};
        if (index < levelCount)
            SetUpLevel(index, configuration);
    }
    levelCount_ = levelCount;
}

void YSpectralInput::SetUpLevel(int index, const Configuration& configuration) {
    const int size = engine_.GetFFTSize();
    Level& level = levels_[index];
    level.samples.resize(size);
    level.fill = 0;
    level.source = {};

    // Each level has half the rate of the one above but the same hop. At 48000 Hz and a hop of
    // 1024 that makes 46.9 and 23.4 frames a second, so 0.1 s spans 4 and 2 frames.
    const double frameRate = engine_.GetAnalysisRate() / (1 << index) / (size - retained_);
    for (int kind = 0; kind < YSpectrumCombiner::kKindCount; ++kind) {
        auto& combiner = level.combiners[kind];
        if (!configuration.wanted[kind]) {
            combiner.reset();
            continue;
        }
        if (!combiner)
            combiner.emplace(static_cast<Kind>(kind));
        combiner->SetSize(static_cast<int>(frameRate * configuration.averagingTime), size / 2, frameRate);
    }
}

void YSpectralInput::ResetResults() {
    const YMutexLocker locker(engine_.GetLock());
    for (Level& level : levels_)
        for (auto& combiner : level.combiners)
            if (combiner)
                combiner->Reset();
}

void YSpectralInput::Feed(const float* samples, int count) {
    const YMutexLocker locker(engine_.GetLock());
    if (!IsReady())
        return;
    if (engine_.decimation_ > 1)
        Decimate(0, engine_.decimationFilter_, engine_.decimation_, samples, count);
    else
        Append(0, samples, count);
}

void YSpectralInput::FeedSilence(int count) {
    const float zeros[kChunkLength] = {};
    for (; count > 0; count -= kChunkLength)
        Feed(zeros, std::min(count, kChunkLength));
}

void YSpectralInput::Decimate(int level, const YFilterCascade& filter, int factor, const float* samples, int count) {
    Decimator& decimator = levels_[level].source;
    float chunk[kChunkLength];
    for (int offset = 0; offset < count; offset += kChunkLength) {
        const int length = std::min(count - offset, kChunkLength);
        filter.Process(decimator.states, samples + offset, chunk, length);
        if (!std::isfinite(chunk[length - 1]))
            decimator.states.Reset(); // or one bad sample would blank the display for good
        // `skip` is the index of the next kept sample in the coming chunk: with a factor of 3 and
        // 256 samples, `next` ends at 258, so the next chunk starts at 2. Compacting in place
        // works because `kept` never passes `next`.
        int kept = 0, next = decimator.skip;
        for (; next < length; next += factor)
            chunk[kept++] = chunk[next];
        decimator.skip = next - length;
        Append(level, chunk, kept);
    }
}

void YSpectralInput::Append(int index, const float* samples, int count) {
    Level& level = levels_[index];
    const int size = engine_.GetFFTSize();
    while (count > 0) {
        const int run = std::min(count, size - level.fill);
        CopyFloats(level.samples.data() + level.fill, samples, run);
        samples += run;
        count -= run;
        level.fill += run;
        if (level.fill == size)
            ProcessFrame(index);
    }
}

void YSpectralInput::ProcessFrame(int index) {
    Level& level = levels_[index];
    float* samples = level.samples.data();
    const int hop = engine_.GetFFTSize() - retained_;
    // Only the samples since the last frame go down, so none arrives twice. The lower level's own
    // Analyze calls are over before this frame's begins.
    if (index + 1 < levelCount_)
        Decimate(index + 1, engine_.halfBandFilter_, 2, samples + retained_, hop);

    const std::span<float> magnitudes = engine_.Analyze(samples);
    if (logarithmic_)
        LogFloats(magnitudes.data(), static_cast<int>(magnitudes.size()), kSmallestMagnitude);
    for (auto& combiner : level.combiners)
        if (combiner)
            combiner->Add(magnitudes);

    // The overlap moves to the front for the next frame. When more than half is retained, source
    // and destination overlap, so CopyFloats must cope with a target below its source.
    CopyFloats(samples, samples + hop, retained_);
    level.fill = retained_;
    // Listeners come last, to find the frame already combined, and hear only of the first level,
    // once per hop.
    if (index == 0)
        for (Listener* listener : listeners_)
            listener->OnFrame(*this);
}

std::span<const float> YSpectralInput::GetLogarithms(const YSpectrumCombiner& combiner, double deharmonize) {
    combiner.GetResult(result_);
    if (logarithmic_ && deharmonize <= 0)
        return result_;
    // Deharmonize works on plain magnitudes, so logarithms are undone and taken again. The span
    // returned is result_, which the next call overwrites.
    const int count = static_cast<int>(result_.size());
    if (logarithmic_)
        ExpFloats(result_.data(), count);
    Deharmonize(result_, deharmonize, scratch_);
    LogFloats(result_.data(), count, std::numeric_limits<float>::min());
    return result_;
}

void YSpectralInput::GetSpectrum(std::span<float> points, Kind kind, double deharmonize) {
    const YMutexLocker locker(engine_.GetLock());
    const auto slot = static_cast<std::size_t>(kind);
    std::ranges::fill(points, 0.0f);
    if (!IsReady() || !levels_[0].combiners.at(slot) || std::ssize(points) < engine_.GetPointCount())
        return;
    // Mapping and cross-fading work on logarithms, so only the points need an exponential, not every bin.
    if (levelCount_ == 1)
        engine_.mapping_.Map(GetLogarithms(*levels_[0].combiners[slot], deharmonize), points);
    else
        for (int level = 0; level < levelCount_; ++level)
            engine_.AddLevel(level, GetLogarithms(*levels_[level].combiners[slot], deharmonize), points);
    // Stops at the engine's count: points beyond it hold 0, which the exponential would turn into
    // 1.
    ExpFloats(points.data(), engine_.GetPointCount());
}
