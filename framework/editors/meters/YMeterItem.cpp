/*
 * Builds the controls of one meter and gives its subclasses a cheap way to refresh them. The
 * constructor lays out name, bars and read-outs for the panel's orientation, which it reads once,
 * so the layout does not follow a later change. On each refresh a subclass moves range ends with
 * MoveEnd, sets texts with SetValueText, and finishes with RepaintMovedBars, which invalidates the
 * bars marked on the way. Clicks go back to the panel, which takes the effect's lock before it
 * resets anything.
 */
#include "editors/meters/YMeterItem.h"

#include "base/text/YNumberText.h"
#include "editors/meters/YMeterPanel.h"
#include "gui/controls/content/YStatic.h"
#include "gui/controls/layouts/YLayoutSide.h"
#include "gui/toolkit/buttons/YButton.h"

#include <algorithm>
#include <cmath>

namespace {

/// In unscaled units.
constexpr YSize kColumnBar{8, 96}, kRowBar{96, 7}, kSingleRowBar{96, 12};
constexpr int kSegmentPitch = 2;
constexpr int kReadOutHeight = 16;

} // namespace

// The bar count is clamped to 1 to kMaxBars before shownBars_ copies it, so bars_ cannot be
// overrun and a meter has at least one bar.
YMeterItem::YMeterItem(YControl* parent, YMeterPanel& panel, const YString& name, int barCount)
    : YContainer(parent, name), panel_(panel), barCount_(std::clamp(barCount, 1, kMaxBars)), shownBars_(barCount_) {
    SetCaption(name);
    const bool rows = HasRows();
    const auto openMenu = [this] { ShowContextMenu(); };
    if (rows)
        layoutRatio = {100, 0};
    if (rows) {
        auto& label = AddLayout<YLayoutLeft>().Create<YStatic>("name", YContent(name));
        label.minimumClientSize = {kNameWidth, 0};
        label.layoutRatio = {0, 0};
        label.layoutPlacement = YAlignment::Center;
    } else {
        auto& label = AddLayout<YLayoutTop>().Create<YStatic>("name", YContent(name));
        label.SetFont(YStdFont::Small);
        label.layoutPlacement = YAlignment::Center;
        // The blank gives SetValueText a text to compare with on the first refresh.
        readOut_ = &AddLayout<YLayoutBottom>().Create<YButton>("Content", YContent(u" "_y));
        readOut_->SetButtonLook(false);
        readOut_->SetFont(YStdFont::Small);
        readOut_->minimumClientSize = {32, kReadOutHeight};
        readOut_->layoutRatio = {100, 0};
        readOut_->tabStop = false;
        readOut_->clickEvent.Add(this, [this] { OnValueClick(); });
        readOut_->rightClickEvent.Add(this, openMenu);
    }

    auto& barLayout = rows ? static_cast<YLayout&>(AddLayout<YLayoutVertical>())
                           : static_cast<YLayout&>(AddLayout<YLayoutHorizontal>());
    for (int bar = 0; bar < barCount_; ++bar) {
        const YString id = "Channel" + FormatInteger(bar);
        // In rows each bar brings its own text button, while a column's bars share readOut_.
        YBarMeter& meter = rows ? barLayout.Create<YBarMeter>(id, YBarMeter::TextPlace::Right, YStdFont::Small,
                                                              YSize{kValueWidth, kReadOutHeight})
                                : barLayout.Create<YBarMeter>(id);
        meter.minimumClientSize = rows ? (barCount_ > 1 ? kRowBar : kSingleRowBar) : kColumnBar;
        meter.layoutRatio = rows ? YPerAxis<int>{100, 0} : YPerAxis<int>{0, 100};
        meter.rightClickEvent.Add(this, openMenu);
        if (YButton* text = meter.GetTextButton()) {
            text->SetContent(YContent(u" "_y));
            text->tabStop = false;
            text->rightClickEvent.Add(this, openMenu);
        }
        meter.clickEvent.Add(this, [this] { OnValueClick(); });
        bars_[bar] = &meter;
    }
}

void YMeterItem::Initialize() {
    YContainer::Initialize();
    // Segments as fine at every size of the style.
    for (int bar = 0; bar < barCount_; ++bar)
        bars_[bar]->segmentSize = ScaleX(kSegmentPitch);
}

bool YMeterItem::HasRows() const {
    return panel_.GetOrientation() == YMeterPanel::Orientation::Rows;
}

YString YMeterItem::GetValueText(int bar) const {
    // readOut_ is set in a panel of columns alone, so it also tells which kind of read-out to use.
    const YControlContent* text = readOut_ ? readOut_ : bars_[std::clamp(bar, 0, barCount_ - 1)]->GetTextButton();
    return text ? text->GetContent()->GetText() : YString();
}

void YMeterItem::SetValueText(int bar, const YString& text) {
    YButton* button = readOut_ ? readOut_ : bars_[bar]->GetTextButton();
    // A refresh comes many times a second, so an unchanged text is left without a repaint.
    if (button && button->GetContent()->GetText() != text) {
        button->SetContent(YContent(text));
        button->Invalidate();
    }
}

bool YMeterItem::MoveEnd(int bar, YBarMeter::Range::End& end, double value) {
    // The bars have a few hundred segments at most; finer moves would only cost repaints.
    constexpr double kLeastMove = 1e-4;
    const double scale = bars_[bar]->maximum - bars_[bar]->minimum;
    const double present = end.Get();
    // The distance is taken from the stored end, not from the last value asked for, so a slow
    // drift adds up until it counts as a move. On a scale of 54 LU the threshold is 0.0054 LU. An
    // end that is not finite is replaced in any case.
    if (std::isfinite(present) && std::abs(present - value) <= kLeastMove * std::abs(scale))
        return false;
    end = value;
    moved_[bar] = true;
    return true;
}

void YMeterItem::RepaintMovedBars() {
    for (int bar = 0; bar < barCount_; ++bar)
        if (std::exchange(moved_[bar], false))
            bars_[bar]->Invalidate();
}

int YMeterItem::GetChannel(int bar) const {
    return panel_.GetFirstChannel() + bar;
}

void YMeterItem::UpdateShownBars() {
    // A meter with one bar keeps one when the panel shows two channels, and the first bar stays
    // even if the effect has none.
    const int shown = std::clamp(panel_.GetShownChannels(), 1, barCount_);
    if (shown == shownBars_)
        return;
    shownBars_ = shown;
    for (int bar = 0; bar < barCount_; ++bar)
        bars_[bar]->SetVisible(bar < shown);
}

void YMeterItem::ShowContextMenu() {
    panel_.ShowChannelMenu();
}

void YMeterItem::OnValueClick() {
    if (QueryMouseButtons() & YButtons::Ctrl)
        panel_.Reset(*this);
    else
        panel_.ResetAll();
}
