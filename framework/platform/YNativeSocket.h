#pragma once

#include <cstdint>
#include <optional>
#include <string>

/// A TCP socket over IPv4. No operation blocks: `Wait` does the waiting. Addresses are in network byte order.
class YNativeSocket {
public:
    /// Keeps the system's network library started. Whoever calls anything here must hold one.
    class Library {
    public:
        Library();
        Library(const Library&) = delete;
        Library& operator=(const Library&) = delete;
        ~Library();

        bool IsStarted() const { return started_; }

    private:
        bool started_ = true;
    };

    enum class Direction { Receive, Send };

    /// Results of `Send` and `Receive` beside a byte count. `Receive` gives 0 once the peer has closed.
    static constexpr int kFailed = -1, kWouldBlock = -2;

    YNativeSocket() = default;
    YNativeSocket(const YNativeSocket&) = delete;
    YNativeSocket& operator=(const YNativeSocket&) = delete;
    ~YNativeSocket() { Close(); }

    bool Create();
    void Close();
    bool IsOpen() const { return handle_ != kNone; }

    /// The attempt is over when the socket is ready to send; `HasFailed` then tells how it went.
    bool StartConnecting(uint32_t address, uint16_t port);
    bool HasFailed() const;
    /// False when the time ran out. A socket that has failed counts as ready.
    bool Wait(Direction direction, int milliseconds) const;
    int Send(const void* data, int count);
    int Receive(void* buffer, int count);

    /// Listens on a free port, and returns it; 0 on failure. A connection is waiting when it is ready to receive.
    uint16_t Listen(uint32_t address);
    bool Accept(const YNativeSocket& listener);

    /// These two ask the name service, and block for as long as the system lets them.
    static std::optional<uint32_t> FindAddress(const std::string& name);
    /// Empty when the address has no name.
    static std::string FindName(uint32_t address);
    /// Empty on failure.
    static std::string GetOwnName();
    static std::optional<uint32_t> ParseAddress(const std::string& dotted);

private:
    static constexpr intptr_t kNone = -1;

    intptr_t handle_ = kNone;
};
