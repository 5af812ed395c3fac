/*
 * Makes up the magnitudes and phases of an additive waveform from a few settings and a seed,
 * shapes them, and stores them. Synthesize blends fresh harmonics into the present ones, scales
 * the loudest to 1 and then post-processes, all in the same arrays. One generator, started from
 * the seed, serves both the harmonics and the noise, so the order of its draws decides what a
 * stored seed sounds like. Randomize changes the settings only; Synthesize has to follow before
 * the harmonics reflect them.
 */
#include "dsp/generator/YHarmonics.h"

#include "base/YRandom.h"
#include "base/xml/YStoreContext.h"
#include "dsp/generator/YStoredFloats.h"
#include "dsp/kernels/FloatKernels.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace {

using Values = YHarmonics::Values;
constexpr int MaxCount = YHarmonics::MaxCount;

/// A 64-bit linear congruential generator. Stored seeds rely on its exact sequence.
class SeededRandom {
public:
    // Both functions count on unsigned overflow wrapping round at 64 bits.
    static uint64_t Scramble(uint64_t seed) { return (seed + 1) * (seed * 0xABCDEF12); }
    static uint64_t Advance(uint64_t state) { return state * 214013 + 2531011; }

    explicit SeededRandom(uint64_t seed) : state_(Scramble(seed)) {}

    /// 0..1.
    double Next() {
        state_ = Advance(state_);
        return static_cast<double>(state_) * 0x1p-64;
    }

private:
    uint64_t state_;
};

/// How well a harmonic fits the fundamental, 0..1: by its interval, less what it is out of tune.
double GetConsonance(int number) {
    // One entry for each semitone within an octave. Harmonic 3 lies 19.02 semitones up, so it
    // takes entry 7 and gets nearly the full 0.8. Harmonic 7 lies at 33.69, takes entry 10 with
    // 0.45, and loses 0.39 for being out of tune.
    constexpr double Intervals[] = {1.0, 0.1, 0.6, 0.3, 0.3, 0.5, 0.15, 0.8, 0.15, 0.4, 0.45, 0.2};
    const double semitones = 12 * std::log2(number), nearest = std::round(semitones);
    const double detuning = 2 * (semitones - nearest);
    return std::max(0.0, Intervals[static_cast<int>(nearest) % 12] - detuning * detuning);
}

double WeighConsonance(double consonance, double harmonicity) {
    const double liking = harmonicity >= 0 ? consonance : 1 - consonance, strength = std::abs(harmonicity);
    // A harmonicity of 0 weighs all harmonics by 1, and 0.5 by the consonance itself, where both
    // branches meet. At 1 the exponent is 5, which takes 0.8 down to 0.33.
    return strength >= 0.5 ? std::pow(liking, (strength - 0.5) * 8 + 1) : std::lerp(1.0, liking, 2 * strength);
}

void BlendInMadeUpHarmonics(YHarmonics& h, double weight, SeededRandom& random) {
    const auto blend = [weight](float& value, double fresh) {
        value = static_cast<float>((1 - weight) * value + weight * fresh);
    };
    // The gate is drawn between low and high and then clamped, so the part of the range below 0 is
    // the chance of silence. A fullness of 0.5 gives about -0.98 to 1.2, which silences some 45
    // percent; a fullness of 1 gives 0 to 1 and silences practically none.
    const double sparseness = std::pow(1 - h.fullness, 10), low = -1000 * sparseness, high = 200 * sparseness + 1;

    blend(h.magnitudes[0], std::lerp(h.fundamentalMinimum, 1.0, random.Next()));
    blend(h.phases[0], 0);
    for (int i = 1; i < MaxCount; ++i) {
        // Every harmonic draws its phase and then its gate, even if it ends up silent. Skipping or
        // swapping a draw would change all harmonics after it for the same seed.
        blend(h.phases[i], random.Next());
        const double gate = std::clamp(std::lerp(low, high, random.Next()), 0.0, 1.0);
        const double height = static_cast<double>(i) / MaxCount;
        // A slope of 0 makes the exponent 0 and the tilt 1 throughout. At -0.5 the exponent is
        // 2.5, and a harmonic halfway up is weighed by 0.18.
        const double tilt = std::pow(h.slope >= 0 ? height : 1 - height, 10 * h.slope * h.slope);
        blend(h.magnitudes[i], tilt * gate * WeighConsonance(GetConsonance(i + 1), h.harmonicity));
    }
}

