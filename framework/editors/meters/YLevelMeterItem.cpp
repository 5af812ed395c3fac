/*
 * Draws peak or gain-reduction bars from a ballistics object or from callbacks, depending on the
 * constructor used. Each refresh takes one reading per shown bar, decides whether the hold marker
 * is worth showing, and moves the ends of two ranges through the base class's MoveEnd, which notes
 * the bars to repaint at the end. Those ranges are added once, at construction, and kept as
 * pointers in ranges_, so the refresh changes them in place.
 */
#include "editors/meters/YLevelMeterItem.h"

#include "editors/meters/YMeterPanel.h"
#include "values/YReadOuts.h"

namespace {

/// Where a peak meter's bar turns red: a tenth below the top, as its scale goes, about -1.8 dB.
constexpr double kPeakWarning = 0.9;

} // namespace

YLevelMeterItem::YLevelMeterItem(YControl* parent, YMeterPanel& panel, const YString& name,
                                 YMeterBallistics& ballistics, int barCount)
    : YMeterItem(parent, panel, name, barCount),
      kind_(ballistics.GetKind() == YMeterBallistics::Kind::Peak ? Kind::Peak : Kind::GainReduction),
      ballistics_(&ballistics) {
    AddRanges(YStdColor::Highlight);
}

// Leaves ballistics_ null, which is how GetReadOut and UpdateDisplay know to turn to the
// callbacks. An empty readOut reads as 0.
YLevelMeterItem::YLevelMeterItem(YControl* parent, YMeterPanel& panel, const YString& name, Kind kind, int barCount,
                                 Source source, std::function<double()> readOut, std::function<void()> reset)
    : YMeterItem(parent, panel, name, barCount), kind_(kind), source_(std::move(source)), readOut_(std::move(readOut)),
      reset_(std::move(reset)) {
    AddRanges(YStdColor::Highlight);
}

void YLevelMeterItem::AddRanges(YColorChoice color) {
    for (int bar = 0; bar < GetBarCount(); ++bar) {
        YBarMeter& meter = GetBar(bar);
        Ranges& ranges = ranges_[bar];
        if (kind_ == Kind::Peak) {
            ranges.level = &meter.AddRange(YBarMeter::Range2Colors(kPeakWarning, {}, YStdColor::Red));
            ranges.hold = &meter.AddRange(YBarMeter::Range2Colors(kPeakWarning, {}, YStdColor::Red));
            ranges.level->from = 0.0;
            ranges.level->to = 0.0;
            ranges.hold->enabled = false;
        } else {
            ranges.level = &meter.AddRange(YBarMeter::RangeColor(color));
            ranges.hold = &meter.AddRange(YBarMeter::RangeColor(color));
            // The upper end stays at 1 from here on and the lower end moves: a gain position of
            // 0.7 lights the bar from 0.7 to 1.
            ranges.level->from = 1.0;
            ranges.level->to = 1.0;
            ranges.hold->enabled = false;
        }
    }
}

YString YLevelMeterItem::FormatLevel(double level) {
    return FormatDecibelsNumber(level);
}

void YLevelMeterItem::Reset() {
    // At most one of the two is set, since each constructor fills in its own.
    if (ballistics_)
        ballistics_->Reset();
    if (reset_)
        reset_();
}

double YLevelMeterItem::GetReadOut(int bar) const {
    if (!ballistics_)
        return readOut_ ? readOut_() : 0;
    // A column has one read-out for all its bars, so it takes the value of the whole ballistics.
    if (!HasRows())
        return ballistics_->GetReadOut();
    // The channel is held to the last one that the ballistics keep, so that a panel scrolled
    // further still gives a valid index.
    const double maximum = ballistics_->GetMaximum(std::min(GetChannel(bar), YMeterBallistics::kMaxChannels - 1));
    // The maximum of a gain reduction is turned into a gain: 0.3 reads out as 0.7.
    return kind_ == Kind::Peak ? maximum : 1 - maximum;
}

void YLevelMeterItem::UpdateDisplay() {
    for (int bar = 0; bar < GetShownBars(); ++bar) {
        const int channel = GetChannel(bar);
        Reading reading;
        if (ballistics_ && channel < YMeterBallistics::kMaxChannels)
            reading = {ballistics_->GetLevelPosition(channel), ballistics_->GetHoldPosition(channel)};
        else if (source_)
            reading = source_(channel);
        // Below -80 dB, where the ballistics' guard against denormal numbers lies, the bar is empty.
        constexpr double kQuietest = 0.01;
        // Positions go with the square root of the amplitude, so 0.01 stands for 0.0001, which is
        // -80 dB. Gain reduction is left alone, because a low position there means a strong
        // reduction.
        if (kind_ == Kind::Peak) {
            reading.level = reading.level < kQuietest ? 0 : reading.level;
            reading.hold = reading.hold < kQuietest ? 0 : reading.hold;
        }
        Ranges& ranges = ranges_[bar];
        // A hold at the level, or at rest, would only thicken the bar's end.
        const bool showHold = kind_ == Kind::Peak ? reading.hold > reading.level && reading.hold > 0
                                                  : reading.hold < reading.level && reading.hold < 1;
        // Parking the start at -1, outside the bar, marks the bar when the marker goes, and makes
        // sure that the next hold counts as a move when it returns.
        if (ranges.hold->enabled != showHold) {
            ranges.hold->enabled = showHold;
            MoveEnd(bar, ranges.hold->from, -1);
        }
        if (kind_ == Kind::Peak) {
            MoveEnd(bar, ranges.level->to, reading.level);
        } else {
            // At rest the bar is empty, not one segment long.
            constexpr double kRest = 1 - 1e-6;
            if (const bool reduces = reading.level < kRest; ranges.level->enabled != reduces) {
                ranges.level->enabled = reduces;
                MoveEnd(bar, ranges.level->from, 1);
            }
            MoveEnd(bar, ranges.level->from, reading.level);
        }
        // The marker has no length: its end follows its start, and only when the start has really
        // moved, so the two stay equal.
        if (showHold && MoveEnd(bar, ranges.hold->from, reading.hold))
            ranges.hold->to = reading.hold;
        if (HasRows() || bar == 0)
            SetValueText(bar, FormatLevel(GetReadOut(bar)));
    }
    RepaintMovedBars();
}
