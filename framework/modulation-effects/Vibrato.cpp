#include "modulation-effects/Vibrato.h"

#include "dsp/kernels/FloatKernels.h"
#include "dsp/kernels/Lanes.h"
#include "dsp/spectrum/YSignalWindow.h"

#include <bit>
#include <cmath>
#include <numbers>

using namespace YLanes;

namespace YAudioFilters {
namespace {

/// The sinc reaches this many samples to either side. Its taps are padded, on the older side, to whole quads.
constexpr int kSincReach = 18, kWidestRead = 40, kSincCentre = kWidestRead - 1 - kSincReach;

/// The denormal guard never decays, and feedback piles it up.
constexpr float kSilence = 1000 * kDenormalGuard;

/// The taps of the sinc for evenly spaced instants between two samples.
struct SincTable {
    static constexpr int kSteps = 128;

    /// Kaiser-windowed, with its cut-off as a share of half the sample rate.
    static double Kernel(double distance) {
        constexpr double kCutOff = 0.8314723729548406, kBeta = 10.02, kHalfWidth = 19.18;
        const double x = distance / kHalfWidth, angle = std::numbers::pi * distance;
        const double window = BesselI0(kBeta * std::sqrt(1 - x * x)) / BesselI0(kBeta);
        return window * (angle == 0 ? kCutOff : std::sin(kCutOff * angle) / angle);
    }

    SincTable() {
        for (int step = 0; step < kSteps + 2; ++step)
            for (int k = -kSincReach; k <= kSincReach; ++k)
                rows[step][kSincCentre + k] = float(Kernel(k - double(step) / kSteps));
    }

    float rows[kSteps + 2][kWidestRead]{};
};

const SincTable& GetSincTable() {
    static const SincTable table;
    return table;
}

// A reader gives the signal `delay` samples before the place `now` of a ring, or before four places in a row.

struct CubicReader {
    const float* ring;
    int mask;

    /// The spline is the same backwards in time: `t` runs from y0 to the older y1.
    template <class T>
    static T Interpolate(T y2, T y1, T y0, T newer, T t) {
        const T c1 = 0.5f * (y1 - newer), c2 = newer - 2.5f * y0 + 2.f * y1 - 0.5f * y2;
        const T c3 = 0.5f * (y2 - newer) + 1.5f * (y0 - y1);
        return y0 + t * (c1 + t * (c2 + t * c3));
    }

    const float* Locate(int now, int wholeDelay) const { return ring + ((now - wholeDelay - 2) & mask); }

    float operator()(int now, float delay) const {
        const int whole = int(delay);
        const float* y = Locate(now, whole);
        return Interpolate(y[0], y[1], y[2], y[3], delay - float(whole));
    }

    Quad operator()(int now, const float* delays) const {
        const auto load = [&](int i) -> __m128 { return Load(Locate(now + i, int(delays[i]))); };
        __m128 y2 = load(0), y1 = load(1), y0 = load(2), newer = load(3);
        _MM_TRANSPOSE4_PS(y2, y1, y0, newer);
        const Quad delay = Load(delays);
        return Interpolate<Quad>(y2, y1, y0, newer, delay - _mm_cvtepi32_ps(_mm_cvttps_epi32(delay)));
    }
};

struct SincReader {
    const float* ring;
    int mask;
    const SincTable& table;

    float operator()(int now, float delay) const {
        const int whole = int(delay) + (float(int(delay)) < delay);
        const float place = (float(whole) - delay) * SincTable::kSteps;
        const int step = int(place);
        const float* samples = ring + ((now - whole - kSincCentre) & mask);
        Quad early{}, late{};
        for (int k = 0; k < kWidestRead; k += 4) {
            early += Load(samples + k) * Load(table.rows[step] + k);
            late += Load(samples + k) * Load(table.rows[step + 1] + k);
        }
        const Quad sum = early + (place - float(step)) * (late - early);
        return (sum[0] + sum[2]) + (sum[1] + sum[3]);
    }

    Quad operator()(int now, const float* delays) const {
        const auto read = [&](int i) { return (*this)(now + i, delays[i]); };
        return Quad{read(0), read(1), read(2), read(3)};
    }
};

} // namespace

void Vibrato::Prepare(int longestDelay, Interpolation interpolation) {
    const unsigned size = std::bit_ceil(unsigned(longestDelay + kWidestRead + YChunk::kLongest));
    ring_.assign(size + kWidestRead, 0);
    mask_ = int(size - 1);
    position_ = 0;
    interpolation_ = interpolation;
    // Its first use computes the table, which is no work for the audio thread.
    if (interpolation == Interpolation::Sinc)
        GetSincTable();
}

void Vibrato::Process(const float* input, const float* delays, float* output, int count, YChunkRamp feedback) {
    if (interpolation_ == Interpolation::Sinc)
        Run(SincReader{ring_.data(), mask_, GetSincTable()}, input, delays, output, count, feedback);
    else
        Run(CubicReader{ring_.data(), mask_}, input, delays, output, count, feedback);
}

template <class Reader>
void Vibrato::Run(Reader read, const float* input, const float* delays, float* output, int count, YChunkRamp feedback) {
    const int start = position_, mask = mask_;
    if (feedback.IsZero()) {
        // No read depends on an earlier one, so they can go four at a time.
        Write(input, count);
        int i = 0;
        for (; i + 4 <= count; i += 4)
            Store(output + i, read(start + i, delays + i));
        for (; i < count; ++i)
            output[i] = read(start + i, delays[i]);
    } else {
        float* ring = ring_.data();
        for (int i = 0; i < count; ++i) {
            const int now = (start + i) & mask;
            const float delayed = read(now, delays[i]);
            ring[now] = input[i] + feedback[i] * delayed;
            if (now < kWidestRead)
                ring[mask + 1 + now] = ring[now];
            output[i] = delayed;
        }
    }
    position_ = (start + count) & mask;
}

void Vibrato::Write(const float* input, int count) {
    const int size = mask_ + 1, run = std::min(count, size - position_);
    CopyFloats(&ring_[position_], input, run);
    CopyFloats(&ring_[0], input + run, count - run);
    CopyFloats(&ring_[size], &ring_[0], kWidestRead);
}

bool Vibrato::IsSilent() const {
    return GetMaxAbsFloat(ring_.data(), int(ring_.size())) < kSilence;
}

} // namespace YAudioFilters
