/*
 * Tests the exchange of presets with a server, both the automatic one that opening the preset
 * window starts and the one that the user asks for. Each test writes a document and a
 * configuration, starts a local server with prepared replies, and then compares the window, the
 * messages, the requests and the file. An exchange first asks with "receive" and then sends the
 * user's presets. Since the exchange blocks its caller, a test posts or queues beforehand whatever
 * must happen while it runs. Pictures of the progress window and the name prompt come last.
 */
#include "base/tests/support/LoopbackServer.h"
#include "editors/presets/YPresetExchangeRun.h"
#include "editors/presets/YPresetsMenu.h"
#include "editors/presets/tests/PresetUIFixture.h"
#include "gui/dialogs/messages/YProgressWindow.h"
#include "presets/YPresetExchange.h"

namespace {

using YTest::LoopbackServer;

/// The exchange of the plug-in's own manager, switched on, against a server of the test's.
class PresetExchangeWindow : public PresetUIFixture {
protected:
    explicit PresetExchangeWindow(double scale = 1) : PresetUIFixture(scale) { manager.takesPartInExchange = true; }

    // Null removes the server's address, as on an installation that has none. `automatic` sets the
    // switch that the window obeys when it opens.
    static void Configure(const LoopbackServer* server, bool automatic = true) {
        SaveConfigurationDocument([&](YXMLItem& configuration) {
            if (server)
                configuration.SetAttribute(YPresetExchange::kServerKey,
                                           "127.0.0.1:" + YString::FromInteger(server->Port()));
            else
                configuration.RemoveAttribute(YPresetExchange::kServerKey);
            configuration.SetAttributeInt("OnlinePresetExchange", automatic);
        });
    }
    /// What the server sends back for "receive": the hexadecimal of a document.
    static std::string Offer(const YString& xml) {
        // This element serves as a converter: binary content goes in, and its text comes out as
        // the body of the reply.
        YXMLItem hexadecimal;
        hexadecimal.SetBinaryBuffer(Parse(xml).SaveCompressedToBuffer(), false);
        return LoopbackServer::Reply(hexadecimal.GetText().ToUTF8());
    }
};

TEST_F(PresetExchangeWindow, ADueExchangeBringsPresetsIntoTheWindowAndSendsTheUsersOwn) {
    WriteDocument(R"(<Testpresets><preset name="Mine" level="1"/><preset name="Preset 2" level="2"/></Testpresets>)");
    const std::string offer = Offer(R"(<x><Directory Name="Shared"><preset name="Theirs" ExchangeIndex="4" level="6"/>
                                       </Directory></x>)");
    bool progressShown = false;
    // One handler answers both commands: "receive" gets the offer and anything else a plain "OK".
    // The line break after it must not turn the success into a failure.
    const LoopbackServer server([&](const LoopbackServer::Request& request) -> std::optional<std::string> {
        return request.Field("cmd") == "receive" ? offer : LoopbackServer::Reply("OK\r\n");
    });
    Configure(&server);
    // The progress window handles posted events while the exchange runs.
    YEvent<> look;
    look.Add([&] { progressShown = dynamic_cast<YProgressWindow*>(owner.FindTopOwnedWindow()) != nullptr; });
    look.Post();
    Open();
    EXPECT_TRUE(progressShown);
    SelectFolder("Shared");
    EXPECT_EQ(ListedNames(), "Theirs");

    const auto requests = server.Requests();
    // One opening makes two requests, and their order matters to the checks: first "receive", then
    // "send".
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].Field("id"), "Test");
    EXPECT_EQ(requests[1].Field("cmd"), "send");
    YXMLItem sent;
    sent.SetText(YString(requests[1].Field("data").value_or("")));
    // The default names stay at home, and so do the presets that came from the server.
    EXPECT_EQ(Names(YPresetTree::DecodePresetData(sent)), "Mine Shared()");
    const YXMLItem document = ReadDocument();
    // The highest index received was 4, so the document asks from 5 onwards the next time.
    EXPECT_EQ(document.GetAttribute("ExchangeIndex"), "5");
    EXPECT_TRUE(document.HasAttribute("LastOnlineExchange"));
    // Not due again for a week.
    Window().CloseWindow();
    Open();
    // Still the two requests of the first opening, because the date just stored keeps the exchange
    // from running again.
    EXPECT_EQ(server.Requests().size(), 2u);
}

