#pragma once

#include "gui/controls/content/YStatic.h"
#include "gui/toolkit/scrolling/YScroller.h"

/// Shows a long text, wrapped and with a vertical scroll bar.
class YViewer : public YScroller {
public:
    /// `fitToWindow` asks for the room that gives the text its window's proportions, up to half of each side.
    YViewer(YControl* parent, const YString& id, YContent content, bool fitToWindow = false);

    /// Scrolls back to the top.
    void SetContent(YContent content);
    YStatic& GetStatic() const { return text_; }

protected:
    YSize MeasureContainer(YSize view) const override;

private:
    void FitToWindow();

    YStatic& text_;
};
