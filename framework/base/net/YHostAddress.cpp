/*
 * Translates between host names and IPv4 addresses through the native socket layer. Each lookup
 * first opens a YNetworkScope, which keeps the network library running until the lookup is over.
 * Resolve assigns the whole structure only after a name was found, so a failure there leaves the
 * previous address in place.
 */
#include "base/net/YHostAddress.h"

#include "base/YException.h"
#include "base/text/YFormatter.h"

void ThrowNetworkError(const char* message) {
    throw YException(TranslateString(message), YErrorCode::Network);
}

YNetworkScope::YNetworkScope() {
    if (!library_.IsStarted())
        ThrowNetworkError("WinSock could not be initializated.");
}

void YHostAddress::Resolve(const YString& hostName) {
    const YNetworkScope network;
    const std::optional<uint32_t> found = YNativeSocket::FindAddress(hostName.ToNarrow());
    if (!found)
        throw YException(FormatTranslated("Could not resolve network name \"{0}\".", hostName), YErrorCode::Network);
    *this = {true, hostName, *found};
}

void YHostAddress::ResolveLocal() {
    const YNetworkScope network;
    name = YNativeSocket::GetOwnName();
    if (name.IsEmpty())
        ThrowNetworkError("Could not resolve host network name.");
    // The argument is this object's own name, which works because Resolve builds the new value
    // before assigning it.
    Resolve(name);
}

void YHostAddress::SetAddress(uint32_t newAddress) {
    const YNetworkScope network;
    *this = {true, YNativeSocket::FindName(newAddress), newAddress};
}

std::optional<uint32_t> ParseIPv4Address(const YString& text) {
    return YNativeSocket::ParseAddress(text.ToNarrow());
}

YString FormatIPv4Address(uint32_t address) {
    return Format("{0}.{1}.{2}.{3}", address & 0xFF, address >> 8 & 0xFF, address >> 16 & 0xFF, address >> 24);
}
