/*
 * Turns settings into one cycle of samples, and a cycle into harmonics. Normal mode mixes the
 * sources, applies the operations and smooths the result; Harmonics mode fills a spectrum and
 * transforms it back. Both end in wave_, which is scaled and then copied to the table. The steps
 * work in place on wave_, with scratch_ for curves and second operands and before_ for a copy to
 * read from. As these buffers are shared, a builder can serve just one call at a time.
 */
#include "dsp/generator/YWaveBuilder.h"

#include "base/containers/YArrayAlgorithms.h"
#include "dsp/kernels/FloatKernels.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

namespace {

constexpr double Last = YWaveTable::Size - 1;
constexpr double Turn = 2 * std::numbers::pi;

/// In samples. Beyond the first, the FFT is the faster way to convolve.
constexpr int WidestDirectRadius = 30, WidestRadius = 256;

bool IsSet(double amount) {
    return std::abs(amount) >= 1e-50;
}

bool IsOn(double depth) {
    return depth >= 0.00001;
}

bool IsFull(double depth) {
    return depth >= 0.99999;
}

} // namespace

YWaveBuilder::YWaveBuilder()
    : wave_{}, scratch_{}, computer_(YEnvelope{.points = std::vector<YEnvelopePoint>(64)}), kernel_(WidestRadius),
      fft_(YWaveTable::Size) {
    kernel_.SetRadius(WidestDirectRadius);
    kernel_.ConvolveCircular(wave_.data(), wave_.data(), YWaveTable::Size);
}

void YWaveBuilder::Build(const YSignalGeneratorSettings& settings, YWaveTable& table) {
    const bool normal = settings.mode == YSignalGeneratorSettings::Mode::Normal;
    if (normal) {
        MixSources(settings);
        ApplyOperations(settings.operations);
        // A smoothness of 0.1 gives a radius of 25.6 samples, and 1 gives 256.
        if (settings.smoothness >= 1e-50)
            Smooth(std::min(settings.smoothness, 1.0) * WidestRadius);
    } else {
        SumHarmonics(settings.harmonics);
    }

    // Brings the peak to 1, but amplifies at most tenfold: a peak of 0.05 ends at 0.5.
    ScaleFloatsInPlace(wave_.data(), YWaveTable::Size,
                       1 / std::max(GetMaxAbsFloat(wave_.data(), YWaveTable::Size), 0.1f));
    // Follows the scaling, because the samples are the curve's input and now lie within -1..1. Its
    // output is not scaled again.
    if (normal && settings.operations.amplitudeTransformEnable) {
        computer_.Compute(settings.operations.amplitudeTransform);
        for (float& sample : wave_)
            sample = static_cast<float>(computer_.ValueAt(sample));
    }
    table.SetSamples(wave_);
}

void YWaveBuilder::MixSources(const YSignalGeneratorSettings& settings) {
    const double drawn = settings.envelopeDepth, stepped = settings.steps.depth;
    const double sampled = settings.hasCustomSample ? settings.customSampleDepth : 0;

    const auto [index, fraction] = SplitShapeIndex(settings.shape);
    WeightedSumFloats(wave_.data(), YWaveShapes::GetShape(index).data(), static_cast<float>(1 - fraction),
                      YWaveShapes::GetShape(index + 1).data(), static_cast<float>(fraction), YWaveTable::Size);
    if (IsOn(drawn)) {
        RenderCurve(settings.envelope, 1.0 / YWaveTable::Size);
        Crossfade(scratch_, drawn);
    }
    if (IsOn(stepped)) {
        // The steps carry their depth already. The crossfade applies it again, except over the drawn shape alone.
        settings.steps.Render(scratch_, stepped);
        // At depth 0.5 a flat step of level 1 is rendered as 0.5. This branch adds it whole, while
        // the crossfade would halve it to 0.25.
        if (IsFull(drawn) && !IsFull(stepped) && !IsOn(sampled))
            WeightedSumFloats(wave_.data(), wave_.data(), static_cast<float>(1 - stepped), scratch_.data(), 1,
                              YWaveTable::Size);
        else
            Crossfade(scratch_, stepped);
    }
    if (IsOn(sampled))
        Crossfade(settings.customSample, sampled);
}

