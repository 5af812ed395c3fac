#include "editors/parameters/YPluginParameters.h"

#include "gui/controls/layouts/YLayoutGrid.h"
#include "gui/toolkit/values/YValueRow.h"
#include "plugin/YAudioEffectPluginToAudioPluginAdapter.h"
#include "plugin/effect/YAudioEffectPlugin.h"
#include "values/YValueNumber.h"

YPluginParameters::YPluginParameters(YControl* parent, const YString& id, bool caption, bool) : YPanel(parent, id, caption) {}

void YPluginParameters::SetPlugin(YAudioEffectPluginToAudioPluginAdapter* plugin, YEditorMode mode) {
    DeleteChildren();
    rows_.clear();
    plugin_ = plugin;
    if (!plugin)
        return;
    AddLayout<YLayoutGrid>(4);
    for (int index = 0; index < std::ssize(plugin->GetEffect().Description().records); ++index) {
        YParameterInfo& record = plugin->GetEffect().Parameter(index);
        if (record.range.type != YParameterType::Continuous)
            continue;
        Row& row = rows_.emplace_back(Row{index, record.GetPosition()});
        std::unique_ptr<YValue> value = std::make_unique<YValueNumber<double>>(&row.position, 0, 1);
        row.control = &CreateValueControl(*this, YValueControlKind(mode), record.name, record.id, std::move(value));
        row.control->changeEvent.Add(this, [this, &row, &record] {
            record.Set(record.range.FromPosition(row.position));
            plugin_->OnParameterEdited(row.recordIndex);
        });
    }
}

void YPluginParameters::RefreshParameter(int recordIndex) {
    for (Row& row : rows_) {
        if (recordIndex < 0 || recordIndex == row.recordIndex) {
            row.position = plugin_->GetEffect().Parameter(row.recordIndex).GetPosition();
            row.control->Invalidate();
        }
    }
}
