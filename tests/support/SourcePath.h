#pragma once

#include <string>

namespace YTest {

/// The absolute UTF-8 path of a file given relative to the root of the source tree.
std::string SourcePath(const std::string& relative);

} // namespace YTest
