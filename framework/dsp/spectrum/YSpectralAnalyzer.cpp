/*
 * Turns a block of samples into magnitudes, and bins into display points. Initialize derives the
 * decimation, window and mappings from one setup; Analyze then windows, transforms and normalises
 * a frame into a buffer that the next call reuses. For super-resolution, AddLevel maps the bins of
 * one level to its stretch of the display and adds them with weights that fade into the
 * neighbouring levels.
 */
#include "dsp/spectrum/YSpectralAnalyzer.h"

#include "dsp/kernels/ComplexKernels.h"
#include "dsp/kernels/FloatKernels.h"
#include "dsp/spectrum/SpectrumEmphasis.h"
#include "dsp/spectrum/YSpectrumCombiner.h"

#include <algorithm>
#include <bit>

namespace {

constexpr double kHighestPlainRate = 100000, kLowestDecimatedRate = 50000, kDecimationCutoff = 24900;
constexpr int kAntiAliasSections = 4;
constexpr double kShortestWindowSeconds = 0.02;
constexpr double kKaiserAttenuation = 90;

} // namespace

YSpectralAnalyzer::YSpectralAnalyzer(int pointCount) : pointCount_(pointCount), levelPoints_(pointCount) {
    window_.SetKaiserAttenuation(kKaiserAttenuation);
    // A cutoff of 1 at a rate of 4 is half of Nyquist. Only the ratio counts, so one design serves
    // whatever the rate.
    halfBandFilter_.SetupLowPass(1, 4, kAntiAliasSections);
}

bool YSpectralAnalyzer::Initialize(const Setup& setup) {
    const YMutexLocker locker(lock_);
    // Compared before setup_ and the FFT are updated. A size that is not a power of two would
    // never match the rounded one, and so would report a change on each call.
    const bool changed = setup.hostRate != setup_.hostRate || setup.fftSize != GetFFTSize();
    generation_ += changed;
    setup_ = setup;
    fft_.SetSize(setup.fftSize);
    frame_.resize(GetFFTSize());
    magnitudes_.resize(GetFFTSize() / 2);
    // The order matters: the window and the mappings use the analysis rate, which depends on
    // decimation_.
    SetUpDecimation();
    SetUpWindow();
    SetUpMappings();
    return changed;
}

void YSpectralAnalyzer::SetUpDecimation() {
    decimation_ = 1;
    if (setup_.hostRate <= kHighestPlainRate)
        return;
    // Keeps the analysis rate from 50 up to 100 kHz: 192000 / 50000 is 3.84, cut to 3 and rounded
    // down to 2, which leaves 96 kHz. The cutoff is just below half of the lowest such rate.
    decimation_ = static_cast<int>(std::bit_floor(static_cast<unsigned>(setup_.hostRate / kLowestDecimatedRate)));
    decimationFilter_.SetupLowPass(kDecimationCutoff, setup_.hostRate, kAntiAliasSections);
}

void YSpectralAnalyzer::SetUpWindow() {
    const int size = GetFFTSize();
    const int shortest = std::min(size, std::max(static_cast<int>(kShortestWindowSeconds * GetAnalysisRate()), 4));
    const double slack = 1 - std::clamp(setup_.timeResolution, 0.0, 1.0);
    // Squaring makes the length fall quickly at first. With 4096 points at 44100 Hz the shortest
    // window is 882 samples, and a time resolution of 0.5 gives 882 + 3214 * 0.25, or 1685.
    const int length = shortest + static_cast<int>((size - shortest) * slack * slack);
    if (length != window_.GetLength() || setup_.windowType != window_.GetType())
        window_.Compute(length, setup_.windowType);
}

void YSpectralAnalyzer::SetUpMappings() {
    const double rate = GetAnalysisRate();
    const double highest = std::min(setup_.highestFrequency, static_cast<int>(rate) / 2);
    mapping_.SetUp(GetFFTSize(), rate, kLowestFrequency, std::max(highest, kLowestFrequency), pointCount_);
    const auto frequencies = GetFrequencies();
    for (int level = 0; level < kLevelCount; ++level) {
        const int first = GetEdge(level + 2), last = GetEdge(level);
        levelMappings_[level].SetUp(GetFFTSize(), rate / (1 << level), frequencies[first], frequencies[last],
                                    last - first + 1);
    }
}

std::span<float> YSpectralAnalyzer::Analyze(const float* samples) {
    const int size = GetFFTSize(), length = window_.GetLength();
    float* frame = frame_.data();
    MultiplyFloatVectors(frame, samples, window_.GetValues().data(), length);
    // A shorter window is padded to the FFT size, so the number of bins stays the same.
    ZeroFloats(frame + length, size - length);
    fft_.Forward(frame);
    AddScalarInPlace(frame, size, kDenormalGuard);
    frame[1] = 0; // the Nyquist value, which would count as the imaginary part of DC
    GetComplexMagnitudes(magnitudes_.data(), frame, size / 2);
    // The transform of a windowed sine peaks at half its amplitude times the window's sum, hence
    // 0.5 at full scale.
    ScaleFloatsInPlace(magnitudes_.data(), size / 2, 1 / window_.GetSum());
    EmphasizePeaks(magnitudes_, setup_.peakDetection, setup_.peakThreshold);
    return magnitudes_;
}

int YSpectralAnalyzer::GetEdge(int index) const {
    // Rounded up, so that the last levels reach point 0. With 500 points the edges are 499, 399,
    // 299, 199, 99, and then 0 twice.
    const int pointsPerLevel = (pointCount_ + kLevelCount - 1) / kLevelCount;
    return std::max(pointCount_ - 1 - index * pointsPerLevel, 0);
}

void YSpectralAnalyzer::AddLevel(int level, std::span<const float> bins, std::span<float> points) {
    const int first = GetEdge(level + 2), middle = GetEdge(level + 1), last = GetEdge(level);
    const int count = last - first + 1, rising = middle - first + 1, falling = last - middle + 1;
    float* values = levelPoints_.data();
    levelMappings_[level].Map(bins, levelPoints_);
    // Map marks points without a new bin with kLogOfNothing, so values are bounded before they are
    // weighted and summed.
    ClampFloats(values, count, kLogOfSmallestMagnitude, -kLogOfNothing);
    // The lowest level has no neighbour below to fade into, and level 0 has none above. Elsewhere
    // the rise of one level spans the same points as the fall of the next, with weights i / n and
    // 1 - i / n that add up to 1.
    if (level < kLevelCount - 1)
        RampMultiplyFloat(values, values, rising, 0, 1.0f / static_cast<float>(rising));
    if (level > 0)
        RampMultiplyFloat(values + rising - 1, values + rising - 1, falling, 1, -1.0f / static_cast<float>(falling));
    AddFloatsInPlace(&points[first], values, count);
}
