#pragma once

#include "base/text/YString.h"
#include "platform/YNativeSocket.h"

#include <optional>

/// Keeps the network library started for as long as it lives, or throws. Starting it on demand spares a plug-in that
/// never goes online, and the loader, which must not call it.
class YNetworkScope {
public:
    YNetworkScope();

private:
    YNativeSocket::Library library_;
};

/// A computer's name and IPv4 address.
struct YHostAddress {
    bool resolved = false;
    YString name;
    uint32_t address = 0; ///< The first octet is the lowest byte.

    /// Throws when the name service does not know the name.
    void Resolve(const YString& hostName);
    /// Of this computer.
    void ResolveLocal();
    /// Looks the name up, which can take seconds; it stays empty when there is none.
    void SetAddress(uint32_t newAddress);
};

/// Nothing unless the text is a dotted address.
std::optional<uint32_t> ParseIPv4Address(const YString& text);
YString FormatIPv4Address(uint32_t address);

/// Throws the translated message as a network failure.
[[noreturn]] void ThrowNetworkError(const char* message);
