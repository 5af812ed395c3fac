#include "plugins/YStereoScope/YPhaseScopeGrid.h"

#include "dsp/kernels/Denormals.h"
#include "dsp/kernels/Lanes.h"
#include "dsp/kernels/StereoKernels.h"

#include <algorithm>
#include <cmath>

namespace {

using Grid = YPhaseScopeGrid;

bool IsPlottable(float sum, float difference) {
    return std::isfinite(sum) && std::isfinite(difference);
}

/// Calls visit(density, x, y) for each cell that is not faint. Counting from the centre keeps a level line exactly
/// level, so that rounding does not decide its direction.
template <class Visit>
void VisitCloud(const Grid::Cells& cells, Visit visit) {
    constexpr float kFaint = 0.1f;
    for (int row = 0; row < Grid::kSize; ++row)
        for (int column = 0; column < Grid::kSize; ++column)
            if (const float density = cells[row * Grid::kSize + column]; density >= kFaint)
                visit(double(density), double(column - Grid::kCentre), double(row - Grid::kCentre));
}

} // namespace

void YPhaseScopeGrid::OnNewSamples(const Block& block, int first, int count) {
    EncodeSumDifference(block[0] + first, block[1] + first, block[0] + first, block[1] + first, count);
}

void YPhaseScopeGrid::OnBlockComplete(const Block& block) {
    const float *sums = block[0], *differences = block[1];
    const auto hit = float(0.4 - 0.38 * attack), decay = float(0.9 + 0.1 * release);
    const float zoom = UpdateZoom(sums, differences);

    const YMutexLocker locker(lock_);
    const auto fade = [decay](auto density) { return (density + kDenormalGuard) * decay; };
    YLanes::Transform(cells_.data(), kSize * kSize, fade, cells_.data());
    for (int i = 0; i < kBlockLength; ++i) {
        if (!IsPlottable(sums[i], differences[i]))
            continue;
        float& cell = cells_[(kCentre - int(sums[i] * zoom)) * kSize + kCentre - int(differences[i] * zoom)];
        cell = std::min(cell + hit, 1.0f);
    }
}

/// In cells per unit of amplitude. It keeps every point of the block within nine tenths of the grid.
float YPhaseScopeGrid::UpdateZoom(const float* sums, const float* differences) {
    constexpr float kFallPerBlock = 0.8f, kQuietest = 0.001f, kReach = 0.9f * kCentre;
    float peak = std::max(recentPeak_, kDenormalGuard);
    for (int i = 0; i < kBlockLength; ++i)
        if (IsPlottable(sums[i], differences[i]))
            peak = std::max({peak, std::abs(sums[i]), std::abs(differences[i])});
    recentPeak_ = peak * kFallPerBlock;
    return kReach / std::max(peak, kQuietest);
}

void YPhaseScopeGrid::CopyCells(Cells& copy) const {
    copy.resize(kSize * kSize);
    const YMutexLocker locker(lock_);
    std::ranges::copy(cells_, copy.begin());
}

std::optional<YPhaseScopeEllipse> YPhaseScopeGrid::FitEllipse(const Cells& cells) {
    // The first pass gathers the moments, the second the direction; the spreads follow from both.
    double total = 0, centreX = 0, centreY = 0, xx = 0, yy = 0, xy = 0;
    VisitCloud(cells, [&](double density, double x, double y) {
        total += density;
        centreX += density * x;
        centreY += density * y;
        xx += density * x * x;
        yy += density * y * y;
        xy += density * x * y;
    });
    if (total == 0)
        return std::nullopt;
    centreX /= total;
    centreY /= total;
    // About the centre.
    xx = std::max(xx - total * centreX * centreX, 0.0);
    yy = std::max(yy - total * centreY * centreY, 0.0);
    xy -= total * centreX * centreY;

    // The upper half is turned onto the lower one, whose centre of gravity then gives the direction.
    double down = 0, right = 0;
    VisitCloud(cells, [&](double density, double x, double y) {
        down += density * std::abs(y - centreY);
        right += density * (y >= centreY ? x - centreX : centreX - x);
    });
    const double angle = down > 0 ? std::atan2(down, right) : 0, cosine = std::cos(angle), sine = std::sin(angle);
    const double along = std::max(cosine * cosine * xx + 2 * cosine * sine * xy + sine * sine * yy, 0.0);
    const double across = std::max(sine * sine * xx - 2 * cosine * sine * xy + cosine * cosine * yy, 0.0);
    const auto radius = [spread = along + across](double share, double offCentre) {
        return spread > 0 ? std::sqrt(share / spread) * (kCentre - std::abs(offCentre)) : 0;
    };
    return YPhaseScopeEllipse{kCentre + centreX, kCentre + centreY, angle, radius(along, centreX),
                              radius(across, centreY)};
}
