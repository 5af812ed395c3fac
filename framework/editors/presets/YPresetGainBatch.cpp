/*
 * Runs a gain measurement over the presets, one round for each, and stores a preset again after
 * its round. The measurement drives the run: it calls back to load and to store, and reports to
 * `BatchProgress`, whose waiting loop handles the window messages. A failure of a step is noted on
 * its way through the measurement and shown at the end.
 */
#include "editors/presets/YPresetGainBatch.h"

#include "base/YException.h"
#include "base/text/YTranslation.h"
#include "gui/dialogs/messages/YMessageDialog.h"
#include "gui/dialogs/messages/YProgressWindow.h"
#include "plugin/YAudioPlugin.h"
#include "presets/YPresetManager.h"

#include <chrono>
#include <thread>

namespace {

/// Keeps the windows alive while the host plays each preset.
class BatchProgress final : public YProgressSink {
public:
    explicit BatchProgress(YControl& owner) : owner_(owner) {}

    void Begin(const YString& text, int stepCount) override {
        window_ = std::make_unique<YProgressWindow>(
            &owner_, YProgressWindow::Settings{.message = text,
                                               .maximum = double(stepCount),
                                               .canCancel = true,
                                               .title = TranslateString("Processing presets")});
        window_->ShowNonModal(&owner_);
    }
    /// Throws once the user has cancelled, which ends the measurement.
    void Wait(int step, int milliseconds) override {
        // Before `Begin` and after `End` there is no window, and the call returns at once without
        // waiting.
        if (!window_)
            return;
        window_->SetProgress(step);
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
        // Runs at least once, so even 0 milliseconds handles messages and notices a cancel.
        do {
            YControl::ProcessPendingMessages();
            // After the messages, in which the user may have cancelled.
            window_->Update();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        } while (std::chrono::steady_clock::now() < end);
    }
    void End() override { window_.reset(); }

private:
    YControl& owner_;
    std::unique_ptr<YProgressWindow> window_;
};

} // namespace

bool ProcessPresetsWithGain(YPresetManager& manager, YControl& owner, const YGainMeasurement& measure) {
    const int count = manager.GetPresetCount();
    if (count == 0) {
        ShowInformationMessage(TranslateString("There are no presets to process."), &owner);
        return false;
    }
    // The measurement keeps failures to itself, so the steps note theirs.
    std::optional<YString> failure;
    const auto noting = [&](const std::function<void()>& step) {
        try {
            step();
        } catch (const YException& error) {
            failure = error.GetText();
            throw;
        }
    };
    BatchProgress progress(owner);
    const int kept = manager.GetCurrentPresetIndex();
    // The round number is the index of the preset to load; storing ignores it and goes to the
    // current preset.
    measure(
        progress, count, [&](int round) { noting([&] { manager.LoadPresetAt(round); }); },
        [&](int) { noting([&] { manager.StoreCurrentPreset(); }); });
    manager.SetCurrentPresetIndex(kept);
    // A cancel is thrown from `Wait`, outside the two steps, so it leaves `failure` empty and
    // shows no error.
    if (failure)
        ShowErrorMessage(*failure, &owner);
    return !failure;
}
