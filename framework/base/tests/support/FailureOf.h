#pragma once

#include "base/YException.h"

#include <string>

namespace YTest {

/// "code: message" of the YException that the action throws, or "none".
template <class Action>
std::string FailureOf(Action action) {
    try {
        action();
    } catch (const YException& failure) {
        return std::to_string(int(failure.GetCode())) + ": " + failure.what();
    }
    return "none";
}

} // namespace YTest
