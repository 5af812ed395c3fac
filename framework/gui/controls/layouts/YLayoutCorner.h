#pragma once

#include "gui/controls/layouts/YLayoutSide.h"

#include <array>

/// Frames the area with four strips and four corner controls, as scroll bars frame a view.
class YLayoutCorner final : public YLayout {
public:
    enum class Target { TopLeft, TopRight, BottomLeft, BottomRight, Left, Top, Right, Bottom };

    explicit YLayoutCorner(YControl& owner);

    /// A corner holds one control, and its former one leaves the layout.
    void Place(YControl& control, Target target);

    /// Does nothing: a control needs a target.
    void AddControl(YControl&) override {}
    void Remove(YControl& control) override;
    void LoadChildAttributes(YControl& control, const YXMLItem& element) override;
    YRect Arrange(const YRect& area) override;
    void ComputeSize(YLayoutSize& size, SizeComputer computer) override;
    YElasticity GetElasticity() const override;

private:
    struct Edges {
        /// The thickness of the frame at the left and top, and at the right and bottom.
        YSize low, high;
        /// The length that the strips need.
        YSize need;
    };

    Edges ComputeEdges();
    YLayoutClient& GetStrip(Target target);

    YLayoutVertical left_, right_;
    YLayoutHorizontal top_, bottom_;
    std::array<YControl*, 4> corners_{};
};
