#pragma once

#include "base/text/YString.h"

enum class YClipboardError { Memory, Open, Access, NoData };

/// Throws YException; `reason` is the system's own text, where it has one.
[[noreturn]] void ThrowClipboardError(YClipboardError error, const YString& reason = {});
