#pragma once

#include "gui/toolkit/values/YControlValue.h"

enum class YValueControlKind { Tracker, Knob, ValueButton };

/// Adds a row to the container's last layout, or to a new grid of two columns: a label and the control, or a knob that
/// takes both columns and shows the caption itself.
YControlValue& CreateValueControl(YControl& container, YValueControlKind kind, const YContent& caption,
                                  const YString& id, YControlValue::Value value);
/// The same for where there is no room for a knob, which becomes a tracker.
YControlValue& CreateValueControl2(YControl& container, YValueControlKind kind, const YContent& caption,
                                   const YString& id, YControlValue::Value value);
