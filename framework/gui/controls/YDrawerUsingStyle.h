#pragma once

#include "gui/controls/YControl.h"
#include "gui/controls/YStyle.h"
#include "gui/graphics/YDrawer.h"

#include <utility>

/// A drawer that answers style queries for one control, in a draw state that starts as the control's.
template <class Drawer>
class YDrawerUsingStyle final : public Drawer {
public:
    /// The further arguments are those of `Drawer`. The control may be null.
    template <class... Arguments>
    YDrawerUsingStyle(const YControl* control, const YStyle& style, Arguments&&... arguments)
        : Drawer(std::forward<Arguments>(arguments)...), control_(control), style_(style),
          state_(control ? control->GetDrawState() : YDrawState{.enabled = true}) {
        if (control && control->textShadow)
            this->SetTextShadowAlpha(style.GetTextShadowAlpha(*control));
    }
    template <class... Arguments>
    explicit YDrawerUsingStyle(const YControl& control, Arguments&&... arguments)
        : YDrawerUsingStyle(&control, control.GetStyle(), std::forward<Arguments>(arguments)...) {}

    const YBitmap& GetStdIcon(YStdIcon icon) const override { return style_.GetIcon(icon); }
    const YBitmap& GetStdBitmap(YStdBitmap bitmap) const override { return style_.GetBitmap(bitmap); }
    const YFont& GetFont(YStdFont font = YStdFont::Own) const override {
        if (font == YStdFont::Own)
            font = control_ ? control_->GetFont() : YStdFont::Normal;
        return style_.GetFont(font);
    }
    YColor GetColor(YStdColor color) const override { return style_.GetColor(color, control_, state_); }
    int GetMetric(YStdSize metric) const override { return style_.GetMetric(metric); }
    int GetStateAlpha() const override {
        return style_.GetMetric(state_.enabled ? YStdSize::AlphaEnabled : YStdSize::AlphaDisabled);
    }
    int ScaleX(int pixels) const override { return style_.ScaleX(pixels); }
    int ScaleY(int pixels) const override { return style_.ScaleY(pixels); }
    YDrawState GetDrawState() const override { return state_; }
    void SetDrawState(YDrawState state) override { state_ = state; }

private:
    const YControl* control_;
    const YStyle& style_;
    YDrawState state_;
};

/// For measuring outside a paint: `YMeasuringDrawer drawer(control);`. It draws nothing.
using YMeasuringDrawer = YDrawerUsingStyle<YDrawer>;
