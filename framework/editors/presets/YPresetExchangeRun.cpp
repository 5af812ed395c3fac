/*
 * Connects the online preset exchange to the user interface: the exchange's reports go to a
 * progress window and its result into a message. `RunPresetExchange` leaves failures to its
 * caller, so `ExchangePresetsNow` can show them while the preset window passes over them.
 */
#include "editors/presets/YPresetExchangeRun.h"

#include "base/YException.h"
#include "base/module/YConfiguration.h"
#include "base/text/YFormatter.h"
#include "base/text/YTranslation.h"
#include "gui/dialogs/messages/YMessageDialog.h"
#include "gui/dialogs/messages/YProgressWindow.h"
#include "presets/YPresetExchange.h"

int RunPresetExchange(YPresetManager& manager, const YString& address, YControl* owner) {
    YProgressWindow progress(owner, {.maximum = YPresetExchange::kStepCount, .canCancel = true});
    progress.Show();
    // Remembers the last text, so that a step with the same text moves only the bar.
    YString shownText;
    // Both callbacks refer to the locals above, so they are good only until this function returns.
    const YPresetExchange::Progress reports{
        .show =
            [&](int step, const YString& text) {
                if (text != shownText)
                    progress.SetLineContent(shownText = text);
                progress.SetProgress(step);
            },
        .isCancelled =
            [&] {
                // Lets the user reach Cancel while the network is waited for.
                progress.Update();
                return progress.IsCancelled();
            },
    };
    return YPresetExchange::ExchangePresetsOnline(manager, address, reports);
}

void ExchangePresetsNow(YPresetManager& manager, YControl& settingsWindow) {
    try {
        // The progress window ends with this call, so it is gone by the time a message appears.
        const int added = RunPresetExchange(manager, YPresetExchange::GetAddress(), &settingsWindow);
        if (added == 0)
            ShowInformationMessage(TranslateString("There are no new presets available. Note that presets are managed "
                                                   "by our administrators and this is done usually once a week."),
                                   &settingsWindow);
        else
            ShowInformationMessage(FormatTranslated("{0} presets have been added.", added), nullptr);
    } catch (const YException& error) {
        ShowErrorMessage(error.GetText(), &settingsWindow);
    }
}

void SetOnlinePresetExchange(bool enabled) {
    kOnlinePresetExchangeSwitch.Set(enabled);
}
