#pragma once

#include "base/YException.h"

#include <gtest/gtest.h>

namespace YTest {

/// Passes when `action` throws a `YException` of this code whose text contains `text`.
template <class Action>
testing::AssertionResult Fails(Action&& action, YErrorCode code, const YString& text) {
    try {
        action();
    } catch (const YException& failure) {
        if (failure.GetCode() == code && failure.GetText().Find(text) >= 0)
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << "threw code " << int(failure.GetCode()) << ": " << failure.what();
    }
    return testing::AssertionFailure() << "did not throw";
}

} // namespace YTest

#define EXPECT_FAILURE(statement, code, text) EXPECT_TRUE(YTest::Fails([&] { statement; }, YErrorCode::code, text))
