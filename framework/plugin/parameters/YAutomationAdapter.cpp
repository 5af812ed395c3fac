/*
 * Turns local indices into host indices for reports to the host, and gives adapters a default way
 * to randomize. Values are read back from the owner by host index, and nothing is sent while there
 * is no owner.
 */
#include "plugin/parameters/YAutomationAdapter.h"

#include "base/YException.h"
#include "base/YRandom.h"
#include "plugin/YAudioPlugin.h"

#include <algorithm>

void YAutomationAdapter::Randomize(double amount) {
    if (!IsRandomizable())
        return;
    for (int i = 0; i < count_; ++i) {
        const double draw = YRandom::GetGlobal().NextUnit();
        // With amount 0.1, a draw of 0.75 moves the value by 0.25 * 2 * 0.1 = 0.05. Passing true
        // leaves it to the caller to update the effect afterwards.
        SetValue(i, amount < 1 ? std::clamp(GetValue(i) + (draw - 0.5) * 2 * amount, 0.0, 1.0) : draw, true);
    }
}

void YAutomationAdapter::SetValueIfChanged(int index, double value, bool noNotify) {
    if (value != GetValue(index))
        SetValue(index, value, noNotify);
}

void YAutomationAdapter::SendAutomation(int index) {
    if (owner_)
        SendAutomationValue(index, owner_->GetParameter(firstIndex_ + index));
}

void YAutomationAdapter::SendAutomationValue(int index, double value) {
    if (owner_)
        GuardEntry("YAudioPlugin::AutomationAdapter::SendAutomationValue",
                   [&] { owner_->SendAutomationToHost(firstIndex_ + index, value); });
}

void YAutomationAdapter::SendAutomationValueWithChange(int index, double value) {
    constexpr double kNudge = 1e-10;
    // Stepping down except near zero keeps the first value within 0..1: 1 is preceded by 1 -
    // 1e-10, and 0 by 1e-10.
    SendAutomationValue(index, value > kNudge ? value - kNudge : value + kNudge);
    SendAutomationValue(index, value);
}

int YAutomationAdapter::SendAllAutomation() {
    if (!owner_)
        return 0;
    return GuardEntry("YAudioPlugin::AutomationAdapter::SendAllAutomation", [&] {
        for (int index = firstIndex_; index < firstIndex_ + count_; ++index)
            owner_->SendAutomationToHost(index, owner_->GetParameter(index));
        return count_;
    });
}

void YAutomationAdapter::NeedUpdateEditor() {
    if (owner_)
        owner_->Parameters().NeedUpdateEditor(*this);
}