// Fades what is there by the rest of the share, so later sources cover earlier ones. A full depth
// leaves nothing of them.
void YWaveBuilder::Crossfade(const YWaveTable::Cycle& source, double depth) {
    const float share = IsFull(depth) ? 1 : static_cast<float>(depth);
    WeightedSumFloats(wave_.data(), wave_.data(), 1 - share, source.data(), share, YWaveTable::Size);
}

void YWaveBuilder::RenderCurve(const YEnvelope& curve, double step) {
    computer_.Compute(curve);
    computer_.Render(scratch_, 0, step);
}

/// Each sample is read from the position, in samples, that the function gives for its index.
template <class Function>
void YWaveBuilder::Warp(Function getPosition) {
    // Reads come from a copy, since a position may lie in the part of wave_ that is already
    // overwritten.
    before_.SetSamples(wave_);
    for (int i = 0; i < YWaveTable::Size; ++i)
        wave_[i] = before_.Lookup(getPosition(i) * (1.0 / YWaveTable::Size));
}

void YWaveBuilder::ApplyOperations(const YWaveOperations& operations) {
    if (IsSet(operations.phase))
        Rotate(operations.phase);
    if (IsSet(operations.skew)) {
        // A skew of 1 gives a slope of 3 at both ends, and -1 gives a third. The ends stay in
        // place while the samples between them shift.
        const double slope = std::pow(3, operations.skew);
        YEnvelopeSegment::Cubic({0, 0}, slope, {Last, Last}, slope).Fill<float>(scratch_, 0, 1);
        Warp([this](int i) { return scratch_[i]; });
    }
    if (IsSet(operations.fullSkew)) {
        // At about 0.3 the power is 2, so the middle of the cycle reads from a quarter of the way
        // in. A negative value mirrors this, and the middle reads from three quarters.
        const auto bend = [power = std::pow(10, std::abs(operations.fullSkew))](double position) {
            return Last * std::pow(position / Last, power);
        };
        Warp([&](int i) { return operations.fullSkew > 0 ? bend(i) : Last - bend(Last - i); });
    }
    if (IsSet(operations.halve))
        Halve(operations.halve);
    if (std::ranges::any_of(operations.harmonicLevels, IsSet))
        AddHarmonics(operations);
    if (operations.transformEnable) {
        // Stepping by 1 / Last puts the last sample at the curve's end, x = 1. The curve's value
        // is a phase in cycles, hence the factor Size below.
        RenderCurve(operations.transform, 1 / Last);
        Warp([this](int i) { return scratch_[i] * YWaveTable::Size; });
    }
}

void YWaveBuilder::Rotate(double cycles) {
    // Rounds to whole samples. The mask, which needs Size to be a power of two, wraps negative
    // delays: -0.25 cycles becomes three quarters of a cycle.
    const auto delay = static_cast<int>(std::floor(cycles * YWaveTable::Size + 0.5)) & (YWaveTable::Size - 1);
    std::rotate(wave_.begin(), wave_.end() - delay, wave_.end());
}

void YWaveBuilder::Halve(double amount) {
    constexpr int Half = YWaveTable::Size / 2;
    // An amount of 0 keeps the halves equal. At 1 the second is squeezed to two samples and at -1
    // the first is, so neither vanishes.
    const int firstLength = Half + static_cast<int>(std::clamp(amount, -1.0, 1.0) * (Half - 2));
    // The second half is saved first, because a longer first half grows over it.
    CopyFloats(scratch_.data(), &wave_[Half], Half);
    StretchArrayLinear(scratch_, Half, YWaveTable::Size - firstLength);
    StretchArrayLinear(wave_, Half, firstLength);
    CopyFloats(&wave_[firstLength], scratch_.data(), YWaveTable::Size - firstLength);
}

