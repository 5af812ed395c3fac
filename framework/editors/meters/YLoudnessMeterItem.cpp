/*
 * Shows one loudness meter as a bar filled from the bottom of the scale, with a marker at its
 * maximum, and lets a menu change how it measures. The refresh asks the meter for its mode each
 * time, so a change of mode needs no state here.
 */
#include "editors/meters/YLoudnessMeterItem.h"

#include "editors/meters/YMeterPanel.h"
#include "gui/toolkit/menus/YMenu.h"

YLoudnessMeterItem::YLoudnessMeterItem(YControl* parent, YMeterPanel& panel, const YString& name, YLoudnessMeter& meter)
    : YLoudnessBarItem(parent, panel, name), meter_(meter) {}

YLoudnessMeterItem::~YLoudnessMeterItem() = default;

void YLoudnessMeterItem::Reset() {
    meter_.Reset();
}

void YLoudnessMeterItem::UpdateDisplay() {
    const double power = meter_.GetPower();
    MoveBand(GetScale().minimum, ToShownLoudness(power));
    if (meter_.GetMode() == YLoudnessMeter::Mode::Integrated)
        MoveMarker(std::nullopt);
    else
        MoveMarker(ToShownLoudness(meter_.GetMaximumPower()));
    SetValueText(0, FormatLoudness(power));
    RepaintMovedBars();
}

void YLoudnessMeterItem::ShowContextMenu() {
    // This replaces the base's menu, so a right click on this meter does not offer the panel's
    // choice of channels.
    if (!meter_.MeasuresAll())
        return;
    struct Entry {
        const char* text;
        const char* help;
        int choice;
        bool checked;
    };
    const YLoudnessMeter::Mode mode = meter_.GetMode();
    const Entry entries[] = {
        {"Momentary loudness", "Uses 0.4 seconds integration window", kMomentary,
         mode == YLoudnessMeter::Mode::Momentary},
        {"Short-term loudness", "Uses 3 seconds integration window", kShortTerm,
         mode == YLoudnessMeter::Mode::ShortTerm},
        {"Integrated loudness", "Infinite integration with gating", kIntegrated,
         mode == YLoudnessMeter::Mode::Integrated},
        {"Prefiltering", "Enables the EBU standard prefiltering", kPrefiltering, meter_.IsPrefiltering()},
    };
    // The menu is a member because it must outlive this call: its result is read when it closes.
    // Opening it again destroys the one before.
    menu_ = std::make_unique<YMenu>(this, "LoudnessMenu");
    for (const Entry& entry : entries) {
        if (entry.choice == kPrefiltering)
            menu_->AddSeparator();
        menu_->AddItem(YMenuItem::WithDescription(
            entry.text, entry.help, entry.checked ? YStdIcon::CheckBoxOn : YStdIcon::CheckBoxOff, entry.choice));
    }
    menu_->closeEvent.Add(this, [this] {
        if (const int chosen = menu_->GetResultValue(); chosen != YMenu::kNoResult)
            Choose(chosen);
    });
    menu_->ShowNonModal(this);
}

void YLoudnessMeterItem::Choose(int choice) {
    if (choice == kPrefiltering)
        meter_.SetPrefiltering(!meter_.IsPrefiltering());
    else if (choice >= kMomentary && choice <= kIntegrated)
        meter_.SetMode(YLoudnessMeter::Mode(choice - kMomentary));
    // Shows the new mode at once, without waiting for the panel's timer.
    UpdateDisplay();
}
