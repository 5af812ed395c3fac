#pragma once

#include "gui/controls/YControl.h"
#include "gui/graphics/YBitmap.h"
#include "plugins/YStereoScope/YPhaseScopeGrid.h"

/// The phase scope: the density of the stereo signal's points, mono upright and a side alone on a diagonal, under
/// guides and the "L" and "R" corners, with the ellipse that fits the cloud and its main axis. "Attack" and "Release"
/// above it set how fast the picture fills and fades. It copies the grid on its timer, and never holds the audio up
/// for longer than the copy.
class YPhaseScopeView : public YControl {
public:
    static constexpr int kRefreshMilliseconds = 50;

    YPhaseScopeView(YControl* parent, const YString& id, YPhaseScopeGrid& grid);

    /// Copies the grid, and repaints.
    void Update();
    const YPhaseScopeGrid::Cells& GetCells() const { return cells_; }
    const std::optional<YPhaseScopeEllipse>& GetEllipse() const { return ellipse_; }
    /// The square that the grid fills.
    YRect GetPictureRect() const;

    YSize GetContentSize() const override;
    YElasticity GetElasticity() const override { return {false, false}; }
    void Initialize() override;
    void PaintContent(YDrawer& drawer) override;

private:
    void OnTimer() override { Update(); }
    void PaintGuides(YDrawer& drawer, const YRect& rect, YColor color) const;
    void PaintEllipse(YDrawer& drawer, const YRect& rect) const;

    YPhaseScopeGrid& grid_;
    double attack_, release_;
    YPhaseScopeGrid::Cells cells_, incoming_;
    std::optional<YPhaseScopeEllipse> ellipse_;
    /// At the picture's size, with the cell of each row and column.
    YBitmap picture_;
    std::vector<int> cellOfPixel_;
};