void YWaveBuilder::AddHarmonics(const YWaveOperations& operations) {
    before_.SetSamples(wave_);
    for (int i = 0; i < YWaveOperations::HarmonicCount; ++i) {
        if (!IsSet(operations.harmonicLevels[i]))
            continue;
        // Index 0 is the second harmonic: it moves two samples on for each one written, and so
        // plays the cycle twice. Reading from before_ keeps harmonics already added from being
        // multiplied again.
        before_.Render(scratch_, operations.harmonicPhases[i], (i + 2.0) / YWaveTable::Size);
        MultiplyAddFloatByScalar(wave_.data(), scratch_.data(), YWaveTable::Size,
                                 static_cast<float>(operations.harmonicLevels[i]));
    }
}

void YWaveBuilder::Smooth(double radius) {
    // The kernel would keep the taps of an earlier radius that rounds up to the same length.
    kernel_.SetRadius(0);
    kernel_.SetRadius(radius);
    const int reach = kernel_.GetRadius();
    if (reach <= WidestDirectRadius) {
        kernel_.ConvolveCircular(wave_.data(), wave_.data(), YWaveTable::Size);
        return;
    }

    // The cycle is one FFT long, so the FFT's own wrap-around is the one that is wanted, and nothing needs padding.
    scratch_.fill(0);
    // Centres the kernel on index 0, with the left taps wrapped to the end (-1 becomes Size - 1),
    // so that smoothing does not shift the cycle.
    for (int i = -reach; i <= reach; ++i)
        scratch_[i & (YWaveTable::Size - 1)] = kernel_.GetTaps()[reach + i];
    fft_.Forward(scratch_.data());
    fft_.Forward(wave_.data());
    fft_.MultiplySpectra(wave_.data(), scratch_.data());
    fft_.Inverse(wave_.data());
}

void YWaveBuilder::SumHarmonics(const YHarmonics& harmonics) {
    wave_.fill(0);
    for (int i = 0; i < std::min(harmonics.count, YHarmonics::MaxCount); ++i) {
        // Magnitudes are stored as square roots, so 0.5 means an amplitude of 0.25. Analyze takes
        // the root to match.
        const double amplitude = harmonics.magnitudes[i] * harmonics.magnitudes[i];
        // The quarter turn makes phase 0 a sine rather than a cosine.
        const std::complex bin = std::polar(amplitude * YWaveTable::Size / 2, (harmonics.phases[i] - 0.25) * Turn);
        // Harmonic i + 1 lies at 2 * i + 2. The first pair stays 0, so the cycle has no constant
        // offset.
        wave_[2 * i + 2] = static_cast<float>(bin.real());
        wave_[2 * i + 3] = static_cast<float>(bin.imag());
    }
    fft_.Inverse(wave_.data());
}

void YWaveBuilder::Analyze(std::span<const float, YWaveTable::Size> cycle, YHarmonics& harmonics) {
    // Copied before anything is written to the harmonics or transformed, so the caller's cycle
    // stays intact.
    std::ranges::copy(cycle, wave_.begin());
    fft_.Forward(wave_.data());
    AddScalarInPlace(wave_.data(), YWaveTable::Size, kDenormalGuard);
    const auto getBin = [this](int i) { return std::complex<double>(wave_[2 * i + 2], wave_[2 * i + 3]); };

    for (int i = 0; i < YHarmonics::MaxCount; ++i)
        harmonics.magnitudes[i] = static_cast<float>(std::sqrt(std::abs(getBin(i))));
    const auto [lowest, highest] = GetMinMaxFloat(harmonics.magnitudes.data(), YHarmonics::MaxCount);

    for (int i = 0; i < YHarmonics::MaxCount; ++i) {
        float& magnitude = harmonics.magnitudes[i];
        // Stretches the magnitudes to 0..1: 0.2, 0.6 and 1 become 0, 0.5 and 1. When they are all
        // alike, the division by zero is skipped.
        if (highest - lowest >= 1e-20f)
            magnitude = (magnitude - lowest) / (highest - lowest);
        // Undoes the quarter turn of SumHarmonics. The added whole turn keeps fmod's input
        // positive: a sine's -0.25 becomes 1, and so phase 0.
        const double phase = std::fmod(std::arg(getBin(i)) / Turn + 1.25, 1);
        // A nearly silent harmonic has no meaningful phase, and one just below 1 is 0 with a
        // rounding error.
        harmonics.phases[i] = magnitude > 0.001f && phase < 0.99999 ? static_cast<float>(phase) : 0;
    }
}
