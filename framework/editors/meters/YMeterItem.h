#pragma once

#include "gui/controls/YPanel.h"
#include "gui/toolkit/displays/YBarMeter.h"

#include <array>

class YMeterPanel;
class YButton;
class YStatic;

/// One meter of a `YMeterPanel`: a bar for each channel that it shows, named and read out. In a panel of columns the
/// bars stand side by side under the name, over one read-out; in a panel of rows they lie one above the other, each
/// with its own read-out at its right end, and the name at the left. A click on a read-out resets every meter of the
/// panel, or this one alone with Ctrl; a right click opens the meter's menu.
///
/// Meters are views: they read what the effect measures when the panel refreshes them, on the GUI thread.
class YMeterItem : public YContainer {
public:
    static constexpr int kMaxBars = 8;
    /// In unscaled units: the name column and the read-outs of a panel of rows.
    static constexpr int kNameWidth = 100, kValueWidth = 80;

    /// At most `kMaxBars` bars. A meter that shows fewer channels than the panel, such as one of the sum of all,
    /// has fewer.
    YMeterItem(YControl* parent, YMeterPanel& panel, const YString& name, int barCount);

    YMeterPanel& GetPanel() const { return panel_; }
    int GetBarCount() const { return barCount_; }
    /// The bars that are shown: as many as the panel shows channels, up to the bar count.
    int GetShownBars() const { return shownBars_; }
    YBarMeter& GetBar(int bar) const { return *bars_[bar]; }
    /// Of a bar in a panel of rows; of the whole meter, whatever the bar, in a panel of columns.
    YString GetValueText(int bar = 0) const;

    /// Clears what the read-outs show since the last reset. Runs under the effect's lock.
    virtual void Reset() = 0;
    /// Moves the bars and read-outs to the present measurements, and repaints what changed.
    virtual void UpdateDisplay() = 0;
    /// A right click, at the pointer. The base offers the panel's choice of channels.
    virtual void ShowContextMenu();

    /// Shows the bars of the channels in use.
    void UpdateShownBars();

    void Initialize() override;

protected:
    /// A bar's value text, or the meter's one read-out.
    void SetValueText(int bar, const YString& text);
    /// Moves a range's end, and marks the bar for repainting when it moved. True then.
    bool MoveEnd(int bar, YBarMeter::Range::End& end, double value);
    /// Invalidates the bars that `MoveEnd` has marked.
    void RepaintMovedBars();
    /// The effect's channel that a bar shows.
    int GetChannel(int bar) const;
    bool HasRows() const;

private:
    void OnValueClick();

    YMeterPanel& panel_;
    int barCount_, shownBars_;
    std::array<YBarMeter*, kMaxBars> bars_{};
    std::array<bool, kMaxBars> moved_{};
    /// The one read-out of a column.
    YButton* readOut_ = nullptr;
};
