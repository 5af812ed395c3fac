#pragma once

#include "gui/controls/content/YStatic.h"

/// A vertical gradient with optional edge lines, and content on top. Invalidate it after changing a member.
class YPanelGradient : public YStatic {
public:
    struct Shade {
        YStdColor color = YStdColor::Light;
        /// Multiplies the style colour's red, green and blue.
        float brightness = 1;
        /// Replaces the style colour unless it is fully transparent.
        YColor ownColor{};
    };

    YPanelGradient(YControl* parent, const YString& id = {}, YContent content = {});

    Shade first{YStdColor::Light}, second{YStdColor::Dark};
    std::optional<Shade> leftEdge, topEdge, rightEdge, bottomEdge;

    void PaintContent(YDrawer& drawer) override;
    bool HandleMouseEvent(const YSystemEvent& event) override;
    Cursor GetCursor(YPoint pointInControl) const override;

protected:
    /// The left button went down on it; posts the change event.
    virtual void OnClick() { FireChangeEvent(); }
};

/// White text on dark grey.
class YPanelGradientBlack : public YPanelGradient {
public:
    YPanelGradientBlack(YControl* parent, const YString& id = {}, YContent content = {}, bool bordered = false);
};