template <class Function>
void Map(std::span<float> values, Function function) {
    for (float& value : values)
        value = static_cast<float>(function(static_cast<double>(value)));
}

/// Each harmonic feeds its octaves. The high ones go first, so that what was added is not passed on.
void FeedOctaves(Values& magnitudes, double amount) {
    // Harmonics above half the maximum have no octave within the array.
    for (int number = MaxCount / 2; number >= 1; --number) {
        double share = magnitudes[number - 1];
        for (int octave = 2 * number; octave <= MaxCount && share >= 1e-5; octave *= 2) {
            // With an amount of 0.5, a fundamental of 1 adds 0.5 to harmonic 2, 0.25 to harmonic 4
            // and 0.125 to harmonic 8.
            share *= amount;
            magnitudes[octave - 1] += static_cast<float>(share);
        }
    }
}

void PostProcess(YHarmonics& h, SeededRandom& random) {
    constexpr double Off = 1e-5;
    // The exponent runs from 1/4 to 4. Magnitudes of 0 and 1 stay put, and those between are
    // raised or lowered.
    if (std::abs(h.sharpen) >= 1e-50)
        Map(h.magnitudes, [power = std::pow(4, h.sharpen)](double m) { return std::pow(m, power); });
    if (h.noise > Off) {
        // The fundamental gets no noise. These draws come after those for the harmonics, so
        // turning noise on leaves the made-up harmonics as they were.
        Map(std::span(h.magnitudes).subspan(1),
            [&](double m) { return std::clamp(m + h.noise * (2 * random.Next() - 1), 0.0, 1.0); });
    }
    // The steep part meets the unchanged one without a step: with clean at 0.2, all up to 0.18
    // vanishes, 0.19 becomes 0.1, and 0.2 stays.
    if (h.clean > Off)
        Map(h.magnitudes, [&](double m) { return m < h.clean ? std::max(0.0, 10 * (m - 0.9 * h.clean)) : m; });
    if (h.compress > Off) {
        // Two straight lines meet where the input knee becomes 1 - knee, and 1 stays 1. The factor
        // 0.499 keeps the knee at 0.001 or more, so the gain stays finite.
        const double knee = 0.5 - 0.499 * h.compress, gain = (1 - knee) / knee;
        Map(h.magnitudes, [&](double m) { return m < knee ? m * gain : 1 - knee + (m - knee) / gain; });
    }
    if (h.harmonize > Off)
        FeedOctaves(h.magnitudes, h.harmonize);
    // Feeding octaves can lift a magnitude above 1.
    ClampFloats(h.magnitudes.data(), MaxCount, 0, 1);
}

} // namespace

void YHarmonics::Reset() {
    *this = {.sampleFilePath = sampleFilePath};
    NewSeed();
}

void YHarmonics::NewSeed() {
    using namespace std::chrono;
    // The clock is read once, on the first call; later seeds follow from the one before.
    static std::atomic<uint64_t> shared = SeededRandom::Scramble(
        static_cast<uint64_t>(duration_cast<microseconds>(system_clock::now().time_since_epoch()).count()));
    shared = seed = SeededRandom::Advance(shared);
}

