#pragma once

#include "base/text/YString.h"

/// Throws the translated message, filled with the paths and followed by the description of the system's last error.
[[noreturn]] void ThrowFileError(const char* format, const YString& path = {}, const YString& secondPath = {});
