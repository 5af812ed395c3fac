#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace YTest {

/// An HTTP server on a free port of the loopback address. It serves one connection at a time, on a thread of its own.
class LoopbackServer {
public:
    struct Request {
        std::string header; ///< As it was sent, with the empty line.
        std::string method, target, body;

        /// The unescaped value of a field of the body's form, or of the query when there is no body.
        std::optional<std::string> Field(const std::string& name) const;
    };

    /// Answers the bytes to send before the connection is closed, or nothing to leave the client waiting.
    using Handler = std::function<std::optional<std::string>(const Request&)>;

    explicit LoopbackServer(Handler handler);
    /// Sends the same bytes to every request.
    explicit LoopbackServer(const std::string& reply);
    ~LoopbackServer();

    unsigned short Port() const;
    /// "http://127.0.0.1:port" and the path.
    std::string Address(const std::string& path = "/") const;
    /// Those received so far, oldest first.
    std::vector<Request> Requests() const;

    /// A whole reply. Each line of `extraHeaders` ends in CR LF.
    static std::string Reply(const std::string& body, int status = 200, const std::string& extraHeaders = {});
    static std::string Redirect(const std::string& location);

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace YTest
