#pragma once

#include <memory>

class YControl;

/// Observes a control, and becomes null when that is destroyed. Any event handler, and anything that runs a modal loop,
/// may destroy controls: hold one of these across such a call.
template <class Control = YControl>
class YControlRef {
public:
    YControlRef() = default;
    YControlRef(Control* control) : control_(control) {
        if (control)
            lifetime_ = control->lifetime_;
    }

    Control* Get() const { return lifetime_.expired() ? nullptr : control_; }
    operator Control*() const { return Get(); }
    Control* operator->() const { return Get(); }

private:
    Control* control_ = nullptr;
    std::weak_ptr<const void> lifetime_;
};
