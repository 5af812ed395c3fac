#pragma once

#include "gui/controls/YControl.h"
#include "gui/graphics/YFont.h"
#include "gui/windowing/YCursor.h"

#include <array>
#include <vector>

namespace YTest {

/// A style of flat rectangles and round numbers, which needs no resources. Tests may change its members.
class PlainStyle : public YStyle {
public:
    static constexpr int kCaptionHeight = 24, kIconSize = 12, kArrowSize = 12;
    static constexpr YColor kWindowColor{0xFF303438}, kPanelColor{0xFF40464C}, kControlColor{0xFF202224};
    static constexpr YColor kHoverColor{0xFF586068}, kPressedColor{0xFF2060A0};

    PlainStyle();

    int& Metric(YStdSize metric) { return metrics_[size_t(metric)]; }
    /// Around windows, panels, buttons, edits, lists and the like.
    int border = 4;

    Description GetDescription() const override { return {"PlainStyle", "Flat rectangles", {}}; }
    void LoadResources(YStream&) override {}
    void SaveResources(YStream&) const override {}

    const YBitmap& GetIcon(YStdIcon icon) const override { return icons_[size_t(icon)]; }
    const YBitmap& GetBitmap(YStdBitmap) const override { return bitmap_; }
    const YFont& GetFont(YStdFont font) const override { return fonts_[size_t(font)]; }
    /// Each has a picture of its own, by which a test can tell them apart.
    const YCursor& GetCursor(YStdCursor cursor) const override { return cursors_[size_t(cursor)]; }
    YColor GetColor(YStdColor color, const YControl* control, YDrawState state) const override;
    int GetMetric(YStdSize metric) const override { return metrics_[size_t(metric)]; }

    YRect PlaceCaption(const YControl& control, YRect rect) const override;
    int AddBorder(const YControl& control, YAxis, int length) const override { return length + 2 * GetBorder(control); }
    int RemoveBorder(const YControl& control, YAxis, int length) const override {
        return length - 2 * GetBorder(control);
    }
    Rects GetClientRects(const YControl& control) const override;
    bool IsInCaption(const YControl& control, YPoint point) const override { return point.y < GetTop(control); }
    YSize GetMinimalContentSize(const YControl& control) const override;
    YSize GetDefaultSize(const YControl& control) const override;
    YSize GetFrameHeight(const YControl& control) const override;
    YSize GetOuterSize(const YControl& control, YSize inner, Border) const override;

    void PrepareControl(YControl& control) override;
    void ReleaseControl(YControl& control) override;
    void PaintControl(const YControl& control, YDrawer& drawer) const override;

    double GetTrackerValueAt(const YControl& tracker, int x) const override { return double(x) / tracker.GetWidth(); }
    YRect GetTrackerValueButtonRect(const YControl&) const override { return {}; }
    int GetScrollBarArrowSize(const YControl&) const override { return kArrowSize; }

    void DrawCheckIcon(const YControl&, YDrawer& drawer, YCheckBoxState state, const YRect& rect) const override;
    void DrawListItem(const YControl&, YDrawer& drawer, const YRect& rect, ItemState item) const override;
    void DrawTreeExpander(const YControl& control, YDrawer& drawer, const YRect& rect, YPoint,
                          bool open) const override;
    void DrawTreeLines(const YControl&, YDrawer& drawer, YPoint from, YPoint to) const override;
    void DrawTab(const YControl&, YDrawer& drawer, const YRect& rect, bool selected) const override;
    void DrawMenuBarItem(const YControl& control, YDrawer& drawer, const YRect& rect, bool selected,
                         bool) const override;
    void DrawSplitter(const YControl&, YDrawer& drawer, const YRect& rect, bool, bool dragging) const override;

private:
    int GetBorder(const YControl& control) const;
    /// Where the inside starts.
    int GetTop(const YControl& control) const;
    void PaintValue(const YControl& control, YDrawer& drawer) const;

    std::array<int, kStdSizeCount> metrics_{};
    std::vector<YFont> fonts_;
    std::vector<YBitmap> icons_;
    YBitmap bitmap_;
    std::vector<YCursor> cursors_;
};

} // namespace YTest
