/*
 * Converts between text and byte containers one element at a time, without any re-encoding.
 */
#pragma once

#include "base/streams/YStream.h"

#include <string>

namespace YTest {

inline YBytes Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

inline std::string Text(YByteSpan bytes) {
    return {bytes.begin(), bytes.end()};
}

} // namespace YTest
