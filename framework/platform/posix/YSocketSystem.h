#pragma once

#include <arpa/inet.h>
#include <cerrno>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

/// The few points in which the systems' socket interfaces differ.
namespace YSocketSystem {

using Handle = int;

/// Without it, sending to a peer that has gone would kill the host with SIGPIPE.
constexpr int kSendFlags = MSG_NOSIGNAL;

inline bool Start() {
    return true;
}

inline void Stop() {}

inline Handle Create() {
    return socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, IPPROTO_TCP);
}

inline Handle Accept(Handle listener) {
    return accept4(listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
}

inline void Close(Handle handle) {
    close(handle);
}

inline bool WouldBlock() {
    return errno == EAGAIN || errno == EINPROGRESS || errno == EINTR;
}

inline bool Wait(Handle handle, bool send, int milliseconds) {
    pollfd request{.fd = handle, .events = short(send ? POLLOUT : POLLIN), .revents = 0};
    return poll(&request, 1, milliseconds) > 0;
}

} // namespace YSocketSystem
