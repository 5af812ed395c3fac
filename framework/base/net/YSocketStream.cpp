/*
 * Builds blocking reads and writes with a time-out on a socket that reports when it would block.
 * Read and Write try the socket first, wait only if it would block, then try again, so each wait
 * gets the full time-out.
 */
#include "base/net/YSocketStream.h"

#include <algorithm>
#include <chrono>

using Direction = YNativeSocket::Direction;

void YSocketStream::CheckOpen() const {
    if (!socket_.IsOpen())
        ThrowNetworkError("The network socket stream has not been initialized.");
}

void YSocketStream::Close() {
    socket_.Close();
    endReached_ = true;
}

bool YSocketStream::Wait(Direction direction) {
    constexpr int cancelInterval = 50;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_);
    // The body runs before the clock is tested, so even a time-out of 0 polls the socket once.
    do {
        if (isCancelled_ && isCancelled_())
            ThrowNetworkError("Processing has been cancelled.");
        // Waits in slices to give the cancel check its turn: 15000 is waited in steps of 50, 20 in
        // one of 20, and a negative time-out counts as 0.
        if (socket_.Wait(direction, std::clamp(timeout_, 0, cancelInterval)))
            return true;
    } while (std::chrono::steady_clock::now() < deadline);
    return false;
}

void YSocketStream::WaitOrThrow(Direction direction) {
    if (!Wait(direction))
        ThrowNetworkError("The server did not answer in time.");
}

int YSocketStream::Read(void* buffer, int count) {
    CheckOpen();
    int total = 0;
    while (total < count) {
        const int received = socket_.Receive(static_cast<char*>(buffer) + total, count - total);
        if (received > 0) {
            total += received;
        } else if (received == YNativeSocket::kWouldBlock) {
            WaitOrThrow(Direction::Receive);
        } else {
            endReached_ = true;
            // Bytes already received are delivered first; a later call that gets nothing returns
            // -1.
            return total > 0 ? total : -1;
        }
    }
    return total;
}

void YSocketStream::Write(const void* data, int count) {
    if (!socket_.IsOpen())
        ThrowNetworkError("Could not write to socket stream.");
    for (int total = 0; total < count;) {
        const int sent = socket_.Send(static_cast<const char*>(data) + total, count - total);
        if (sent > 0) {
            total += sent;
        } else if (sent == YNativeSocket::kWouldBlock) {
            WaitOrThrow(Direction::Send);
        } else {
            endReached_ = true;
            ThrowNetworkError(total > 0 ? "Not all data have been sent."
                                        : "All data were not sent before target disconnected.");
        }
    }
}
