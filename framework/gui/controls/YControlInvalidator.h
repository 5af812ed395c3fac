#pragma once

#include "gui/controls/YControl.h"
#include "gui/windowing/YInvalidator.h"

/// Lets any thread, the audio thread too, have a control repainted. It may outlive the control, so that an effect can
/// keep one while editors come and go. All but `InvalidateAll` is for the GUI thread.
class YControlInvalidator : public YInvalidator {
public:
    explicit YControlInvalidator(YControl* control = nullptr)
        : YInvalidator([this] {
              if (control_)
                  control_->InvalidateRect(control_->GetRect());
          }),
          control_(control) {}

    void SetControl(YControl* control) { control_ = control; }

private:
    YControlRef<> control_;
};
