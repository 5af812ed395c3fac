/*
 * Wraps Winsock for non-blocking TCP: a successful Start comes before the other calls and is
 * paired with Stop, and Create and Accept return sockets already made non-blocking.
 */
#pragma once

#include <winsock2.h>
#include <ws2tcpip.h>

/// The few points in which the systems' socket interfaces differ.
namespace YSocketSystem {

using Handle = SOCKET;

constexpr int kSendFlags = 0;

inline bool Start() {
    WSADATA data;
    return WSAStartup(MAKEWORD(2, 2), &data) == 0;
}

inline void Stop() {
    WSACleanup();
}

// An invalid handle passes through untouched, so the error of the failed call is still there for
// WouldBlock.
inline Handle MakeNonBlocking(Handle handle) {
    u_long enabled = 1;
    if (handle != INVALID_SOCKET)
        ioctlsocket(handle, long(FIONBIO), &enabled);
    return handle;
}

inline Handle Create() {
    return MakeNonBlocking(socket(AF_INET, SOCK_STREAM, IPPROTO_TCP));
}

inline Handle Accept(Handle listener) {
    return MakeNonBlocking(accept(listener, nullptr, nullptr));
}

inline void Close(Handle handle) {
    closesocket(handle);
}

inline bool WouldBlock() {
    return WSAGetLastError() == WSAEWOULDBLOCK;
}

/// Not WSAPoll, which before Windows 10 never reports a refused connection.
inline bool Wait(Handle handle, bool send, int milliseconds) {
    // A refused connection shows up in the failed set and also ends the wait. 1500 ms becomes 1 s
    // and 500000 µs.
    fd_set ready{1, {handle}}, failed{1, {handle}};
    timeval limit{milliseconds / 1000, milliseconds % 1000 * 1000};
    return select(0, send ? nullptr : &ready, send ? &ready : nullptr, &failed, &limit) > 0;
}

} // namespace YSocketSystem
