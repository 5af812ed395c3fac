/*
 * Turns the parameter records of an effect's description into the adapters that its host parameter
 * list holds. CreateParameters walks either the fixed or the dynamic tables, plain records before
 * special ones, and hands them to one Factory, which carries the current group name from record to
 * record. The new adapters have no indices when it returns, so the list has to be renumbered
 * before they can be found.
 */
#include "plugin/parameters/YParameterFactory.h"

#include "plugin/effect/YPlugin.h"
#include "plugin/parameters/YParameterList.h"
#include "plugin/parameters/YRecordParameter.h"
#include "plugin/parameters/YSpecialParameter.h"

#include <algorithm>

namespace {

class EffectParameter final : public YRecordParameter {
public:
    EffectParameter(YPlugin& effect, YParameterInfo& record, int recordIndex, YString groupName)
        : YRecordParameter(record, std::move(groupName)), effect_(effect), recordIndex_(recordIndex) {}

    // Writes the record first, so that whoever is notified already reads the new value. With
    // `noNotify` it stops there, which lets YParameterInterpolator write a step per sub-block
    // without a notification for each.
    void SetValue(int, double value, bool noNotify) override {
        record_.SetPosition(value);
        if (noNotify)
            return;
        effect_.ParameterChanged(recordIndex_);
        if (!record_.Has(YParameterFlag::NoUpdate))
            effect_.RequestUpdate();
        NeedUpdateEditor();
    }
    void Randomize(double amount) override { record_.Randomize(amount); }

private:
    YPlugin& effect_;
    int recordIndex_;
};

struct Factory {
    YParameterList& parameters;
    YPlugin& effect;
    bool temporary;
    const std::function<void(int)>& refreshRecord;
    YString groupName{};

    void Add(YParameterInfo& record, int recordIndex) {
        // Comes before the early returns, so that a record without a host parameter still ends the
        // group.
        if (record.Has(YParameterFlag::EndsGroup))
            groupName.Clear();
        if (record.Has(YParameterFlag::NotAutomated))
            return;
        // Set before the adapter is made, so that a group's own parameter carries the group name
        // too.
        if (record.range.type == YParameterType::Group)
            groupName = record.name;
        if (!record.range.HasNumber())
            return;
        auto& parameter =
            parameters.AddAutomationAdapter(std::make_unique<EffectParameter>(effect, record, recordIndex, groupName));
        parameter.temporary = temporary;
        // Copies the callback, as the adapter can outlive the reference that the factory holds.
        parameter.onUpdateEditor = [refresh = refreshRecord, recordIndex] { refresh(recordIndex); };
    }

    void Add(YSpecialParameterInfo& record) {
        record.parameters.clear();
        if (const auto generator = std::get_if<YSignalGenerator*>(&record.object)) {
            using enum YGeneratorParameterKind;
            // Main has to come first, because Describe treats the first adapter of a record
            // differently from the rest.
            for (auto kind : {Main, StepValues, StepShapes, Transformations, ShapeHarmonics, Harmonics})
                if (kind != Harmonics || record.withHarmonics)
                    Add(record, MakeGeneratorParameter(kind, **generator, record.name));
        } else if (const auto adsr = std::get_if<YADSR*>(&record.object)) {
            Add(record, MakeADSRParameter(**adsr, record.name));
        } else if (const auto envelope = std::get_if<YEnvelope*>(&record.object)) {
            Add(record, MakeEnvelopeParameter(**envelope, record.name));
        } else {
            YAutomationAdapter& adapter = *std::get<YAutomationAdapter*>(record.object);
            parameters.AddAutomationAdapter(adapter);
            Describe(record, adapter);
        }
    }

    void Add(YSpecialParameterInfo& record, std::unique_ptr<YSpecialParameter> parameter) {
        // Captures the effect and not the factory, which is gone once CreateParameters returns.
        parameter->onChanged = [&effect = effect] {
            effect.ParameterChanged(-1);
            effect.RequestUpdate();
        };
        Describe(record, parameters.AddAutomationAdapter(std::move(parameter)));
    }

    void Describe(YSpecialParameterInfo& record, YAutomationAdapter& adapter) const {
        adapter.temporary = temporary;
        adapter.idPart = JoinWithDash(record.idPrefix, record.id);
        // Must run before the push_back below: an empty list marks the record's first adapter,
        // which keeps the record's source key, while later ones get at least
        // kGeneratorDetailSourceKey.
        adapter.sourceKey =
            record.parameters.empty() ? record.sourceKey : std::max(record.sourceKey, kGeneratorDetailSourceKey);
        record.parameters.push_back(&adapter);
    }
};

} // namespace

void CreateParameters(YParameterList& parameters, YPlugin& effect, YParameterTables tables,
                      const std::function<void(int)>& refreshRecord) {
    YPluginDescription& description = effect.Description();
    Factory factory{parameters, effect, tables == YParameterTables::Dynamic, refreshRecord};
    if (tables == YParameterTables::Fixed) {
        // Counts skipped records as well, so that the index stays the record's position in the
        // table.
        int index = 0;
        for (YParameterInfo& record : description.records)
            factory.Add(record, index++);
        for (YSpecialParameterInfo& record : description.specialRecords)
            factory.Add(record);
    } else if (description.traits.hasDynamicParameters) {
        // Dynamic records are numbered on from the fixed ones: after 10 fixed records the first
        // dynamic one is 10.
        int index = int(description.records.size());
        for (YParameterInfo* record : description.dynamicRecords)
            factory.Add(*record, index++);
        for (YSpecialParameterInfo* record : description.dynamicSpecialRecords)
            factory.Add(*record);
    }
}
