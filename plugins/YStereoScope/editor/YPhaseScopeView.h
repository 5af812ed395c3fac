#pragma once

#include "gui/controls/YControl.h"
#include "gui/graphics/YBitmap.h"
#include "plugins/YStereoScope/YPhaseScopeGrid.h"

#include <limits>
#include <span>

/// The phase scope: the density of the stereo signal's points, mono upright and a side alone on a diagonal, under
/// guides and the "L" and "R" corners, with the ellipse that fits the cloud and its main axis. "Attack" and "Release"
/// above it set how fast the picture fills and fades. It copies the grid on its timer, and never holds the audio up
/// for longer than the copy.
class YPhaseScopeView : public YControl {
public:
    static constexpr int kRefreshMilliseconds = 50;

    /// A stored stereo recording, pictured whole instead of what plays.
    struct Recording {
        std::span<const float> left, right;
        /// The frames to picture, both included; clamped to the recording.
        int first = 0, last = std::numeric_limits<int>::max();
        /// Adds the line of the dots' mean direction.
        bool meanDirection = false;
    };

    YPhaseScopeView(YControl* parent, const YString& id, YPhaseScopeGrid& grid);

    /// The samples must outlive the view, or be replaced first. Without a recording the view shows what plays.
    void SetRecording(std::optional<Recording> recording);
    /// The recording as dots of `color` on a transparent square of `YPhaseScopeGrid::kSize` pixels: every frame a dot,
    /// each stretch of 10240 frames zoomed to its own peak and brighter the louder it is. False, with the picture
    /// freed, when there is nothing to picture.
    static bool RenderRecording(YBitmap& picture, const Recording& recording, YColor color);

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
    void PaintRecording(YDrawer& drawer, const YRect& rect);

    YPhaseScopeGrid& grid_;
    double attack_, release_;
    YPhaseScopeGrid::Cells cells_, incoming_;
    std::optional<YPhaseScopeEllipse> ellipse_;
    /// At the picture's size, with the cell of each row and column.
    YBitmap picture_;
    std::vector<int> cellOfPixel_;
    std::optional<Recording> recording_;
    YBitmap recordingPicture_;
};
