#pragma once

#include "base/text/YString.h"

/// The entities of our mark-up: amp, lt, gt, apos, quot, #10 and #13.
namespace YXMLEntityCodec {

/// Names match in any case, and the character after a name is taken to be its ";". A character reference, decimal
/// ("&#345;") or hexadecimal ("&#x159;"), is read only whole, with its ";", and only for a character that XML allows.
/// Other references stay as they are.
YString Decode(const YString& text);
/// Characters that XML cannot hold become spaces.
YString Encode(const YString& text);

} // namespace YXMLEntityCodec
