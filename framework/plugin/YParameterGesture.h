#pragma once

#include "plugin/YAudioPlugin.h"

/// One edit that a user makes in an editor, as the host hears it: its begin, the values, its end. Hosts record touch
/// and latch automation, and group undo, by these pairs, so an editor control opens one for each drag, wheel burst,
/// click or typed value, and sends every value of it in between:
///
///     plugin.BeginParameterGesture(index);    // or YAudioEffectPluginToAudioPluginAdapter::BeginRecordGesture
///     ...SendAutomationToHost(index, value) or OnParameterEdited(record), as often as the value moves...
///     plugin.EndParameterGesture(index);      // or EndRecordGesture
///
/// or, where one scope holds the whole edit, this object. Gestures of one parameter may nest: only the outermost pair
/// reaches the host. A value sent outside any gesture is wrapped in a pair of its own. GUI thread only: what the audio
/// thread reports goes to the host with its block, without a gesture.
class YParameterGesture {
public:
    YParameterGesture(YAudioPlugin& plugin, int index) : plugin_(plugin), index_(index) {
        plugin_.BeginParameterGesture(index_);
    }
    ~YParameterGesture() { plugin_.EndParameterGesture(index_); }
    YParameterGesture(const YParameterGesture&) = delete;
    YParameterGesture& operator=(const YParameterGesture&) = delete;

private:
    YAudioPlugin& plugin_;
    int index_;
};
