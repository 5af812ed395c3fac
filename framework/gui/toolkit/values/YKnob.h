#pragma once

#include "gui/toolkit/values/YRotator.h"

/// A dial with a caption and, below that, the value's text at its right.
class YKnob : public YRotator {
public:
    YKnob(YControl* parent, const YString& id = {}, Value value = {});

    /// The label above the value. A knob has no caption bar.
    void SetCaption(YContent caption);
    const YContent& GetLabel() const { return label_; }

    YSize GetContentSize() const override;
    YElasticity GetElasticity() const override { return {.x = true}; }
    void PaintContent(YDrawer& drawer) override;

protected:
    bool IsOverText(YPoint point) const override;

private:
    YContent GetShownLabel() const;

    YContent label_;
};
