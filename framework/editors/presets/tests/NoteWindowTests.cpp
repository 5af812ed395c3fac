/*
 * Tests the window in which a user writes a note to the maker, against a server on the local
 * machine. A test writes the server's address into the configuration, queues what the user will
 * do, and then calls ContactSupport, which runs the window and the closing message. Afterwards it
 * compares the messages shown with the requests that the server received. The pictures at the end
 * open the window directly, without any server.
 */
#include "base/tests/support/LoopbackServer.h"
#include "editors/frame/YMakerServices.h"
#include "editors/presets/YNoteWindow.h"
#include "editors/presets/tests/PresetUIFixture.h"
#include "gui/toolkit/edits/YEdit.h"

namespace {

using YTest::LoopbackServer;

class NoteWindow : public PresetUIFixture {
protected:
    // Given null, it leaves the host setting as it is and does not remove it.
    static void Configure(const LoopbackServer* server) {
        SaveConfigurationDocument([&](YXMLItem& configuration) {
            if (server)
                configuration.SetAttribute(YMakerServices::kWebHostKey,
                                           "127.0.0.1:" + YString::FromInteger(server->Port()));
            configuration.SetAttribute(YMakerServices::kCheckMultiplierKey, "1234567");
        });
    }
    /// The user fills in the note window and confirms.
    void Write(const YString& email, const YString& note) {
        // The strings are captured by value, because the step runs after Write has returned, once
        // ContactSupport has opened the window.
        desktop.Queue([this, email, note] {
            auto& window = dynamic_cast<YNoteWindow&>(Top());
            window.GetEmailEdit().SetText(email);
            window.GetNoteEdit().SetText(note);
            desktop.Click(*window.Find("okbutton"));
        });
    }
};

TEST_F(NoteWindow, PostsTheSignedNoteAndReportsWhatTheServerSaid) {
    // An empty reply stands for success, and any other text is a refusal. "Bad hash" therefore has
    // to reach the user word for word.
    const LoopbackServer server([](const LoopbackServer::Request& request) -> std::optional<std::string> {
        return LoopbackServer::Reply(request.Field("text") == "refuse me" ? "Bad hash" : "");
    });
    Configure(&server);
    Write("me@example.org", "The knob is lovely.");
    Answer("Close");
    ContactSupport(owner, "YEqualizer");
    Write("", "refuse me");
    Answer("Close");
    ContactSupport(owner, "YEqualizer");
    // An empty note is turned down before anything is sent, which is why three calls lead to only
    // two requests.
    Write("me@example.org", "");
    Answer("Close");
    ContactSupport(owner, "YEqualizer");
    EXPECT_EQ(messages, (std::vector<YString>{"Your note has successfully been posted.", "Bad hash",
                                              "You did not specify any note."}));

    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].target, "/submitnoteprog.php");
    EXPECT_EQ(requests[0].Field("email"), "me@example.org");
    EXPECT_EQ(requests[0].Field("text"), "The knob is lovely.");
    // The product name arrives in capitals with a suffix, so "YEqualizer" becomes "YEQUALIZER
    // (PROG)".
    EXPECT_EQ(requests[0].Field("subject"), "YEQUALIZER (PROG)");
    // Checks the length alone. A missing field counts as empty, with length 0, and fails the
    // comparison.
    EXPECT_EQ(requests[0].Field("hash").value_or("").size(), 32u);
    EXPECT_FALSE(requests[0].Field("attachementname"));
}

TEST_F(NoteWindow, CancelSendsNothingAndWithoutAServerNoWindowOpens) {
    const LoopbackServer server(LoopbackServer::Reply(""));
    Configure(&server);
    desktop.Queue([this] { desktop.Click(*Top().Find("cancelbutton")); });
    ContactSupport(owner, "YEqualizer");
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_TRUE(messages.empty());

    SaveConfigurationDocument(
        [](YXMLItem& configuration) { configuration.RemoveAttribute(YMakerServices::kWebHostKey); });
    // Only the closing of the message is arranged, with no step for the note window, since that
    // window must not open.
    Answer("Close");
    ContactSupport(owner, "YEqualizer");
    EXPECT_EQ(messages, std::vector<YString>{"No server of the maker is configured for notes, so none can be sent."});
}

class NotePictures : public PresetUIFixture, public testing::WithParamInterface<double> {
protected:
    NotePictures() : PresetUIFixture(GetParam()) {}
};

TEST_P(NotePictures, OfTheWindow) {
    YNoteWindow window({.owner = &owner, .info = YString("You can use this form to contact Tavolin directly.")});
    window.GetEmailEdit().SetText("me@example.org");
    window.GetNoteEdit().SetText("The presets window could list the presets in one column.");
    desktop.Open(window);
    const YBitmap picture = desktop.Screenshot(window);
    // The least width grows with the scale: more than 420 pixels at 1.0 and more than 840 at 2.0.
    EXPECT_GT(picture.GetWidth(), 420 * GetParam());
    if (const char* folder = std::getenv("TAVOLIN_SCREENSHOTS"))
        picture.SavePNG(YString(folder) + "/notewindow-" + YString::FromInteger(int(GetParam() * 100)) + ".png");
}

INSTANTIATE_TEST_SUITE_P(Scales, NotePictures, testing::Values(1.0, 2.0));

} // namespace
