#pragma once

#include "base/text/YString.h"

/// Where an HTTP request goes.
struct YURL {
    static constexpr uint16_t kDefaultPort = 80;

    YString host;
    YString path = u"/"_y; ///< With its query, if any.
    uint16_t port = kDefaultPort;

    /// Where a "Location" header of a reply from here leads. Throws as `SplitURL` does.
    YURL Resolve(const YString& location) const;
    bool operator==(const YURL&) const = default;
};

/// Takes "[scheme://]host[:port][/path]" apart. Throws for an https address, which we would send in the clear.
YURL SplitURL(const YString& url);

/// These two escape the low 8 bits of a character as "%XX": the first for blanks and codes beyond ASCII, the second
/// for everything but letters and digits.
YString EscapeURLPath(const YString& text);
YString EscapeURLValue(const YString& text);
/// As `EscapeURLValue`, on the bytes of the text's UTF-8 form.
YString EscapeFormValue(const YString& text);
