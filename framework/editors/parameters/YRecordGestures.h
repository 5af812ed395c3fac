#pragma once

class YAudioPlugin;
class YControlValue;

/// Wraps each of the user's edits of the control, from press to release, in the host's begin and end of an edit for
/// the host parameter of the record that it shows through a `YParameterValue`. The control may be given another record
/// between edits. The plug-in must outlive the control.
void BindRecordGestures(YControlValue& control, YAudioPlugin& plugin);
