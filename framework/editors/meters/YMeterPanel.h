#pragma once

#include "editors/meters/YMeterItem.h"
#include "gui/controls/layouts/YLayout.h"

#include <memory>
#include <vector>

class YAudioEffectPlugin;
class YMenu;

/// The meters of an editor, shown together: it refreshes them on its own timer, resets them together under the
/// effect's lock, and chooses which channels they show when the effect has more than fit. The meters and anything else
/// may lie in its layouts.
///
///     auto& panel = client.Create<YMeterPanel>("Meters", effect);
///     auto& column = panel.AddLayout<YLayoutHorizontal>();
///     panel.AddItem<YLevelMeterItem>(column, "Peak", meters.peak);
class YMeterPanel : public YContainer {
public:
    enum class Orientation { Columns, Rows };
    static constexpr int kRefreshMilliseconds = 40;

    /// The effect must outlive the panel, and so must whatever the meters read.
    YMeterPanel(YControl* parent, const YString& id, YAudioEffectPlugin& effect,
                Orientation orientation = Orientation::Columns, int groupSize = YMeterItem::kMaxBars);
    ~YMeterPanel() override;

    /// Makes `Item(parent, *this, arguments...)` in the layout, whose owner is its parent.
    template <std::derived_from<YMeterItem> Item, class... Arguments>
    Item& AddItem(YLayout& layout, Arguments&&... arguments) {
        Item& item = layout.Create<Item>(*this, std::forward<Arguments>(arguments)...);
        items_.push_back(&item);
        item.UpdateShownBars();
        return item;
    }
    const std::vector<YMeterItem*>& GetItems() const { return items_; }

    YAudioEffectPlugin& GetEffect() const { return effect_; }
    Orientation GetOrientation() const { return orientation_; }
    /// The effect's channel that the first bar of each meter shows.
    int GetFirstChannel() const { return firstChannel_; }
    /// Ignored at or beyond the effect's channel count.
    void SetFirstChannel(int channel);
    /// How many channels each meter shows at most.
    int GetGroupSize() const { return groupSize_; }
    /// The number of the effect's channels that the meters show.
    int GetShownChannels() const;

    /// Every meter, or one of them, under the effect's lock.
    void ResetAll();
    void Reset(YMeterItem& item);
    /// Brings every meter up to date; the timer calls it. An editor that is a panel adds its own.
    virtual void Update();
    /// The choice of the channels to show, when there are more than a meter shows. Nothing opens otherwise.
    void ShowChannelMenu();
    /// The menu's entries, as "Show channels 1 & 2".
    std::vector<YString> GetChannelChoices() const;

    void Initialize() override;

private:
    void OnTimer() override;

    YAudioEffectPlugin& effect_;
    Orientation orientation_;
    int groupSize_, firstChannel_ = 0, channelCount_ = -1;
    std::vector<YMeterItem*> items_;
    std::unique_ptr<YMenu> menu_;
};
