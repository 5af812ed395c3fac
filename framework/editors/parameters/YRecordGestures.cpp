/*
 * Connects a control's press and release to the plug-in's begin and end of a parameter gesture,
 * with the parameter index shared by both handlers.
 */
#include "editors/parameters/YRecordGestures.h"

#include "editors/parameters/YParameterValue.h"
#include "gui/toolkit/values/YControlValue.h"
#include "plugin/YAudioPlugin.h"
#include "plugin/parameters/YAutomationAdapter.h"
#include "plugin/parameters/YParameterInfo.h"

void BindRecordGestures(YControlValue& control, YAudioPlugin& plugin) {
    // The edit ends for the parameter that it began with, whatever the control shows by then.
    auto begun = std::make_shared<int>(-1);
    control.gestureBeginEvent.Add(&control, [&control, &plugin, begun] {
        auto* value = dynamic_cast<YParameterValue*>(control.GetValue());
        if (value && value->GetRecord().parameter) {
            *begun = value->GetRecord().parameter->GetFirstIndex();
            plugin.BeginParameterGesture(*begun);
        }
    });
    control.gestureEndEvent.Add(&control, [&plugin, begun] {
        // A press without a parameter leaves -1, so its release sends nothing; the exchange also
        // makes a second release do nothing.
        if (*begun >= 0)
            plugin.EndParameterGesture(std::exchange(*begun, -1));
    });
}
