#pragma once

#include "gui/toolkit/buttons/YButton.h"

/// Clicks as soon as it is pressed, and then ever faster while it is held.
class YRepeaterButton : public YButton {
public:
    YRepeaterButton(YControl* parent, const YString& id = {}, YContent content = YString())
        : YButton(parent, id, std::move(content)) {}

    /// In milliseconds.
    int initialDelay = 200, minimumInterval = 40;

protected:
    void OnPress(YPoint point) override;
    void OnRelease(YPoint point, bool hit) override;
    void OnTimer() override;

private:
    int interval_ = 0;
};
