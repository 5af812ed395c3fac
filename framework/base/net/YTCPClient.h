#pragma once

#include "base/net/YSocketStream.h"

/// A socket stream that connects to a server.
class YTCPClient : public YSocketStream {
public:
    /// Closes an earlier connection first. `host` is a name or a dotted address.
    void Connect(uint16_t port, const YString& host);
    /// Connects anew to the same host. Port 0 means the same port.
    void ConnectTo(uint16_t port);

    const YHostAddress& GetRemoteHost() const { return remoteHost_; }

private:
    YHostAddress remoteHost_;
    uint16_t port_ = 0;
};
