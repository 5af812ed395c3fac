#pragma once

#include <span>
#include <vector>

/// Display points spaced evenly in log frequency, and where each lies among the bins of an FFT.
class YDisplayBins {
public:
    /// The points are the centres of `count` equal intervals from `lowest` to `highest` Hz.
    void SetUp(int fftSize, double sampleRate, double lowest, double highest, int count);

    std::span<const float> GetFrequencies() const { return frequencies_; }

    /// From the logarithms of fftSize / 2 magnitudes to those of the points. Where points are denser than bins they
    /// are interpolated on a parabola through three bins, so that a tone shows at its level between two bins too;
    /// elsewhere each takes the largest bin since the point before, so that no peak is lost.
    void Map(std::span<const float> bins, std::span<float> points) const;

private:
    struct Layout {
        int fftSize = 0;
        double sampleRate = 0, lowest = 0, highest = 0;
        int count = 0;

        bool operator==(const Layout&) const = default;
    };

    Layout layout_;
    std::vector<float> frequencies_, positions_;
};
