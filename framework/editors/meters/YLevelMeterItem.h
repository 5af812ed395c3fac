#pragma once

#include "dsp/dynamics/YMeterBallistics.h"
#include "editors/meters/YMeterItem.h"

#include <functional>

/// A level meter: for each channel a bar that jumps up and falls back, with a marker where the peak is held. A peak
/// meter's bar rises from the bottom, and turns red in its top tenth; a gain-reduction meter's hangs from the top.
/// The read-out is the largest peak since the last reset, in decibels, or the lowest gain.
class YLevelMeterItem : public YMeterItem {
public:
    /// What a bar shows of its channel: positions from 0 at the bottom to 1 at the top.
    struct Reading {
        double level = 0, hold = 0;
    };
    using Source = std::function<Reading(int channel)>;
    enum class Kind { Peak, GainReduction };

    /// Shows the ballistics' channels from the panel's first on. In a panel of rows each bar reads out the maximum
    /// of its own channel.
    YLevelMeterItem(YControl* parent, YMeterPanel& panel, const YString& name, YMeterBallistics& ballistics,
                    int barCount = kMaxBars);
    /// Shows what the source reads, with the read-out that `readOut` gives, a level or a gain; `reset` clears it.
    /// For measurements that are not ballistics of their own.
    YLevelMeterItem(YControl* parent, YMeterPanel& panel, const YString& name, Kind kind, int barCount, Source source,
                    std::function<double()> readOut = {}, std::function<void()> reset = {});

    Kind GetKind() const { return kind_; }
    const YBarMeter::Range& GetLevelRange(int bar) const { return *ranges_[bar].level; }
    const YBarMeter::Range& GetHoldRange(int bar) const { return *ranges_[bar].hold; }
    /// Decibels without their unit, "silence" for 0.
    static YString FormatLevel(double level);

    void Reset() override;
    void UpdateDisplay() override;

private:
    struct Ranges {
        YBarMeter::Range *level, *hold;
    };

    void AddRanges(YColorChoice color);
    double GetReadOut(int bar) const;

    Kind kind_;
    YMeterBallistics* ballistics_ = nullptr;
    Source source_;
    std::function<double()> readOut_;
    std::function<void()> reset_;
    std::array<Ranges, kMaxBars> ranges_{};
};
