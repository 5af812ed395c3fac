#pragma once

class YAudioPlugin;
class YControl;

/// Lets the user pick one of all a plug-in's parameters, in a modal window with folders made from their identifiers.
/// Answers its index, or -1 when the user cancels.
int SelectParameter(YAudioPlugin& plugin, YControl& owner, int currentIndex);
