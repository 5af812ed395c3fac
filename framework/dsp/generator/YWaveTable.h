#pragma once

#include <array>
#include <cstdint>
#include <span>

/// One cycle of a waveform, read by phase with linear interpolation. Phases are in cycles, and wrap in both
/// directions. Reading is real-time safe. It is not band-limited.
class YWaveTable {
public:
    static constexpr int IndexBits = 13;
    static constexpr int Size = 1 << IndexBits;
    using Cycle = std::array<float, Size>;

    /// A phase within its cycle, from 0 up to 1.
    static double Wrap(double cycles);

    std::span<const float, Size> GetSamples() const { return std::span(samples_).first<Size>(); }
    void SetSamples(std::span<const float, Size> cycle, float gain = 1);

    /// Valid for phases within +-2^31.
    float Lookup(double phase) const {
        // The added cycle makes a negative phase positive, so that truncation rounds down.
        const double position = (phase - static_cast<int32_t>(phase) + 1) * Size;
        const int32_t whole = static_cast<int32_t>(position);
        const float* pair = &samples_[whole & (Size - 1)];
        return pair[0] + static_cast<float>(position - whole) * (pair[1] - pair[0]);
    }

    /// Writes the values at phase, phase + step, ... several times faster than Lookup would, and returns the phase of
    /// the next block, wrapped into 0..1.
    double Render(std::span<float> output, double phase, double step) const;
    double Render(std::span<double> output, double phase, double step) const;

private:
    /// The last element repeats the first, so that interpolation never wraps.
    std::array<float, Size + 1> samples_{};
};
