/*
 * Adds everything that hosts can automate in one modulator to the plug-in's parameter list, and
 * keeps pointers to it for the editors. Most records become ordinary custom parameters. The shape
 * and the ADSR get special adapters, and the follower's RMS length gets one that covers only a
 * part of its range. Changes to the follower's records also call back, because its detector must
 * be set up again.
 */
#include "modulators/YLFO.h"

#include "plugin/YAudioPlugin.h"
#include "plugin/parameters/YRecordParameter.h"
#include "plugin/parameters/YSpecialParameter.h"

namespace {

constexpr int kMaxValueSourceKey = 3, kCurveSourceKey = 5;

/// A host parameter over a part of its record's range. Settings beyond it show as its ends.
class NarrowedParameter final : public YRecordParameter {
public:
    NarrowedParameter(YParameterInfo& record, const YParameterRange& range, std::function<void()> onChanged)
        : YRecordParameter(record), range_(range), onChanged_(std::move(onChanged)) {}

    // The host's position is taken within the narrow range. The flag spares only the editor:
    // onChanged_ runs in either case, or the follower would go on with the old value.
    void SetValue(int, double value, bool noNotify) override {
        record_.Set(range_.FromPosition(value));
        if (!noNotify)
            NeedUpdateEditor();
        onChanged_();
    }
    // A longer setting made in an editor reads as the top of the range, and remains in the record
    // until the host writes.
    double GetValue(int) const override { return range_.ToPosition(record_.Setting()); }
    // The default of the narrow range, not that of the record.
    double GetDefaultValue(int) const override { return range_.ToPosition(range_.defaultValue); }
    // Text goes through the record, so that it has the record's own format; only the position is
    // converted here.
    YString GetValueTextFrom01(int, double value) const override {
        return record_.FormatValue(range_.FromPosition(value));
    }
    double ParseValueText(int, const YString& text) const override {
        return range_.ToPosition(record_.ParseValue(text));
    }

private:
    YParameterRange range_;
    std::function<void()> onChanged_;
};

} // namespace

// Among equal source keys, the order in which the parameters are added here is the automation format.
void YLFO::Publish(const std::function<void()>& onFollowerChanged) {
    YParameterList& parameters = plugin_.Parameters();
    // Noted before anything is added, to tell this modulator's parameters from those already in
    // the list.
    const size_t firstAdded = parameters.GetAdapters().size();
    // Counted from 1 for the user: index 0 becomes LFO 1.
    const YString prefix = u"LFO "_y + FormatInteger(index_ + 1);
    const auto addRecord = [&](YParameterInfo& record, const std::function<void()>& onChanged = {}) {
        CreateCustomParameter(plugin_, record, prefix, record.sourceKey, onChanged);
    };
    const auto addAdapter = [&](std::unique_ptr<YAutomationAdapter> adapter, int sourceKey) {
        // Prefix and key are set before the list takes the adapter over.
        adapter->idPrefix = prefix;
        adapter->sourceKey = sourceKey;
        return &parameters.AddAutomationAdapter(std::move(adapter));
    };

    addRecord(enabled);
    targets.Publish(0, YParameterLinkList::Field::Value, prefix, 0);
    targets.Publish(0, YParameterLinkList::Field::MaxValue, prefix, kMaxValueSourceKey);
    targets.Publish(0, YParameterLinkList::Field::Range, prefix, 0);
    targets.PublishLaterLinks(prefix);
    for (YParameterInfo* record : {&records[Frequency], &syncLength, &syncType, &syncPhase})
        addRecord(*record);

    using enum YGeneratorParameterKind;
    // The main curve has a source key of its own, and the three others share the one for details.
    // Editors index the collected pointers by kind, so they must be added in the order of the
    // kinds.
    for (const auto kind : {Main, StepValues, StepShapes, Transformations})
        shapeParameters_.push_back(addAdapter(MakeGeneratorParameter(kind, shape, "Shape"),
                                              kind == Main ? kCurveSourceKey : kGeneratorDetailSourceKey));
    addRecord(records[SideChain]);
    addRecord(records[AutomatedValue]);

    for (YParameterInfo& record : follower.records) {
        // Compared by address, since the loop has no index to tell the records apart.
        if (&record == &follower.records[YLFOFollower::RMSLength])
            addAdapter(
                std::make_unique<NarrowedParameter>(record, YLFOFollower::kAutomatedRMSLength, onFollowerChanged),
                record.sourceKey);
        else
            addRecord(record, onFollowerChanged);
    }
    // No callback is passed: the envelope reads its thresholds and RMS length afresh when it
    // listens to the input.
    std::ranges::for_each(envelope.records, addRecord);
    adsrParameter_ = addAdapter(MakeADSRParameter(envelope.adsr, "Envelope"), kCurveSourceKey);
    std::ranges::for_each(randomizer.records, addRecord);
    std::ranges::for_each(pitch.records, addRecord);

    // Taken after the last addition, so that it also covers what the targets published themselves.
    const auto added = parameters.GetAdapters().subspan(firstAdded);
    hostParameters_.assign(added.begin(), added.end());
    plugin_.AddChild(notes_);
}
