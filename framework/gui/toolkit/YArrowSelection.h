#pragma once

#include "gui/windowing/YSystemEvent.h"

#include <optional>

/// How far Left or Right moves a selection along a row: -1 or +1 as the key goes down, 0 as it comes up. Nothing for
/// any other key or event.
inline std::optional<int> ArrowSelectionStep(const YSystemEvent& event) {
    if (event.kind != YSystemEvent::KeyDown && event.kind != YSystemEvent::KeyUp)
        return std::nullopt;
    if (event.key != YKey::Left && event.key != YKey::Right)
        return std::nullopt;
    if (event.kind == YSystemEvent::KeyUp)
        return 0;
    return event.key == YKey::Left ? -1 : 1;
}

/// Lets Left and Right step through a row of choices, telling the listeners. Gives false for any other key or event.
template <class Control>
bool StepSelectionByArrow(Control& control, const YSystemEvent& event) {
    const std::optional<int> step = ArrowSelectionStep(event);
    if (step.value_or(0) != 0)
        control.SetSelected(control.GetSelected() + *step, true);
    return step.has_value();
}