// The window must hold what the exchange changed even when no preset was added. Otherwise its next
// save would write an older copy over the new date, index and marks.
TEST_F(PresetExchangeWindow, AnExchangeThatBringsNothingIsNotUndoneByTheWindowsNextSave) {
    WriteDocument(R"(<Testpresets ExchangeIndex="9"><preset name="Mine" level="1"/></Testpresets>)");
    // The offered index 3 lies below the document's 9, so "Old" is not taken in. The document's
    // index still follows the reply and becomes 3 + 1 = 4, as checked below.
    const std::string offer = Offer(R"(<x><preset name="Old" ExchangeIndex="3" level="6"/></x>)");
    const LoopbackServer server([&](const LoopbackServer::Request& request) -> std::optional<std::string> {
        return request.Field("cmd") == "receive" ? offer : LoopbackServer::Reply("OK");
    });
    Configure(&server);
    Open();
    EXPECT_EQ(ListedNames(), "Mine");
    // Adding a preset makes the window write its whole copy of the document, which is the save
    // that this test is about.
    Enter("Later");
    Click(FolderButton("add"));
    const YXMLItem document = ReadDocument();
    EXPECT_TRUE(document.HasAttribute("LastOnlineExchange"));
    EXPECT_EQ(document.GetAttribute("ExchangeIndex"), "4");
    EXPECT_EQ(YPresetTree::CollectPresets(document).at(0)->GetAttribute("ExchangeIndex"), "0") << "sent, and marked";
}

TEST_F(PresetExchangeWindow, FailuresAreReportedByExchangeNowAndTheDateIsKept) {
    WriteDocument(R"(<Testpresets><preset name="Mine" level="1"/></Testpresets>)");
    // Three kinds of bad reply: text that cannot be decoded, a document whose preset has no name,
    // and an empty body.
    for (const std::string& reply :
         {LoopbackServer::Reply("not hexadecimal"), Offer("<x><preset level=\"1\"/></x>"), LoopbackServer::Reply("")}) {
        // Each round has a server of its own, so the configuration must be written again with its
        // address.
        const LoopbackServer server(reply);
        Configure(&server);
        // The automatic exchange fails quietly, and the window still shows the document, dated.
        Open();
        EXPECT_EQ(ListedNames(), "Mine");
        Window().CloseWindow();
        // Drops whatever was recorded before, so that the single message counted below belongs to
        // the exchange that the user asked for.
        messages.clear();
        Answer("Close");
        ExchangePresetsNow(manager, owner);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_TRUE(messages[0] == "Could not access the preset exchange server." ||
                    messages[0] == "The preset exchange server sent an invalid reply.")
            << messages[0].ToUTF8();
        EXPECT_EQ(Names(ReadDocument()), "Mine");
        // So that the next round is due at once.
        YXMLItem document = ReadDocument();
        document.RemoveAttribute("LastOnlineExchange");
        YPresetFiles::Write(document, path);
    }
}

