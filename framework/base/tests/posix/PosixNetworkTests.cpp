/*
 * Checks that connecting to a listener which never accepts ends in a Network failure instead of
 * hanging.
 */
#include "base/net/YTCPClient.h"
#include "base/tests/support/ExpectFailure.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

TEST(PosixNetwork, GivesUpOnAConnectionThatIsNeverAnswered) {
    // Once its backlog is full, a listener that accepts nothing ignores further attempts.
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    // Port 0 lets the system pick a free one, which getsockname reads back below.
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    socklen_t size = sizeof address;
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
    ASSERT_EQ(listen(listener, 0), 0);
    ASSERT_EQ(getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size), 0);

    // They live outside the lambda so that earlier connections stay open and keep the backlog
    // occupied while later ones are tried.
    YTCPClient clients[8];
    const auto connectAll = [&] {
        for (YTCPClient& client : clients) {
            client.SetTimeout(50);
            client.Connect(ntohs(address.sin_port), "127.0.0.1");
        }
    };
    EXPECT_FAILURE(connectAll(), Network, "Could not connect to a TCP server");
    close(listener);
}
