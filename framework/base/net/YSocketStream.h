#pragma once

#include "base/net/YHostAddress.h"
#include "base/streams/YStream.h"

#include <functional>

/// A stream over a connected socket. Its operations wait for the peer, but never longer than the time-out.
class YSocketStream : public YStream {
public:
    static constexpr int kDefaultTimeout = 15000;

    /// The milliseconds for which the peer may make no progress before an operation throws.
    void SetTimeout(int milliseconds) { timeout_ = milliseconds; }
    /// The check runs on the stream's thread, some twenty times a second while it waits. By answering true it makes
    /// the operation throw.
    void SetCancelCheck(std::function<bool()> isCancelled) { isCancelled_ = std::move(isCancelled); }

    void Write(const void* data, int count) override;
    /// Waits for all `count` bytes. Once the peer has gone, gives what was left, and after that -1.
    int Read(void* buffer, int count) override;
    bool IsOpen() const override { return socket_.IsOpen(); }
    /// True before connecting and after the peer has gone.
    bool IsEndReached() const { return endReached_; }

    void CheckOpen() const;
    void Close();

protected:
    /// False when the time ran out.
    bool Wait(YNativeSocket::Direction direction);

    YNetworkScope network_;
    YNativeSocket socket_;
    bool endReached_ = true;

private:
    void WaitOrThrow(YNativeSocket::Direction direction);

    int timeout_ = kDefaultTimeout;
    std::function<bool()> isCancelled_;
};
