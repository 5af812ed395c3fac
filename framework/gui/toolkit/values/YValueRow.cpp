/*
 * Adds a value's caption and control to a container as one row. CreateValueControl deals with the
 * knob and hands the other kinds to CreateValueControl2, where whatever is not a value button
 * becomes a tracker. The value is moved along through each call into the control's constructor.
 */
#include "gui/toolkit/values/YValueRow.h"

#include "gui/controls/content/YStatic.h"
#include "gui/controls/layouts/YLayoutGrid.h"
#include "gui/toolkit/values/YKnob.h"
#include "gui/toolkit/values/YTracker.h"
#include "gui/toolkit/values/YValueButton.h"

namespace {

template <class Control>
Control& AddLabeledValue(YControl& container, const YContent& caption, const YString& id, YControlValue::Value value) {
    // The control is made before its label, which is attached to it by reference.
    auto& control = container.Create<Control>(id, std::move(value));
    container.AddLabeledControl({}, control).SetContent(caption);
    return control;
}

YKnob& AddKnobRow(YControl& container, const YContent& caption, const YString& id, YControlValue::Value value) {
    constexpr int kColumns = 2;
    // An existing last layout is used again, so that successive knobs go into the same one.
    YLayout& layout =
        container.GetLastLayout() ? *container.GetLastLayout() : container.AddLayout<YLayoutGrid>(kColumns);
    auto& knob = layout.Create<YKnob>(id, std::move(value));
    knob.SetCaption(caption);
    // The layout found may be of another type, which has no columns to span.
    if (auto* grid = dynamic_cast<YLayoutGrid*>(&layout))
        grid->SetSpanAndSkip(knob, kColumns);
    return knob;
}

} // namespace

YControlValue& CreateValueControl(YControl& container, YValueControlKind kind, const YContent& caption,
                                  const YString& id, YControlValue::Value value) {
    if (kind == YValueControlKind::Knob)
        return AddKnobRow(container, caption, id, std::move(value));
    return CreateValueControl2(container, kind, caption, id, std::move(value));
}

YControlValue& CreateValueControl2(YControl& container, YValueControlKind kind, const YContent& caption,
                                   const YString& id, YControlValue::Value value) {
    if (kind == YValueControlKind::ValueButton)
        return AddLabeledValue<YValueButton>(container, caption, id, std::move(value));
    // A knob asked for through this function ends up here too.
    return AddLabeledValue<YTracker>(container, caption, id, std::move(value));
}
