#pragma once

#include "gui/controls/YControl.h"
#include "gui/graphics/YBitmap.h"

/// The two-dimensional part of the colour editor: a square of two of hue, saturation and value, and a strip of the
/// third beside it. Dragging in either posts `changeEvent`. At a larger scale both are stretched, so the components
/// always run 0..255 over the whole square and strip.
class YColorEditorField : public YControl {
public:
    /// The component on the strip; the square shows the other two, the first across and the second upwards.
    enum class Mode { Hue, Saturation, Value };

    /// Unscaled lengths: the square, the gap before the strip, the strip, and the room for its mark on the right.
    static constexpr int kFieldSize = 256, kStripGap = 16, kStripWidth = 24, kMarkRoom = 16;

    YColorEditorField(YControl* parent, const YString& id = {});

    /// Opaque.
    YColor GetColor() const;
    /// Black keeps the hue and saturation, and a grey the hue, so that the square does not jump.
    void SetColor(YColor color);
    YHSV GetHSV() const { return hsv_; }
    void SetHSV(YHSV hsv);
    Mode GetMode() const { return mode_; }
    void SetMode(Mode mode);

    YSize GetContentSize() const override;
    void PaintContent(YDrawer& drawer) override;
    bool HandleMouseEvent(const YSystemEvent& event) override;
    Cursor GetCursor(YPoint) const override { return YStdCursor::Cross; }

private:
    /// The component that a place on the square or strip stands for, 0..255.
    struct Axes {
        uint8_t* across;
        uint8_t* up;
        uint8_t* strip;
    };
    Axes GetAxes();
    void RenderStrip();
    void RenderField();
    YRect GetFieldRect() const;
    YRect GetStripRect() const;
    void Render();

    YBitmap field_, strip_;
    YHSV hsv_{0, 128, 128};
    Mode mode_ = Mode::Hue;
};
