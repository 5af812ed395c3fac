#pragma once

#include "gui/controls/YPanel.h"

#include <deque>

class YAudioEffectPluginToAudioPluginAdapter;
class YControlValue;
enum class YEditorMode;

/// The generic editor of an effect's parameters. So far it lists the continuous ones, by their positions.
class YPluginParameters : public YPanel {
public:
    YPluginParameters(YControl* parent, const YString& id, bool caption, bool scrollable);

    /// Builds the controls anew; null removes them.
    void SetPlugin(YAudioEffectPluginToAudioPluginAdapter* plugin, YEditorMode mode);
    /// Shows a record's present value; -1 is all of them.
    void RefreshParameter(int recordIndex);

private:
    struct Row {
        int recordIndex;
        double position = 0;
        YControlValue* control = nullptr;
    };

    YAudioEffectPluginToAudioPluginAdapter* plugin_ = nullptr;
    std::deque<Row> rows_;
};
