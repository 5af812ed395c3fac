#pragma once

#include "base/text/YString.h"

#include <functional>

/// Posts a message to a web form, and blocks until the server has accepted it. Throws otherwise: a refusal has the
/// server's reply as its text.
///
/// `keyText` is known to the server too, and is sent only inside a hash. The attachment is left out when it has no
/// name; `attachmentIsHex` says that its data is in hexadecimal digits. See YSocketStream for `isCancelled`.
void SubmitMessageForm(const YString& url, const YString& subject, const YString& keyText, const YString& text,
                       const YString& email, const YString& attachmentName = {}, const YString& attachmentData = {},
                       bool attachmentIsHex = false, std::function<bool()> isCancelled = {});