void YHarmonics::Randomize(double amount) {
    YRandom& random = YRandom::GetGlobal();
    if (amount < 1) {
        const auto drift = [&](double& value, double low) {
            value = std::clamp(value + amount * (random.Next() - 16383) / 16384, low, 1.0);
        };
        drift(harmonicity, -1);
        drift(slope, -1);
        drift(fullness, 0);
        drift(fundamentalMinimum, 0);
        drift(sharpen, -1);
        for (double* value : {&noise, &clean, &compress, &harmonize, &sampleRatio})
            drift(*value, 0);
        // The seed stays, so a drift varies the present waveform instead of replacing it.
        return;
    }

    const auto halfTheTime = [&] { return random.NextUnit() <= 0.5 ? random.NextUnit() : 0; };
    // The root favours high values, so three draws in four are consonant. The square below favours
    // low ones, and about 71 percent of the slopes are negative.
    harmonicity = 2 * std::sqrt(random.NextUnit()) - 1;
    slope = 2 * std::pow(random.NextUnit(), 2) - 1;
    fullness = random.NextUnit();
    fundamentalMinimum = std::sqrt(random.NextUnit());
    NewSeed();
    sharpen = 2 * halfTheTime() - 1;
    for (double* value : {&noise, &clean, &compress, &harmonize, &sampleRatio})
        *value = halfTheTime();
}

void YHarmonics::Synthesize(double weight) {
    SeededRandom random(seed);
    if (std::abs(weight) >= 1e-50)
        BlendInMadeUpHarmonics(*this, weight, random);
    // The thresholds in PostProcess are absolute, so the level has to be settled first. Silence is
    // left alone, as there is nothing to divide by.
    const double peak = GetMaxFloat(magnitudes.data(), MaxCount);
    if (peak > 1e-10)
        Map(magnitudes, [peak](double m) { return m / peak; });
    PostProcess(*this, random);
}

void YHarmonics::Serialize(YStoreContext& context) {
    // The count comes first because it sets how many values the spans below cover. Harmonics
    // beyond it are not stored.
    context.StoreClamped("Count", count, 1, MaxCount);
    const int used = std::clamp(count, 1, MaxCount);
    const std::span<float> usedMagnitudes = std::span(magnitudes).first(used),
                           usedPhases = std::span(phases).first(used);
    if (auto storedMagnitudes = context.Child("Magnitudes")) {
        SerializeBinaryFloats(*storedMagnitudes, usedMagnitudes, 0, 1);
        if (auto storedPhases = context.Child("Phases"))
            SerializeBinaryFloats(*storedPhases, usedPhases, 0, 1);
    } else {
        // Older documents have an attribute for each value.
        context.SerializeFloatList(usedMagnitudes, "X");
        context.SerializeFloatList(usedPhases, "Y");
        // The attribute list takes no range, unlike the binary form, so its values are limited
        // here.
        ClampFloats(magnitudes.data(), used, 0, 1);
        ClampFloats(phases.data(), used, 0, 1);
    }

    context.StoreClamped("Harmonicity", harmonicity, -1.0, 1.0);
    context.StoreClamped("Slope", slope, -1.0, 1.0);
    context.StoreClamped("Fullness", fullness, 0.0, 1.0);
    context.StoreClamped("FundamentalMinimum", fundamentalMinimum, 0.0, 1.0);
    context.Store("Seed", seed);
    context.StoreClamped("SampleRatio", sampleRatio, 0.0, 1.0);
    context.StoreClamped("SamplePosition", samplePosition, 0.0, 1.0);
    context.Store("SampleFilePath", sampleFilePath);
    context.StoreClamped("PostProcess.Sharpen", sharpen, 0.0, -1.0, 1.0);
    context.StoreClamped("PostProcess.Noise", noise, 0.0, 0.0, 1.0);
    context.StoreClamped("PostProcess.Clean", clean, 0.0, 0.0, 1.0);
    context.StoreClamped("PostProcess.Compress", compress, 0.0, 0.0, 1.0);
    context.StoreClamped("PostProcess.Harmonize", harmonize, 0.0, 0.0, 1.0);
}
