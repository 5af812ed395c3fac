#pragma once

#include <functional>

class YControl;
class YPresetManager;
class YProgressSink;

/// Listens to the plug-in for `rounds` rounds and moves what the AGC measured into its output gain after each, with
/// a call before and after every round: the plug-in's `MeasureGain`.
using YGainMeasurement = std::function<bool(YProgressSink& progress, int rounds, const std::function<void(int)>& before,
                                            const std::function<void(int)>& after)>;

/// Evens out the loudness of all the plug-in's presets: loads each in turn, lets the AGC correct its output gain
/// while the host plays, and stores it back. A progress window over `owner` shows the run, and its Cancel stops after
/// the round at hand, which stores nothing; those stored before stay stored. A failure is shown. False when nothing was
/// done.
bool ProcessPresetsWithGain(YPresetManager& manager, YControl& owner, const YGainMeasurement& measure);
