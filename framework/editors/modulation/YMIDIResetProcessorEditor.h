#pragma once

#include "gui/controls/YPanel.h"
#include "gui/toolkit/values/YValueRow.h"

class YMIDIResetProcessor;

/// The settings of a MIDI reset: which notes restart an oscillator, and at which phase. A panel to place in any
/// container, or a window of its own.
///
/// The processor's settings are atomics, which controls cannot bind to: the panel edits copies and writes each change
/// through at once. Its timer reads the processor back every 200 ms, so a loaded state or preset shows by itself.
/// The processor must outlive the panel.
class YMIDIResetProcessorEditor : public YPanel {
public:
    /// Without a parent it is a window, "MIDI reset settings", which `owner` closes. The kind of the value controls
    /// also sets the number of columns.
    YMIDIResetProcessorEditor(YControl* parent, YMIDIResetProcessor& processor, YValueControlKind kind,
                              YControl* owner = nullptr);

    /// Shows the processor's present settings.
    void Refresh();

    void OnTimer() override;

private:
    struct Settings {
        bool enabled, noteOn, noteOnOnlyFirst, noteOff, noteOffOnlyLast;
        double minVelocity, maxVelocity;
        int minNote, maxNote, channel;
        double phase;

        bool operator==(const Settings&) const = default;
    };

    Settings Read() const;
    void Write();
    void OnEnableClick();

    YMIDIResetProcessor& processor_;
    /// What the controls are bound to.
    Settings shown_;
};
