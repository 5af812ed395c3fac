#include "gui/controls/YStyle.h"

#include "base/module/YModule.h"
#include "gui/controls/YControl.h"

namespace {

constinit std::shared_ptr<YStyle> defaultStyle;

std::vector<YControlRef<>> GetWindowsUsing(const YStyle* style) {
    std::vector<YControlRef<>> windows;
    for (YControl* window : YControl::GetWindows())
        if (window->FindStyle() == style)
            windows.emplace_back(window);
    return windows;
}

} // namespace

const std::shared_ptr<YStyle>& YStyle::GetDefault() {
    return defaultStyle;
}

void YStyle::SetDefault(std::shared_ptr<YStyle> style) {
    if (std::exchange(defaultStyle, style) != style && style)
        style->RefreshWindows();
}

void YStyle::RefreshWindows() {
    for (const YControlRef<>& window : GetWindowsUsing(this)) {
        if (window)
            window->NotifyStyleChanged();
        if (window)
            window->ResetMinimalSize();
    }
}

YString YStyle::GetDefinitionsFolder() const {
    return definitionsFolder_.IsEmpty() ? YModule::GetSharedStylesPath() : definitionsFolder_;
}

bool YStyle::IsInClientArea(const YControl& control, YPoint point) const {
    return control.GetPaintingBounds().Contains(point);
}