TEST_F(PresetExchangeWindow, CancelStopsAnExchangeThatWaitsForTheServer) {
    WriteDocument(R"(<Testpresets><preset name="Mine" level="1"/></Testpresets>)");
    // Gives no reply at all, so the exchange keeps waiting until it is cancelled.
    const LoopbackServer silent([](const LoopbackServer::Request&) { return std::nullopt; });
    Configure(&silent);
    // The progress window handles posted events while it waits, and the user confirms the cancellation.
    YEvent<> press;
    press.Add([&] { desktop.Click(*Top().Find("cancel")); });
    press.Post();
    // The steps are set up in the order in which the dialogs appear: "Yes" confirms the
    // cancellation, then "Close" ends the message that reports it.
    desktop.Queue([&] { desktop.Click(*Top().Find("Yes")); });
    Answer("Close");
    ExchangePresetsNow(manager, owner);
    EXPECT_EQ(messages, std::vector<YString>{"Processing has been cancelled."});
    EXPECT_EQ(Names(ReadDocument()), "Mine");
}

TEST_F(PresetExchangeWindow, NothingIsSentWithoutAServer) {
    WriteDocument(R"(<Testpresets><preset name="Mine" level="1"/></Testpresets>)");
    Configure(nullptr);
    Open();
    // Without a server no exchange has taken place, so no date may be stored. A date would hold
    // back the first real exchange once a server is set.
    EXPECT_FALSE(ReadDocument().HasAttribute("LastOnlineExchange"));
    Window().CloseWindow();
    Answer("Close");
    ExchangePresetsNow(manager, owner);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].StartsWith("No preset exchange server is set.")) << messages[0].ToUTF8();

    // Switched off, a configured server is left alone by the window.
    const LoopbackServer server(LoopbackServer::Reply("OK"));
    Configure(&server, false);
    Open();
    EXPECT_TRUE(server.Requests().empty());
    // Reads the switch back after turning it on, since Configure has just stored it as off.
    SetOnlinePresetExchange(true);
    EXPECT_TRUE(kOnlinePresetExchangeSwitch.Get());
}

} // namespace

namespace {

// Takes its scale from the test's parameter and hands it down to the fixture, so the whole desktop
// is built at that scale.
class PresetExchangePictures : public PresetExchangeWindow, public testing::WithParamInterface<double> {
protected:
    PresetExchangePictures() : PresetExchangeWindow(GetParam()) {}
};

/// The progress of an exchange that waits for its server, and the prompt for a preset's name.
TEST_P(PresetExchangePictures, OfTheProgressAndTheNamePrompt) {
    const LoopbackServer silent([](const LoopbackServer::Request&) { return std::nullopt; });
    Configure(&silent);
    // Redraws the window before the picture is taken. It is shared by both pictures, which differ
    // in name and in the moment at which they are taken.
    const auto save = [&](YControl& window, const char* name) {
        window.UpdateWindowNow();
        const YBitmap picture = desktop.Screenshot(window);
        EXPECT_GT(picture.GetWidth(), 200 * GetParam()) << name;
        if (const char* folder = std::getenv("TAVOLIN_SCREENSHOTS"))
            picture.SavePNG(YString(folder) + "/" + name + "-" + YString::FromInteger(int(GetParam() * 100)) + ".png");
    };
    YEvent<> look;
    // Runs while the exchange waits. The picture has to come before the click on "cancel", which
    // leads to the end of the progress window.
    look.Add([&] {
        save(*owner.FindTopOwnedWindow(), "exchangeprogress");
        desktop.Click(*Top().Find("cancel"));
    });
    look.Post();
    desktop.Queue([&] { desktop.Click(*Top().Find("Yes")); });
    Answer("Close");
    ExchangePresetsNow(manager, owner);

    // Queued before AddPreset is called, because the prompt blocks until it is closed. Escape
    // makes AskPresetName answer no value, and AddPreset then reports that nothing was added.
    desktop.Queue([&] {
        save(Top(), "nameprompt");
        desktop.PressKey(YKey::Escape);
    });
    EXPECT_FALSE(manager.AddPreset([&](const YString& proposal) { return AskPresetName(&owner, proposal); }));
}

INSTANTIATE_TEST_SUITE_P(Scales, PresetExchangePictures, testing::Values(1.0, 2.0));

} // namespace
