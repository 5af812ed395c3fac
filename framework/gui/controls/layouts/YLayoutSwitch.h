#pragma once

#include "gui/controls/layouts/YLayout.h"

/// Pages that lie on top of each other. The first visible one is placed, and there is room for the largest.
class YLayoutSwitch final : public YLayout {
public:
    using YLayout::YLayout;

    /// Hides all other pages; all of them when it is none of ours.
    void ShowPage(const YControl* page, bool relayout = true);

    YRect Arrange(const YRect& area) override;
    void ComputeSize(YLayoutSize& size, SizeComputer computer) override;
    YElasticity GetElasticity() const override;
};
