/*
 * Reads the maker's addresses from the plug-in configuration and lets through only those that pass
 * a strict check of their characters and form. The getters return an empty string for a value that
 * is missing or refused, so callers need to test only for emptiness. The host is the base of the
 * update check, the download page and the note endpoint, while OpenWebPage checks each address
 * once more before the browser gets it.
 */
#include "editors/frame/YMakerServices.h"

#include "base/YException.h"
#include "base/files/YFile.h"
#include "base/module/YConfiguration.h"
#include "base/net/YHTTPStream.h"
#include "base/text/YFormatter.h"

namespace YMakerServices {

namespace {

// Blanks around a value are dropped here, because the checks on hosts and addresses refuse any
// blank.
YString ReadSetting(const char* key) {
    return LoadPluginConfiguration().GetAttribute(key).Trim();
}

bool StartsWithNoCase(const YString& text, const char* prefix) {
    const YString start(prefix);
    return text.GetLength() > start.GetLength() && text.Left(start.GetLength()).EqualsNoCase(start);
}

/// A host name with an optional port, and nothing that could lead the request elsewhere.
bool IsHostName(const YString& host) {
    if (host.IsEmpty())
        return false;
    for (const char16_t c : host)
        if (!(c >= u'a' && c <= u'z') && !(c >= u'A' && c <= u'Z') && !(c >= u'0' && c <= u'9') && c != u'.' &&
            c != u'-' && c != u':')
            return false;
    return true;
}

// The product's name is escaped, as it may hold blanks or "&"; the command is one of this file's
// own literals.
YString GetUpdateCheckPath(const YString& command, const YString& product) {
    return u"/updatecheck.php?cmd="_y + command + u"&product="_y + EscapeFormValue(product);
}

} // namespace

YString GetWebHost() {
    const YString host = ReadSetting(kWebHostKey);
    return IsHostName(host) ? host : YString();
}

YString GetProductPage(const YString& product) {
    // The check comes after the name is filled in, so it covers the address as the browser would
    // get it.
    const YString page = Format(ReadSetting(kProductPageKey), EscapeFormValue(product));
    return IsWebAddress(page) ? page : YString();
}

YString GetTutorialsPage() {
    const YString page = ReadSetting(kTutorialsPageKey);
    return IsWebAddress(page) ? page : YString();
}

YString GetSupportMail() {
    const YString address = ReadSetting(kSupportMailKey);
    // One address: no second recipient, header or body may ride along.
    for (const char16_t c : address)
        if (c <= u' ' || c >= 0x7F || c == u'?' || c == u'&' || c == u',' || c == u';' || c == u'%')
            return {};
    // Something must stand on both sides of the "@". In "a@b" it is at 1, below 3 - 1 = 2, and
    // passes; in "a@" it is at 1, not below 1, and fails.
    const int at = address.Find(u'@');
    return at > 0 && at < address.GetLength() - 1 ? address : YString();
}

std::optional<int64_t> GetCheckCode(int year) {
    const YString text = ReadSetting(kCheckMultiplierKey);
    int used = 0;
    const int64_t multiplier = text.ToInteger(10, &used);
    // The whole text must be a positive number: "12x" is refused because only two of its three
    // characters are used.
    if (text.IsEmpty() || used != text.GetLength() || multiplier <= 0)
        return std::nullopt;
    return int64_t(year) * multiplier;
}

bool IsWebAddress(const YString& address) {
    int schemeLength = 0;
    if (StartsWithNoCase(address, "http://"))
        schemeLength = 7;
    else if (StartsWithNoCase(address, "https://"))
        schemeLength = 8;
    else
        return false;
    for (const char16_t c : address)
        if (c <= u' ' || c >= 0x7F || c == u'"' || c == u'\\')
            return false;
    const YString rest = address.Mid(schemeLength);
    int end = 0;
    while (end < rest.GetLength() && rest[end] != u'/' && rest[end] != u'?' && rest[end] != u'#')
        ++end;
    return IsHostName(rest.Left(end));
}

bool OpenWebPage(const YString& address) {
    if (!IsWebAddress(address))
        return false;
    YFile::ExecuteWWW(address);
    return true;
}

UpdateReply CheckForUpdates(const YString& product) {
    const YString host = GetWebHost();
    if (host.IsEmpty())
        throw YException("No update server is configured.", YErrorCode::Network);
    YURL url = SplitURL(u"http://"_y + host);
    url.path = GetUpdateCheckPath(u"check"_y, product);
    YHTTPStream http;
    http.Get(url);
    http.SendRequest(0);
    if (http.ReadLine() != u"OK"_y)
        return {};
    const YString latest = http.ReadLine();
    // Tests for equality, not order: "7.10" gives an empty reply, and other text is passed on as
    // the newer version.
    return {latest == YString(kVersion) ? YString() : latest};
}

YString GetUpdatePage(const YString& product) {
    const YString host = GetWebHost();
    return host.IsEmpty() ? host : u"http://"_y + host + GetUpdateCheckPath(u"redirect"_y, product);
}

YString GetNoteAddress() {
    const YString host = GetWebHost();
    return host.IsEmpty() ? host : u"http://"_y + host + u"/submitnoteprog.php"_y;
}

} // namespace YMakerServices
