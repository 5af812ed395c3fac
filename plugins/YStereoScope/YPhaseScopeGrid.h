#pragma once

#include "base/threads/YLock.h"
#include "dsp/kernels/YRelaxed.h"
#include "dsp/loudness/YAudioBlockProcessor.h"

#include <optional>

/// The ellipse that fits a phase scope's cloud, in cells from the top left.
struct YPhaseScopeEllipse {
    double centreX, centreY;
    /// Of the main axis, from the right towards the bottom: 0..pi.
    double angle;
    /// Along that axis and across it. They show the cloud's proportions, not its size.
    double mainRadius, crossRadius;
};

/// The density picture of a phase scope. Each frame that is fed hits the cell at R - L to the right of the centre and
/// L + R above it, so that mono is a vertical line. The zoom follows the level. Feeding is real-time safe.
class YPhaseScopeGrid final : public YAudioBlockProcessor {
public:
    static constexpr int kSize = 257, kCentre = kSize / 2, kBlockLength = 2048;

    /// Row by row from the top, each cell 0..1.
    using Cells = std::vector<float>;

    YPhaseScopeGrid() { PrepareBlocks(2, 1, kBlockLength, 0); }

    /// For any thread; it holds the audio thread up for no longer than the copy.
    void CopyCells(Cells& copy) const;
    /// Nothing when every cell is faint.
    static std::optional<YPhaseScopeEllipse> FitEllipse(const Cells& cells);

    /// 0..1: how slowly cells fill, and how slowly they fade. For any thread.
    YRelaxed<double> attack = 0.5, release = 0.5;

private:
    void OnNewSamples(const Block& block, int first, int count) override;
    void OnBlockComplete(const Block& block) override;
    float UpdateZoom(const float* sums, const float* differences);

    mutable YLock lock_;
    Cells cells_ = Cells(kSize * kSize);
    float recentPeak_ = 0;
};
