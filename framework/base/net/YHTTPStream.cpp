/*
 * Speaks HTTP/1.0 over a TCP connection. Get and Post connect and encode the fields, SendRequest
 * writes the request and parses the reply's header, and Read delivers the body. The header parser
 * itself reads through the overridden Read, so contentLength_, received_ and limit_ have to be set
 * separately for header and body. Following a redirect means a new connection, because each
 * request asks the server to close the old one.
 */
#include "base/net/YHTTPStream.h"

#include "base/YException.h"
#include "base/text/YFormatter.h"
#include "base/text/YTextReader.h"

#include <algorithm>

namespace {

constexpr int kSuccessClass = 2, kRedirectClass = 3;

[[noreturn]] void ThrowProtocolError(const char* message) {
    throw YException(TranslateString(message), YErrorCode::NetworkProtocol);
}

YString JoinForm(const YHTTPFields& fields, YString (*escape)(const YString&)) {
    YString form;
    for (const auto& [name, value] : fields) {
        // Serves as the test for the first field, since each field adds at least its "=".
        if (!form.IsEmpty())
            form += u'&';
        form += name + u'=' + escape(value);
    }
    return form;
}

YString ReadHeaderLine(YTextReader& reader, const char* messageAtEnd) {
    YString line;
    const bool found = reader.ReadLine(line);
    // Comes before the test for the end, so that a failed read raises its own error instead of
    // messageAtEnd.
    reader.ThrowIfFailed();
    if (!found)
        ThrowProtocolError(messageAtEnd);
    return line;
}

} // namespace

void YHTTPStream::Get(const YURL& url, const YHTTPFields& parameters) {
    Prepare(url, false);
    form_ = JoinForm(parameters, EscapeURLValue);
}

void YHTTPStream::Post(const YURL& url, const YHTTPFields& parameters) {
    Prepare(url, true);
    form_ = JoinForm(parameters, EscapeFormValue);
}

void YHTTPStream::Prepare(const YURL& url, bool isPost) {
    status_ = -1;
    url_ = url;
    isPost_ = isPost;
    Connect(url_.port, url_.host);
}

bool YHTTPStream::SendRequest(int redirectsLeft) {
    for (;; --redirectsLeft) {
        WriteRequest();
        ReadReplyHeader();
        // With redirectsLeft at 1, a first 302 is followed; a second one finds 0 and returns
        // false, its body still unread.
        if (redirectsLeft < 1 || status_ / 100 != kRedirectClass)
            return status_ / 100 == kSuccessClass;
        // The new location has a query of its own.
        if (!isPost_)
            form_.Clear();
        // A relative location is resolved against the address just asked. A redirect without a
        // "Location" header throws from GetReplyHeader.
        Prepare(url_.Resolve(GetReplyHeader("Location")), isPost_);
    }
}

void YHTTPStream::WriteRequest() {
    YString target = EscapeURLPath(url_.path), request;
    if (isPost_) {
        request = Format("POST {0} HTTP/1.0\nContent-Type: application/x-www-form-urlencoded\nContent-Length: {1}\n",
                         target, form_.ToUTF8().size());
    } else {
        // The path may already carry a query: "/a?x=1" with the form "b=2" becomes "/a?x=1&b=2".
        if (!form_.IsEmpty())
            target += (target.Find(u'?') < 0 ? "?" : "&") + form_;
        request = Format("GET {0} HTTP/1.0\n", target);
    }
    request += Format("Host: {0}:{1}\nConnection: Close\n", url_.host, url_.port);
    for (const auto& [name, value] : requestHeaders_)
        request += Format("{0}: {1}\n", name, value);
    request += u'\n';
    WriteText(isPost_ ? request + form_ : request);
}

void YHTTPStream::ReadReplyHeader() {
    replyHeaders_.clear();
    // A length left from an earlier reply would make Read cut this header short.
    contentLength_.reset();
    received_ = 0;
    limit_ = kMaximumHeaderSize;
    YTextReader reader(*this, "utf-8", 1); // Reading ahead would take bytes of the body.

    YString line = ReadHeaderLine(reader, "Invalid HTTP reply header.");
    const int space = line.Find(u' ');
    if (space < 0)
        ThrowProtocolError("Invalid HTTP reply header line.");
    // In "HTTP/1.0 404 Not Found" the space is at 8, so the status is taken from 9 to 11 and the
    // reason from 12 on, trimmed.
    status_ = int(line.Mid(space + 1, 3).ToInteger());
    reason_ = line.Mid(space + 4).Trim();

    // Held in a local until the header is finished: once contentLength_ is set, Read would count
    // the remaining header lines against it. If several valid lengths come, the last one wins.
    std::optional<int64_t> length;
    while (!(line = ReadHeaderLine(reader, "YHTTPStream reading HTTP reply header.")).IsEmpty()) {
        const int colon = line.Find(u':');
        if (colon < 0)
            ThrowProtocolError("YHTTPStream invalid HTTP reply header line.");
        replyHeaders_.push_back({line.Left(colon).Trim(), line.Mid(colon + 1).Trim()});
        const auto& [name, value] = replyHeaders_.back();
        if (name.EqualsNoCase("Content-length") && !value.IsEmpty() && value.IsDigits())
            length = std::max<int64_t>(value.ToInteger(), 0);
    }
    contentLength_ = length;
    received_ = 0;
    limit_ = kMaximumBodySize;
}

YString YHTTPStream::GetReplyHeader(const YString& name) const {
    for (const YHTTPField& header : replyHeaders_)
        if (header.name.EqualsNoCase(name))
            return header.value;
    ThrowProtocolError("Requested HTTP header not found.");
}

int YHTTPStream::Read(void* buffer, int count) {
    // With 100 bytes announced and 90 received, a request for 64 becomes 10. Once all have come,
    // the count is 0 and Read returns 0, not -1.
    if (contentLength_)
        count = int(std::min<int64_t>(count, *contentLength_ - received_));
    const int done = YTCPClient::Read(buffer, count);
    received_ += std::max(done, 0);
    if (received_ > limit_)
        ThrowProtocolError("The HTTP reply is too long.");
    // The inherited Read waits for the full count, so a shorter result means that the connection
    // has ended. Without an announced length, that end simply finishes the body.
    if (contentLength_ && done < count)
        ThrowProtocolError("The HTTP reply is incomplete.");
    return done;
}
