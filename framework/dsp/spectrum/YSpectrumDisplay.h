#pragma once

#include "dsp/spectrum/YSpectralAnalyzerAdvanced.h"
#include "dsp/spectrum/YSpectrumPostProcessor.h"

/// The finished curves of an analyzer, for the one thread that draws them: prefiltered, held by the decay, post-
/// processed and normalised, as linear magnitudes. The analyzer runs for as long as its display exists.
class YSpectrumDisplay {
public:
    using Kind = YSpectrumCombiner::Kind;

    explicit YSpectrumDisplay(YSpectralAnalyzerAdvanced& analyzer);
    YSpectrumDisplay(const YSpectrumDisplay&) = delete;
    YSpectrumDisplay& operator=(const YSpectrumDisplay&) = delete;
    ~YSpectrumDisplay();

    /// Once before each drawing. Holds the locks only while it fetches, never while it computes.
    void ComputeGraphs();

    /// Empty for a graph that is not shown. Input 1 is the right channel of the mode LeftAndRight.
    std::span<const float> GetCurve(Kind kind, int input) const { return curves_[GetSlot(kind, input)].shown; }
    std::span<const float> GetComparison() const { return curves_.back().shown; }

    /// Turns a captured spectrum into the heights of one sonogram row, in place, by the settings of the last
    /// ComputeGraphs. Rows are neither smoothed nor normalised.
    void FinishSonogramRow(std::span<float> row);

private:
    struct Curve {
        std::vector<float> shown, held;
    };

    static constexpr int kInputCount = 2;
    static int GetSlot(Kind kind, int input) { return static_cast<int>(kind) * kInputCount + input; }

    void FollowSettings();
    void Fetch(Curve& curve, Kind kind, int input);

    YSpectralAnalyzerAdvanced& analyzer_;
    YSpectrumPostProcessor postProcessor_, sonogramPostProcessor_;
    double deharmonize_ = 0, decay_ = 0, resolution_ = -60;
    bool normalize_ = false;
    /// By kind and input, and last the comparison.
    std::array<Curve, YSpectrumCombiner::kKindCount * kInputCount + 1> curves_;
};
