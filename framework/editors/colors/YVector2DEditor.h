#pragma once

#include "gui/controls/YControl.h"
#include "values/YValueCell.h"

/// A direction in the plane, kept at unit length unless it is zero.
struct YVector2D {
    double x = 0, y = 0;

    /// Divided by its length; a zero vector stays zero.
    YVector2D Normalized() const;
    friend bool operator==(YVector2D, YVector2D) = default;
};

/// A round control that picks a direction: a click or a drag with the left button points its line at the pointer,
/// normalises the vector and posts `changeEvent`. x runs to the right and y downwards, or upwards with `yUpwards`.
/// The vector lives in the control, or in a caller's variable that outlives it; binding one normalises it in place.
/// Its state is "x" and "y", and a description may give "value" as "x,y" or "x;y".
class YVector2DEditor : public YControl {
public:
    YVector2DEditor(YControl* parent, const YString& id = {}, YValueCell<YVector2D> vector = YVector2D());

    bool yUpwards = false;

    YVector2D GetVector() const { return vector_.Get(); }
    /// Normalises and repaints when it differs by more than 1e-50 in either component. Posts no event.
    void SetVector(YVector2D vector);
    /// Null returns to the control's own vector.
    void BindVector(YVector2D* variable);
    /// The direction from the centre of the content to a point in the window's coordinates. Posts `changeEvent`.
    void SetFromPoint(YPoint pointInWindow);

    void LoadFromXML(const YXMLItem& element) override;
    YSize GetContentSize() const override;
    void PaintContent(YDrawer& drawer) override;
    bool ProvidesHelp() const override { return true; }
    void AppendHelp(YXMLItem& collector) const override;
    bool HandleMouseEvent(const YSystemEvent& event) override;
    bool StoreState(YXMLItem& element) const override;
    void LoadState(const YXMLItem& element) override;

private:
    void NormalizeInPlace();

    YValueCell<YVector2D> vector_;
};
