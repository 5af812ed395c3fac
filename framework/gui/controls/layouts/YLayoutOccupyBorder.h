#pragma once

#include "gui/controls/layouts/YLayout.h"

/// Keeps a margin free on each side, and places nothing.
class YLayoutOccupyBorder final : public YLayout {
public:
    explicit YLayoutOccupyBorder(YControl& owner, int left = 0, int top = 0, int right = 0, int bottom = 0)
        : YLayout(owner), left_(left), top_(top), right_(right), bottom_(bottom) {}

    /// Throws `YException`.
    void AddControl(YControl& control) override;
    void LoadFromXML(const YXMLItem& element) override;
    YRect Arrange(const YRect& area) override;
    void ComputeSize(YLayoutSize& size, SizeComputer computer) override;

private:
    int left_, top_, right_, bottom_;
};
