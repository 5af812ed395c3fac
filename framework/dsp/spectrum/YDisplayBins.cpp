#include "dsp/spectrum/YDisplayBins.h"

#include "dsp/kernels/FloatKernels.h"
#include "dsp/spectrum/YSpectrumCombiner.h"

#include <algorithm>
#include <cmath>

namespace {

/// The most that a Hann window loses between two bins, 1.42 dB, as a natural logarithm of magnitude.
constexpr float kMostScallopLoss = 0.164f;

} // namespace

void YDisplayBins::SetUp(int fftSize, double sampleRate, double lowest, double highest, int count) {
    const Layout layout{fftSize, sampleRate, lowest, highest, count};
    if (layout == layout_)
        return;
    frequencies_.resize(count);
    positions_.resize(count);
    const double first = std::log10(lowest), step = (std::log10(highest) - first) / count;
    const double belowNyquist = std::max((sampleRate - 2) / 2, 0.0);
    for (int i = 0; i < count; ++i) {
        const double frequency = std::pow(10.0, first + (i + 0.5) * step);
        frequencies_[i] = static_cast<float>(frequency);
        positions_[i] = static_cast<float>(std::min(frequency, belowNyquist) * fftSize / sampleRate);
    }
    layout_ = layout;
}

void YDisplayBins::Map(std::span<const float> bins, std::span<float> points) const {
    const int count = layout_.count, lastBin = static_cast<int>(bins.size()) - 1;
    const auto binOf = [&](int point) { return std::min(static_cast<int>(positions_[point]), lastBin); };
    int i = 0;
    for (; i < count && (i == 0 || positions_[i] - 1 <= positions_[i - 1]); ++i) {
        const int bin = binOf(i), nearest = static_cast<int>(positions_[i] + 0.5f);
        const float fraction = positions_[i] - static_cast<float>(bin);
        points[i] = bins[bin] + (bins[std::min(bin + 1, lastBin)] - bins[bin]) * fraction;
        if (nearest < 1 || nearest >= lastBin)
            continue;
        // At a peak, a parabola through the bin and its neighbours: the logarithm of the window's main lobe is close
        // to one, so a tone shows at its level whatever bin it falls between, where a straight line would read it up
        // to 1.4 dB low.
        const float below = bins[nearest - 1], at = bins[nearest], above = bins[nearest + 1];
        if (at < below || at < above)
            continue;
        const float offset = positions_[i] - static_cast<float>(nearest);
        const float value = at + 0.5f * offset * (above - below) + 0.5f * offset * offset * (above - 2 * at + below);
        points[i] = std::clamp(value, points[i], at + kMostScallopLoss);
    }
    for (; i < count && binOf(i) > binOf(i - 1); ++i)
        points[i] = GetMaxFloat(&bins[binOf(i - 1)], binOf(i) - binOf(i - 1));
    FillFloats(points.data() + i, count - i, kLogOfNothing);
}
