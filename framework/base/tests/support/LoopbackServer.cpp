/*
 * Runs a small HTTP server for tests on one background thread. The constructor starts listening
 * before it launches the thread, which accepts a client, reads its request, records it and sends
 * what the handler returns. The test thread shares the request list with it under a mutex and ends
 * it through an atomic flag, which every wait on a socket checks.
 */
#include "base/tests/support/LoopbackServer.h"

#include "base/net/YHostAddress.h"

#include <atomic>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace YTest {

using Direction = YNativeSocket::Direction;

struct LoopbackServer::State {
    /// False once the server is to stop.
    bool Wait(const YNativeSocket& socket, Direction direction) const {
        // Waiting in short slices lets the thread notice the flag soon, even when no client ever
        // connects.
        while (!stopping)
            if (socket.Wait(direction, 10))
                return true;
        return false;
    }

    // False ends the caller's loop: the server is stopping, the peer has closed, or receiving
    // failed. A read that would block counts as true, so the caller simply tries again.
    bool ReceiveMore(YNativeSocket& client, std::string& data) const {
        char block[4096];
        const int count = Wait(client, Direction::Receive) ? client.Receive(block, sizeof block) : 0;
        if (count > 0)
            data.append(block, size_t(count));
        return count > 0 || count == YNativeSocket::kWouldBlock;
    }

    // Gives nothing when the connection ends before the request is complete. The header runs to
    // the first "\n\n", which it keeps, hence the 2 added to its length.
    std::optional<Request> ReceiveRequest(YNativeSocket& client) const {
        std::string data;
        while (data.find("\n\n") == data.npos)
            if (!ReceiveMore(client, data))
                return std::nullopt;
        Request request;
        request.header = data.substr(0, data.find("\n\n") + 2);
        request.method = data.substr(0, data.find(' '));
        // For "GET /a HTTP/1.0" the method is "GET", the target starts at 4 and runs to the next
        // space, giving "/a".
        const size_t target = request.method.size() + 1;
        request.target = data.substr(target, data.find(' ', target) - target);

        const std::string lengthName = "Content-Length: ";
        const size_t lengthAt = request.header.find(lengthName);
        // Without this header the body is taken to be empty, and the loop below reads no further.
        const size_t length =
            lengthAt == data.npos ? 0 : std::stoul(request.header.substr(lengthAt + lengthName.size()));
        while (data.size() < request.header.size() + length)
            if (!ReceiveMore(client, data))
                return std::nullopt;
        request.body = data.substr(request.header.size());
        return request;
    }

    void Serve(YNativeSocket& client) {
        const std::optional<Request> request = ReceiveRequest(client);
        if (!request)
            return;
        {
            // The request is recorded before the handler runs, so a test can see it even while it
            // stays unanswered. The lock is released first, so a handler may itself call Requests.
            const std::scoped_lock lock(mutex);
            requests.push_back(*request);
        }
        const std::optional<std::string> reply = handler(*request);
        // Without a reply, the connection is held open and its input discarded until the client
        // leaves or the server stops.
        for (std::string ignored; !reply && ReceiveMore(client, ignored);) {
        }
        for (size_t done = 0; reply && done < reply->size() && Wait(client, Direction::Send);) {
            const int count = client.Send(reply->data() + done, int(reply->size() - done));
            if (count == YNativeSocket::kFailed)
                return;
            // Send may take only part of the reply. A negative count other than kFailed adds
            // nothing, and the loop waits to send again.
            done += size_t(std::max(count, 0));
        }
    }

    // Declared before the listener so that it is constructed first and destroyed last.
    YNetworkScope network;
    YNativeSocket listener;
    unsigned short port = 0;
    Handler handler;
    std::mutex mutex;
    std::vector<Request> requests;
    std::atomic<bool> stopping = false;
    std::thread thread;
};

LoopbackServer::LoopbackServer(Handler handler) : state_(std::make_unique<State>()) {
    state_->handler = std::move(handler);
    // A port of zero means that listening failed. No thread runs yet at this point, so throwing
    // leaves nothing to join.
    if (!state_->listener.Create() || (state_->port = state_->listener.Listen(*ParseIPv4Address("127.0.0.1"))) == 0)
        throw std::runtime_error("Cannot listen on the loopback address.");
    // Starts last, when the handler and the listener it uses are ready. It refers to the
    // heap-allocated State, not to the LoopbackServer.
    state_->thread = std::thread([&state = *state_] {
        while (state.Wait(state.listener, Direction::Receive))
            if (YNativeSocket client; client.Accept(state.listener))
                state.Serve(client);
    });
}

LoopbackServer::LoopbackServer(const std::string& reply) : LoopbackServer([reply](const Request&) { return reply; }) {}

LoopbackServer::~LoopbackServer() {
    // Must precede the join, or the thread would never leave its loop. A handler still running has
    // to return first.
    state_->stopping = true;
    state_->thread.join();
}

unsigned short LoopbackServer::Port() const {
    return state_->port;
}

std::string LoopbackServer::Address(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(Port()) + path;
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
    // Copies the list under the lock, as the server thread may be appending to it.
    const std::scoped_lock lock(state_->mutex);
    return state_->requests;
}

std::string LoopbackServer::Reply(const std::string& body, int status, const std::string& extraHeaders) {
    return "HTTP/1.0 " + std::to_string(status) + " Reason\r\nContent-Length: " + std::to_string(body.size()) + "\r\n" +
           extraHeaders + "\r\n" + body;
}

std::string LoopbackServer::Redirect(const std::string& location) {
    return Reply({}, 302, "Location: " + location + "\r\n");
}

std::optional<std::string> LoopbackServer::Request::Field(const std::string& name) const {
    // The added '&' at both ends lets the first and last fields match like the others and
    // guarantees that the loop below stops. A target without '?' is searched whole, because npos +
    // 1 wraps to 0.
    const std::string form = '&' + (body.empty() ? target.substr(target.find('?') + 1) : body) + '&';
    const size_t start = form.find('&' + name + '=');
    if (start == form.npos)
        return std::nullopt;
    std::string value;
    // For "/p?a=1%2B2" and the name "a", the form is "&a=1%2B2&", reading starts at index 3, and
    // "%2B" becomes '+', giving "1+2".
    for (size_t i = start + name.size() + 2; form[i] != '&'; i += form[i] == '%' ? 3 : 1)
        value += form[i] == '%' ? char(std::stoi(form.substr(i + 1, 2), nullptr, 16)) : form[i];
    return value;
}

} // namespace YTest
