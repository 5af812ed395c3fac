#include "gui/toolkit/buttons/YRepeaterButton.h"

void YRepeaterButton::OnPress(YPoint point) {
    interval_ = initialDelay;
    StartTimer(interval_);
    Click(point);
}

void YRepeaterButton::OnRelease(YPoint, bool) {
    if (!IsPressed())
        StopTimer();
}

void YRepeaterButton::OnTimer() {
    // Enter comes up elsewhere once the window has lost the keyboard.
    if (!IsEnabledEffective() || !(IsButtonHeld(YButtons::Left) || IsWindowActive()))
        return StopTimer();
    interval_ = std::max(minimumInterval, interval_ * 9 / 10);
    StartTimer(interval_);
    Click(GetMousePosition());
}
