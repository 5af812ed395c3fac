#pragma once

#include "base/net/YTCPClient.h"
#include "base/net/YURL.h"

/// A form field or a header line.
struct YHTTPField {
    YString name, value;
};
using YHTTPFields = std::vector<YHTTPField>;

/// A minimal HTTP/1.0 client. `Get` or `Post` connects, `SendRequest` sends and reads the reply's header, and `Read`
/// then delivers the reply's body. All of them block, within the time-out.
class YHTTPStream : public YTCPClient {
public:
    /// Reading fails beyond these many bytes of a reply.
    static constexpr int64_t kMaximumHeaderSize = 16 << 10, kMaximumBodySize = 64 << 20;

    /// The values of the parameters are escaped; their names are not.
    void Get(const YURL& url, const YHTTPFields& parameters = {});
    void Post(const YURL& url, const YHTTPFields& parameters = {});
    /// Sent with every request from now on.
    void AddRequestHeader(const YString& name, const YString& value) { requestHeaders_.push_back({name, value}); }
    /// True for a status of 2xx. The body of any other reply can be read all the same. A redirect is sent the same
    /// method and body.
    bool SendRequest(int redirectsLeft);

    /// -1 until a reply has come.
    int GetStatus() const { return status_; }
    const YString& GetReason() const { return reason_; }
    /// The name ignores letter case. Throws when the last reply has no such header.
    YString GetReplyHeader(const YString& name) const;
    /// The announced length of the body; 0 when there was none.
    int64_t GetSize() override { return contentLength_.value_or(0); }
    /// Stops at the announced length, and throws when the connection ends before it.
    int Read(void* buffer, int count) override;

private:
    void Prepare(const YURL& url, bool isPost);
    void WriteRequest();
    void ReadReplyHeader();

    YURL url_;
    bool isPost_ = false;
    YString form_;
    YHTTPFields requestHeaders_, replyHeaders_;
    int status_ = -1;
    YString reason_;
    std::optional<int64_t> contentLength_;
    /// Of the header or the body, whichever is being read.
    int64_t received_ = 0, limit_ = 0;
};
