/*
 * Computes where one target goes for a control position, and keeps the data for that: range,
 * shape, bank values and the span seen while learning. The target is stored by name, and its index
 * is looked up again on loading or in `Resolve`. `Learn` gathers the span that `HasEffect` later
 * judges.
 */
#include "plugin/multiparameters/YParameterLink.h"

#include "base/xml/YStoreContext.h"
#include "plugin/YAudioPlugin.h"

#include <algorithm>

YParameterLink::YParameterLink() {
    banks.fill(0.5f);
    shape.AddEndPoints(0, 1);
    UpdateShape();
}

void YParameterLink::Bind(const YAudioPlugin& plugin, int index) {
    parameterIndex = index;
    parameterName = plugin.GetParameterID(index);
    capturedValue = plugin.GetParameter(index);
}

bool YParameterLink::Resolve(const YAudioPlugin& plugin) {
    parameterIndex = plugin.FindParameterIndexByName(parameterName);
    if (parameterIndex >= 0)
        return true;
    // The link still points at an existing parameter after a failure, which matters when it is the
    // only one of its list and so cannot be removed.
    parameterIndex = 0;
    parameterName = plugin.GetParameterID(0);
    return false;
}

void YParameterLink::AssignRandomTarget(const YAudioPlugin& plugin) {
    static constexpr const char* kExcluded[] = {
        "LFO", "MultiParameter", "Shape", "Synchronization", "MIDI controllers", "MIDI note controllers"};
    if (const int index = plugin.ChooseRandomParameter(kExcluded); index >= 0)
        Bind(plugin, index);
    enabled = true;
}

double YParameterLink::Map(double position, const YParameterLink& source) {
    const double shaped = shapeEnabled ? shapeCurve_.ValueAt(position) : position;
    // The shaped position 0..1 is stretched to -1..1, so 0.25 becomes -0.5 and the middle becomes
    // 0. The range comes from `source`, while shape and inversion stay this link's own.
    return MapControllerPosition(2 * shaped - 1, source.value, source.maxValue, source.range, source.rangeMode, invert);
}

double YParameterLink::MapBanks(double position, int bankCount) const {
    // With 4 banks, position 0.5 is place 1.5: blended, it is the mean of banks 1 and 2; otherwise
    // it rounds up to bank 2. The position must lie in 0..1, as nothing here checks the index.
    const double place = position * (bankCount - 1);
    if (!interpolate)
        return banks[int(place + 0.5)];
    const int below = int(place);
    const double fraction = place - below;
    // At position 1 this reads one entry past the last bank, with weight 0. The spare element of
    // `banks` makes that valid for the full 32.
    return banks[below] * (1 - fraction) + banks[below + 1] * fraction;
}

void YParameterLink::Learn(double position) {
    if (learnedMinimum < 0)
        learnedMinimum = learnedMaximum = position;
    learnedMinimum = std::min(learnedMinimum, position);
    learnedMaximum = std::max(learnedMaximum, position);
    // A single value leaves the range as it was. Values 0.3, 0.5 and 0.2 end as the interval 0.2
    // to 0.5 with range 0.3.
    if (learnedMaximum > learnedMinimum) {
        rangeMode = YRangeMode::Interval;
        value = learnedMinimum;
        maxValue = learnedMaximum;
        range = learnedMaximum - learnedMinimum;
    }
}

bool YParameterLink::HasEffect() const {
    if (learnedMaximum > learnedMinimum)
        return true;
    // The link that an unused list starts with has no target, and must not come alive by being passed over.
    const bool placeholder = !enabled && parameterName.IsEmpty();
    // An older link that was not touched stays, unless learning began with a clear. A link that
    // saw one unchanging value stays if its own two ends differ.
    return !rangeRequired && !placeholder && (learnedMinimum < 0 || value != maxValue);
}

void YParameterLink::Store(YStoreContext& context, const YAudioPlugin& plugin, int bankCount) {
    const bool loading = context.IsLoading();
    context.Store("ParameterEnabled", enabled, true);
    if (!context.Store("ParameterName", parameterName))
        parameterName.Clear();
    if (loading)
        parameterIndex = plugin.FindParameterIndexByName(parameterName);
    context.StoreClamped("Value", value, 0.5, 0.0, 1.0);
    context.StoreClamped("MaxValue", maxValue, 1.0, 0.0, 1.0);
    context.StoreClamped("Range", range, 1.0, 0.0, 1.0);
    StoreRangeMode(context, rangeMode, YRangeMode::UpAndDown);
    context.Store("Invert", invert, false);
    context.Store("UseFirstRange", useFirstRange, false);
    if (auto child = context.Child("Shape")) {
        context.Store("ShapeEnabled", shapeEnabled, false);
        shape.Serialize(*child);
        if (loading)
            UpdateShape();
    }
    if (bankCount == 0)
        return;

    context.Store("Interpolate", interpolate, true);
    // The raw floats are stored, so `bankCount` must not exceed the size of `banks`.
    const std::span bytes(reinterpret_cast<uint8_t*>(banks.data()), bankCount * sizeof(float));
    if (!loading)
        return context.GetItem().SetBinaryBuffer(bytes, false);
    context.GetItem().GetBinaryBuffer(bytes, false);
    for (float& bank : banks)
        bank = bank > 0 ? std::min(bank, 1.0f) : 0;
}
