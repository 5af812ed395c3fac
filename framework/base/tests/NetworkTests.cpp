/*
 * Runs the URL parser, the HTTP client and the message form, using small servers on the local
 * machine, so no outside network is needed. A LoopbackServer answers with a fixed reply or a
 * function and records the requests it gets, which the tests then compare. Get or Post prepares a
 * request, SendRequest sends it and follows up to the given number of redirects, and the body is
 * read last.
 */
#include "base/net/YHTTPStream.h"
#include "base/net/YMessageForm.h"
#include "base/tests/support/ExpectFailure.h"
#include "base/tests/support/LoopbackServer.h"

using YTest::LoopbackServer;

namespace {

// Puts sending, redirects and reading the body into one call, so a bad reply is caught at
// whichever step refuses it.
YString Fetch(const LoopbackServer& server, int redirects = 1) {
    YHTTPStream http;
    http.Get(SplitURL(server.Address()));
    http.SendRequest(redirects);
    return http.ToText(false);
}

TEST(URL, SplitsAndResolves) {
    EXPECT_EQ(SplitURL("http://h:8080/p/q?x=1"), (YURL{"h", "/p/q?x=1", 8080}));
    // Port 0 becomes the default 80, and a :// inside the query does not count as a scheme.
    EXPECT_EQ(SplitURL("h:0"), (YURL{"h", "/", 80}));
    EXPECT_EQ(SplitURL("h/p?u=https://x"), (YURL{"h", "/p?u=https://x", 80}));
    EXPECT_FAILURE(SplitURL("HTTPS://h/"), NetworkProtocol, "HTTPS://h/");

    // The query holds a slash of its own, so it has to be cut off before the last folder is looked
    // up; otherwise next.html would land under /dir/page?a=b/.
    const YURL here{"h", "/dir/page?a=b/c", 81};
    const std::pair<const char*, YURL> locations[] = {{"next.html", {"h", "/dir/next.html", 81}},
                                                      {"../up.html", {"h", "/up.html", 81}},
                                                      {"/x#top", {"h", "/x", 81}},
                                                      {"?q=http://y", {"h", "/dir/page?q=http://y", 81}},
                                                      {"//other/x", {"other", "/x", 80}},
                                                      {"http://other:82", {"other", "/", 82}}};
    for (const auto& [location, target] : locations)
        EXPECT_EQ(here.Resolve(location), target) << location;
    EXPECT_EQ((YURL{"h", "/page"}).Resolve("next").path, "/next");
}

TEST(HTTPStream, SendsExactRequestsAndParsesTheReply) {
    // Mixed case, stray blanks and a body longer than its stated length are put in on purpose:
    // five bytes are read, giving hello.
    const LoopbackServer server("HTTP/1.0 200 Very good \r\ncontent-LENGTH: 5\r\nX-A:  b \r\n\r\nhello and more");
    const std::string tail = ":" + std::to_string(server.Port()) + "\nConnection: Close\n";
    YHTTPStream http;
    http.Get({"localhost", "/a b\r\n", server.Port()}, {{"q", u"x y&\u00E9"}});
    EXPECT_TRUE(http.SendRequest(0));
    EXPECT_EQ(http.GetReason(), "Very good");
    EXPECT_EQ(http.GetReplyHeader("x-a"), "b");
    EXPECT_EQ(http.GetSize(), 5);
    EXPECT_EQ(http.ToText(false), "hello");

    http.AddRequestHeader("X-B", "c");
    http.Post(SplitURL(server.Address("/f")), {{"a", u"\u00E9"}, {"b", "x&y"}});
    EXPECT_TRUE(http.SendRequest(0));
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].header, "GET /a%20b%0D%0A?q=x%20y%26%E9 HTTP/1.0\nHost: localhost" + tail + "\n");
    // A form body carries é as UTF-8, %C3%A9, where the query of the GET above has %E9. The length
    // follows from that: a=%C3%A9 is 8 bytes, & one and b=x%26y 7, together 16.
    EXPECT_EQ(requests[1].header, "POST /f HTTP/1.0\nContent-Type: application/x-www-form-urlencoded\n"
                                  "Content-Length: 16\nHost: 127.0.0.1" +
                                      tail + "X-B: c\n\n");
    EXPECT_EQ(requests[1].body, "a=%C3%A9&b=x%26y");
}

TEST(HTTPStream, FollowsRedirectsWithTheSameBody) {
    const LoopbackServer last(LoopbackServer::Reply("done"));
    // It serves one connection at a time, and is asked twice.
    const LoopbackServer first([&](const LoopbackServer::Request& request) {
        // The first hop goes by a relative address to /x on the same server, the second by a full
        // one to the other server, which takes exactly the two redirects allowed.
        return LoopbackServer::Redirect(request.target == "/x" ? last.Address("/new") : "/x");
    });
    const std::string large(300000, 'v');
    YHTTPStream http;
    http.Post(SplitURL(first.Address("/dir/page")), {{"a", large}});
    EXPECT_TRUE(http.SendRequest(2));
    EXPECT_FAILURE(http.GetReplyHeader("Location"), NetworkProtocol, "Requested HTTP header not found.");
    EXPECT_EQ(http.ToText(false), "done");
    EXPECT_EQ(last.Requests().at(0).target, "/new");
    EXPECT_EQ(last.Requests().at(0).Field("a"), large);

    http.Get(SplitURL(first.Address()), {{"a", "b"}});
    // One redirect leads to /x, whose reply is another; the limit then ends the chain with false
    // and status 302, not with an exception.
    EXPECT_FALSE(http.SendRequest(1));
    EXPECT_EQ(http.GetStatus(), 302);
    EXPECT_EQ(first.Requests().back().target, "/x");
}

