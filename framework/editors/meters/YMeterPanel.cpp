/*
 * Keeps a set of meters in step with one effect. The timer drives Update, which first looks for a
 * changed channel count, adjusting the first channel, the shown bars and the layout if needed, and
 * then has each meter refresh itself. Resets take the effect's lock here, so the meters' own Reset
 * methods need not.
 */
#include "editors/meters/YMeterPanel.h"

#include "base/text/YNumberText.h"
#include "gui/toolkit/menus/YMenu.h"
#include "plugin/effect/YAudioEffectPlugin.h"

#include <algorithm>

YMeterPanel::YMeterPanel(YControl* parent, const YString& id, YAudioEffectPlugin& effect, Orientation orientation,
                         int groupSize)
    : YContainer(parent, id), effect_(effect), orientation_(orientation),
      groupSize_(std::clamp(groupSize, 1, YMeterItem::kMaxBars)) {}

YMeterPanel::~YMeterPanel() = default;

void YMeterPanel::Initialize() {
    YContainer::Initialize();
    if (!IsTimerRunning())
        StartTimer(kRefreshMilliseconds);
}

int YMeterPanel::GetShownChannels() const {
    // At least 1, even when the effect reports no channels, so that each meter keeps a bar.
    return std::clamp(effect_.ChannelCount() - firstChannel_, 1, groupSize_);
}

void YMeterPanel::SetFirstChannel(int channel) {
    if (channel < 0 || channel >= std::max(effect_.ChannelCount(), 1) || channel == firstChannel_)
        return;
    firstChannel_ = channel;
    // No real count is -1, so Update takes its branch for a changed channel count.
    channelCount_ = -1;
    ResetAll();
    Update();
}

std::vector<YString> YMeterPanel::GetChannelChoices() const {
    std::vector<YString> choices;
    // Each choice shows a whole group, the last one ending at the last channel.
    for (int first = 0; first + groupSize_ <= effect_.ChannelCount() && groupSize_ < effect_.ChannelCount(); ++first) {
        YString text = u"Show channels "_y;
        for (int channel = first; channel < first + groupSize_; ++channel)
            text += (channel > first ? u" & "_y : YString()) + FormatInteger(channel + 1);
        choices.push_back(text);
    }
    return choices;
}

void YMeterPanel::ShowChannelMenu() {
    const std::vector<YString> choices = GetChannelChoices();
    if (choices.empty())
        return;
    menu_ = std::make_unique<YMenu>(this, "ChannelMenu");
    for (int first = 0; first < int(choices.size()); ++first)
        menu_->AddItem(choices[first], first == firstChannel_ ? YStdIcon::CheckBoxOn : YStdIcon::CheckBoxOff, first);
    menu_->closeEvent.Add(this, [this] {
        if (const int chosen = menu_->GetResultValue(); chosen != YMenu::kNoResult)
            SetFirstChannel(chosen);
    });
    menu_->ShowNonModal(this);
}

void YMeterPanel::ResetAll() {
    const YMutexLocker locker(effect_.Lock());
    for (YMeterItem* item : items_)
        item->Reset();
}

void YMeterPanel::Reset(YMeterItem& item) {
    const YMutexLocker locker(effect_.Lock());
    item.Reset();
}

void YMeterPanel::Update() {
    if (const int channels = effect_.ChannelCount(); channels != channelCount_) {
        channelCount_ = channels;
        // Keeps the group full where it can: when eight channels become six in groups of four, a
        // first channel of 4 moves back to 2.
        firstChannel_ = std::clamp(firstChannel_, 0, std::max(channels - groupSize_, 0));
        for (YMeterItem* item : items_)
            item->UpdateShownBars();
        if (IsLive())
            GetRoot().UpdateLayout();
    }
    for (YMeterItem* item : items_)
        item->UpdateDisplay();
}

void YMeterPanel::OnTimer() {
    Update();
}
