/*
 * Connects in two steps, settling the remote address and then opening the socket, so ConnectTo can
 * reconnect without another name lookup.
 */
#include "base/net/YTCPClient.h"

#include "base/YException.h"
#include "base/text/YFormatter.h"

void YTCPClient::Connect(uint16_t port, const YString& host) {
    Close();
    if (const std::optional<uint32_t> address = ParseIPv4Address(host))
        remoteHost_ = {true, {}, *address};
    else
        remoteHost_.Resolve(host);
    ConnectTo(port);
}

void YTCPClient::ConnectTo(uint16_t port) {
    Close();
    if (port != 0)
        port_ = port;
    if (!socket_.Create())
        ThrowNetworkError("Could not create TCP socket.");
    // The order matters: the attempt is started, becoming writable or failing ends the wait, and
    // only then does HasFailed tell the outcome.
    if (!socket_.StartConnecting(remoteHost_.address, port_) || !Wait(YNativeSocket::Direction::Send) ||
        socket_.HasFailed()) {
        Close();
        throw YException(FormatTranslated("Could not connect to a TCP server (host {0}, port {1}, code {2}).",
                                          FormatIPv4Address(remoteHost_.address), port_, -1),
                         YErrorCode::Network);
    }
    endReached_ = false;
}
