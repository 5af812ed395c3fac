#pragma once

#include "dsp/kernels/Denormals.h"

#include <array>
#include <cmath>
#include <span>

/// Up to six sections y[n] = x[n] - x[n-1] + pole * y[n-1] in series, on one channel. The pole does not follow the
/// sample rate. Real-time safe.
class YDCBlockerCascade {
public:
    static constexpr int kMaxSections = 6;

    /// The quality is 0..1; the higher, the lower the cut-off.
    void Process(std::span<float> samples, int sectionCount, double quality) {
        const double pole = 0.995 + 0.004 * quality;
        const auto sections = std::span(sections_).first(sectionCount);
        for (float& sample : samples) {
            double value = sample;
            for (auto& [input, output] : sections) {
                output = (value - input + kDenormalGuard) + pole * output;
                input = value;
                value = output;
            }
            sample = float(value);
        }
        if (!std::isfinite(sections.back().output))
            sections_ = {};
    }

private:
    struct Section {
        double input = 0, output = 0;
    };

    std::array<Section, kMaxSections> sections_;
};