TEST(HTTPStream, RefusesBadReplies) {
    // The rows follow the stages of a reply: status line, header lines, redirect target and body
    // length, then a line without end that must be given up at the size limit.
    const std::pair<std::string, const char*> replies[] = {
        {"", "Invalid HTTP reply header."},
        {"nonsense\n", "Invalid HTTP reply header line."},
        {"HTTP/1.0 200 OK\n", "YHTTPStream reading HTTP reply header."},
        {"HTTP/1.0 200 OK\nno colon\n\n", "YHTTPStream invalid HTTP reply header line."},
        {"HTTP/1.0 302 Moved\n\n", "Requested HTTP header not found."},
        {LoopbackServer::Redirect("https://127.0.0.1/"), "Secure addresses"},
        {"HTTP/1.0 200 OK\nContent-Length: 9\n\nshort", "incomplete"},
        {std::string(YHTTPStream::kMaximumHeaderSize + 1, 'x'), "too long"}};
    for (const auto& [reply, message] : replies)
        EXPECT_FAILURE(Fetch(LoopbackServer(reply)), NetworkProtocol, message);
}

TEST(TCPClient, ReportsTheEndAndFailures) {
    YTCPClient client;
    EXPECT_FAILURE(client.WriteText("x"), Network, "Could not write to socket stream.");
    EXPECT_FAILURE(client.ReadToEnd(), Network, "has not been initialized.");
    EXPECT_FAILURE(client.Connect(80, ""), Network, "Could not resolve network name \"\".");

    std::optional<LoopbackServer> server(std::string(60, 'x'));
    const uint16_t port = server->Port();
    client.Connect(port, "127.0.0.1");
    client.WriteText("GET /\n\n");
    char buffer[100];
    EXPECT_EQ(client.Read(buffer, 100), 60);
    EXPECT_EQ(client.Read(buffer, 100), -1);
    EXPECT_TRUE(client.IsEndReached());
    // The first writes to a closed connection can still succeed, as they merely fill system
    // buffers, so the test writes until one fails.
    EXPECT_FAILURE(while (true) client.WriteZeros(1024), Network, "sent");

    server.reset();
    EXPECT_FAILURE(client.ConnectTo(0), Network, "(host 127.0.0.1, port " + std::to_string(port) + ", code -1).");
}

TEST(HTTPStream, GivesUpOnASilentServer) {
    const LoopbackServer silent([](const LoopbackServer::Request&) { return std::nullopt; });
    YHTTPStream http;
    http.Get(SplitURL(silent.Address()));
    http.SetCancelCheck([] { return true; });
    EXPECT_FAILURE(http.SendRequest(0), Network, "cancelled");
    // With the check removed, the timeout is what has to end the wait.
    http.SetCancelCheck({});
    http.SetTimeout(20);
    EXPECT_FAILURE(http.ReadToEnd(), Network, "did not answer in time");
}

TEST(MessageForm, SendsSignedFields) {
    const LoopbackServer server(LoopbackServer::Reply(""));
    SubmitMessageForm(server.Address("/form"), "b", u"\u00E1", "x=&y", "c", "", "ignored");
    SubmitMessageForm(server.Address(), "", "", "", "", "n", "00", true);
    SubmitMessageForm(server.Address(), "", "", "", "", "n", "t", false);
    const auto requests = server.Requests();
    // The hash is the MD5 of abc: the key á reduced to a, then subject b and address c. The key
    // itself is not sent, and an attachment without a name is left out.
    EXPECT_EQ(requests.at(0).body, "email=c&text=x%3D%26y&subject=b&hash=900150983CD24FB0D6963F7D28E17F72");
    EXPECT_TRUE(requests.at(1).body.ends_with("&attachementname=n&attachementhex=00"));
    EXPECT_TRUE(requests.at(2).body.ends_with("&attachementname=n&attachement=t"));
}

TEST(MessageForm, ReportsRefusals) {
    const auto submit = [](const std::string& reply) {
        SubmitMessageForm(LoopbackServer(reply).Address(), "s", "k", "t", "e");
    };
    // A reply of 200 with text in it counts as a refusal, and the text becomes the message;
    // success is an empty body.
    EXPECT_FAILURE(submit("HTTP/1.0 200 OK\n\nBad hash"), General, "Bad hash");
    EXPECT_FAILURE(submit(LoopbackServer::Reply("", 500)), NetworkProtocol, "500");
}

} // namespace
