#pragma once

#include "gui/controls/YControl.h"

class YButton;
class YScrollBar;
class YStoreContext;

enum class YZoomerButton : uint8_t { ZoomIn = 1, ZoomOut = 2, ZoomDefault = 4, All = 7 };
Y_DECLARE_FLAGS(YZoomerButton);

/// Chooses the visible part of a continuous range, with a scroll bar and zoom buttons.
/// With `fire`, an operation posts `changeEvent` and repaints the linked control; the user's always do.
class YZoomer : public YControl {
public:
    /// It starts with the whole range in view.
    YZoomer(YControl* parent, const YString& id = {}, YAxis axis = YAxis::Y, double minimum = 0, double maximum = 1,
            YFlags<YZoomerButton> buttons = YZoomerButton::All, double minimumPageSize = 0.1);

    /// What zooming in multiplies the page by.
    double zoomFactor = 0.8;
    /// The share of the page that an arrow moves.
    double stepFraction = 0.15;
    YControlRef<> linkedControl;

    double GetMinimum() const { return minimum_; }
    double GetMaximum() const { return maximum_; }
    double GetScrollPosition() const { return position_; }
    double GetPageSize() const { return pageSize_; }
    YScrollBar& GetScrollBar() const { return scrollBar_; }
    /// These variables get the visible start and end, now and after every change. Either may be null.
    void BindView(double* start, double* end);

    void SetAll(double minimum, double maximum, double position, double pageSize, bool fire = false);
    void SetScrollPosition(double position, bool fire = false);
    void SetPageSize(double pageSize, bool fire = false);
    void SetMinimumPageSize(double size);
    /// About the middle of the page, or about a point of the range that then stays in place.
    void ZoomIn(bool fire = false) { ZoomInAt(GetCenter(), fire); }
    void ZoomOut(bool fire = false) { ZoomOutAt(GetCenter(), fire); }
    void ZoomInAt(double x, bool fire = false) { ZoomAt(x, pageSize_ * zoomFactor, fire); }
    void ZoomOutAt(double x, bool fire = false) { ZoomAt(x, pageSize_ / zoomFactor, fire); }
    void ZoomToFraction(double fraction, bool fire = false) {
        ZoomAt(GetCenter(), (maximum_ - minimum_) * fraction, fire);
    }
    void ZoomDefault(bool fire = false) { SetAll(minimum_, maximum_, minimum_, maximum_ - minimum_, fire); }

    /// An icon button at the right of a horizontal zoomer, or below a vertical one.
    YButton& AddZoomerButton(const YString& id, YStdIcon icon);

    void LoadFromXML(const YXMLItem& element) override;
    void AppendHelp(YXMLItem& collector) const override;
    bool ProvidesHelp() const override { return true; }
    bool StoreState(YXMLItem& element) const override;
    void LoadState(const YXMLItem& element) override;

private:
    double GetCenter() const { return position_ + pageSize_ / 2; }
    double ClampPageSize(double pageSize) const;
    void ZoomAt(double x, double pageSize, bool fire);
    void Update(bool fire);
    void PlaceButton(YButton& button);
    void OnScrollBarChange();
    /// The range, page and position that an absent attribute leaves as they are. Layouts and states name the
    /// position differently.
    void LoadView(const YStoreContext& context, const YString& positionName);

    YScrollBar& scrollBar_;
    std::vector<YButton*> buttons_;
    YButton *zoomIn_ = nullptr, *zoomOut_ = nullptr, *zoomDefault_ = nullptr;
    double minimum_, maximum_, minimumPageSize_, position_, pageSize_;
    double *boundStart_ = nullptr, *boundEnd_ = nullptr;
};
