#pragma once

#include "gui/toolkit/buttons/YButton.h"

/// A button with an icon, a bold title and an explanation below it. Both texts are mark-up.
class YButtonWithInfo : public YButton {
public:
    YButtonWithInfo(YControl* parent, const YString& id, const YString& title, const YString& info,
                    std::optional<YStdIcon> icon = {});
};
