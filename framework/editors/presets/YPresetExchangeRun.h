#pragma once

#include "base/text/YString.h"

class YControl;
class YPresetManager;

/// Runs one online preset exchange under a progress window over `owner`, whose Cancel stops it. Answers how many
/// presets arrived; throws `YException` for a failure, which includes a cancellation and a malformed reply.
int RunPresetExchange(YPresetManager& manager, const YString& address, YControl* owner);

// The two handlers of the settings window.

/// "Exchange now!": exchanges with the configured server whether or not the automatic exchange is on, and tells the
/// user what came of it.
void ExchangePresetsNow(YPresetManager& manager, YControl& settingsWindow);
/// The check box that switches the automatic exchange, which the next preset window runs when it is due. Throws
/// `YException` when the configuration cannot be written.
void SetOnlinePresetExchange(bool enabled);
