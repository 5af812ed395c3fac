/*
 * Carries TCP over IPv4 on the system's socket calls, with the differences between systems left to
 * `YSocketSystem`. A client calls `Create`, `StartConnecting`, `Wait` for sending and then
 * `HasFailed`. A server calls `Create`, `Listen` and `Wait` for receiving, and then `Accept` on
 * another object. The object owns its handle, and both `Create` and `Accept` close the old one
 * first.
 */
#include "platform/YNativeSocket.h"

#ifdef _WIN32
#include "platform/win32/YSocketSystem.h"
#else
#include "platform/posix/YSocketSystem.h"
#endif

#include <utility>

using YSocketSystem::Handle;

namespace {

struct SocketAddress {
    SocketAddress(uint32_t address, uint16_t port) {
        value.sin_family = AF_INET;
        value.sin_port = htons(port);
        value.sin_addr.s_addr = address;
    }
    sockaddr* Get() { return reinterpret_cast<sockaddr*>(&value); }

    sockaddr_in value{};
    // Not constant, because `getsockname` writes the length back.
    socklen_t size = sizeof(sockaddr_in);
};

// Call it straight after the transfer, before another system call can replace the error that
// `WouldBlock` looks at.
int ToTransferResult(int64_t count) {
    if (count >= 0)
        return int(count);
    return YSocketSystem::WouldBlock() ? YNativeSocket::kWouldBlock : YNativeSocket::kFailed;
}

} // namespace

YNativeSocket::Library::Library() : started_(YSocketSystem::Start()) {}

YNativeSocket::Library::~Library() {
    if (started_)
        YSocketSystem::Stop();
}

bool YNativeSocket::Create() {
    Close();
    handle_ = intptr_t(YSocketSystem::Create());
    return IsOpen();
}

void YNativeSocket::Close() {
    // The handle is forgotten as it is closed, so a second call, such as the destructor's, does
    // nothing.
    if (IsOpen())
        YSocketSystem::Close(Handle(std::exchange(handle_, kNone)));
}

bool YNativeSocket::StartConnecting(uint32_t address, uint16_t port) {
    SocketAddress server(address, port);
    // An attempt that is still under way counts as started.
    return connect(Handle(handle_), server.Get(), server.size) == 0 || YSocketSystem::WouldBlock();
}

bool YNativeSocket::HasFailed() const {
    int error = 0;
    socklen_t size = sizeof error;
    // Reading SO_ERROR also clears it, so a second call may no longer report the same failure.
    return getsockopt(Handle(handle_), SOL_SOCKET, SO_ERROR, reinterpret_cast<char*>(&error), &size) != 0 || error != 0;
}

bool YNativeSocket::Wait(Direction direction, int milliseconds) const {
    return YSocketSystem::Wait(Handle(handle_), direction == Direction::Send, milliseconds);
}

int YNativeSocket::Send(const void* data, int count) {
    return ToTransferResult(send(Handle(handle_), static_cast<const char*>(data), count, YSocketSystem::kSendFlags));
}

int YNativeSocket::Receive(void* buffer, int count) {
    return ToTransferResult(recv(Handle(handle_), static_cast<char*>(buffer), count, 0));
}

uint16_t YNativeSocket::Listen(uint32_t address) {
    // Port 0 lets the system choose; `getsockname` then puts the real port into `local`.
    SocketAddress local(address, 0);
    const auto handle = Handle(handle_);
    if (bind(handle, local.Get(), local.size) != 0 || listen(handle, SOMAXCONN) != 0 ||
        getsockname(handle, local.Get(), &local.size) != 0)
        return 0;
    return ntohs(local.value.sin_port);
}

bool YNativeSocket::Accept(const YNativeSocket& listener) {
    Close();
    handle_ = intptr_t(YSocketSystem::Accept(Handle(listener.handle_)));
    return IsOpen();
}

std::optional<uint32_t> YNativeSocket::FindAddress(const std::string& name) {
    addrinfo wanted{}, *found = nullptr;
    wanted.ai_family = AF_INET;
    wanted.ai_socktype = SOCK_STREAM;
    // Windows would take the empty name for this computer's.
    if (name.empty() || getaddrinfo(name.c_str(), nullptr, &wanted, &found) != 0)
        return std::nullopt;
    // Takes the first address found, and copies it before the list is freed.
    const uint32_t address = reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr.s_addr;
    freeaddrinfo(found);
    return address;
}

std::string YNativeSocket::FindName(uint32_t address) {
    SocketAddress host(address, 0);
    char name[NI_MAXHOST];
    // NI_NAMEREQD makes an address without a name fail instead of coming back as digits.
    return getnameinfo(host.Get(), host.size, name, sizeof name, nullptr, 0, NI_NAMEREQD) == 0 ? name : "";
}

std::string YNativeSocket::GetOwnName() {
    char name[256] = {};
    // One byte is held back, so a truncated name still ends in a zero.
    return gethostname(name, sizeof name - 1) == 0 ? name : "";
}

std::optional<uint32_t> YNativeSocket::ParseAddress(const std::string& dotted) {
    in_addr address{};
    return inet_pton(AF_INET, dotted.c_str(), &address) == 1 ? std::optional(uint32_t(address.s_addr)) : std::nullopt;
}
