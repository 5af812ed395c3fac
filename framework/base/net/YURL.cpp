/*
 * Splits addresses into host, port and path, resolves redirect targets against a current address
 * and percent-escapes text for requests. SplitURL and YURL::Resolve share one test for a scheme,
 * so they agree on what counts as absolute. The escape functions differ in the characters they let
 * through and in the encoding they start from.
 */
#include "base/net/YURL.h"

#include "base/YException.h"
#include "base/files/YPath.h"
#include "base/text/YCharacter.h"
#include "base/text/YFormatter.h"

namespace {

/// The length of a leading "scheme://", or 0. One that comes later is part of a query.
int GetSchemeLength(const YString& url) {
    const size_t end = url.View().find_first_of(u":/?#");
    return end != std::u16string_view::npos && url.View().substr(end).starts_with(u"://") ? int(end) + 3 : 0;
}

YString Before(const YString& text, char16_t delimiter) {
    // Without the delimiter, find returns npos and substr yields the whole text.
    return text.View().substr(0, text.View().find(delimiter));
}

bool IsAlphanumeric(char16_t c) {
    return YCharacter::IsLetter(c) || YCharacter::IsDigit(c);
}

YString Escape(const YString& text, bool (*isSafe)(char16_t)) {
    constexpr char16_t digits[] = u"0123456789ABCDEF";
    std::u16string escaped;
    for (const char16_t c : text) {
        if (isSafe(c))
            escaped += c;
        else
            escaped += {u'%', digits[c >> 4 & 15], digits[c & 15]};
    }
    return escaped;
}

} // namespace

YURL SplitURL(const YString& url) {
    const int schemeLength = GetSchemeLength(url);
    if (url.Left(schemeLength).Trim().EqualsNoCase("https://"))
        throw YException(FormatTranslated("Secure addresses are not supported ({0}).", url),
                         YErrorCode::NetworkProtocol);
    const YString rest = url.Mid(schemeLength), server = Before(rest, u'/');
    YURL result{.host = Before(server, u':')};
    if (server.GetLength() < rest.GetLength())
        result.path = rest.Mid(server.GetLength());
    // For "host:8080" the text after the colon gives 8080. Without a port the number is 0 and the
    // default stays.
    if (const auto port = uint16_t(server.Mid(result.host.GetLength() + 1).ToInteger()); port != 0)
        result.port = port;
    return result;
}

YURL YURL::Resolve(const YString& location) const {
    const YString target = Before(location, u'#');
    if (GetSchemeLength(target) > 0)
        return SplitURL(target);
    // Has to precede the test for a single slash, which would take the host for a path.
    if (target.StartsWith("//"))
        return SplitURL(target.Mid(2));

    YURL result = *this;
    // The old query is dropped first: "?p=2" seen from "/a/b?p=1" leads to "/a/b?p=2".
    const YString document = Before(path, u'?');
    if (target.StartsWith("/"))
        result.path = target;
    else if (target.IsEmpty() || target.StartsWith("?"))
        result.path = document + target;
    else
        result.path = CombinePath(ExtractDirectory(document) + u'/', target);
    return result;
}

YString EscapeURLPath(const YString& text) {
    // As a signed byte, 0x80 to 0xFF turn negative and are escaped along with blanks: 0xE9 is -23
    // and becomes "%E9".
    return Escape(text, [](char16_t c) { return int8_t(c) > ' '; });
}

YString EscapeURLValue(const YString& text) {
    return Escape(text, IsAlphanumeric);
}

YString EscapeFormValue(const YString& text) {
    std::u16string bytes;
    // Unsigned, so that byte 0xC3 widens to 0x00C3; a signed char would extend to 0xFFC3.
    for (const unsigned char byte : text.ToUTF8())
        bytes += byte;
    return EscapeURLValue(bytes);
}
