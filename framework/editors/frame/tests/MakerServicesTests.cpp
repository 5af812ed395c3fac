// The main menu's services: the update check, the maker's pages and mail, none of which is built in.

#include "base/module/YConfiguration.h"
#include "base/tests/support/LoopbackServer.h"
#include "editors/frame/YMainMenu.h"
#include "editors/frame/YMakerServices.h"
#include "editors/frame/tests/support/FrameFixture.h"
#include "gui/controls/content/YStatic.h"

namespace {

using YTest::LoopbackServer;

TEST(MakerServices, OnlyWebAddressesGoToTheBrowser) {
    // The scheme may be in either case, and a port, a path, a query and a fragment are allowed.
    for (const char* address :
         {"http://www.example.org", "https://example.org/page?x=1&y=2#top", "HTTPS://Example.org:8080/"})
        EXPECT_TRUE(YMakerServices::IsWebAddress(address)) << address;
    // Refused are an address without a scheme, other schemes, an empty host, a user name before
    // the host, and blanks or quotes anywhere.
    for (const char* address : {"", "www.example.org", "file:///etc/passwd", "javascript:alert(1)", "ftp://example.org",
                                "https://", "http:///path", "http://exa mple.org", "http://example.org/\"; rm -rf",
                                "mailto:a@example.org", "http://user@example.org/", "\\\\server\\share"})
        EXPECT_FALSE(YMakerServices::IsWebAddress(address)) << address;
    // The opening applies the same rule itself and reports the refusal, so a caller need not ask
    // IsWebAddress first.
    EXPECT_FALSE(YMakerServices::OpenWebPage("file:///etc/passwd"));
}

class Services : public YTest::FrameFixture {
protected:
    // Sets a single attribute and keeps the others. The tests call it in mid-run and expect the
    // very next question to the services to use the new value.
    static void Configure(const char* key, const YString& value) {
        SaveConfigurationDocument([&](YXMLItem& configuration) { configuration.SetAttribute(key, value); });
    }
    /// Runs a menu command, and answers what the dialog that it showed said; the dialog is answered with the key.
    YString Run(YMainMenu::Command command, int key = YKey::Escape) {
        YString said;
        // Queued before the command, which comes back only when its dialog has been answered. If
        // no message dialog is open, the text stays empty, and the searches in it fail.
        desktop.Queue([&] {
            for (YControl* shown : YControl::GetWindows())
                if (shown->GetID() == u"MessageDialog"_y)
                    said = shown->Find<YStatic>("Info")->GetContent()->GetText();
            desktop.PressKey(key);
        });
        Frame().ShowMainMenu();
        Frame().GetMainMenu()->Run(command);
        return said;
    }
};

TEST_F(Services, NothingIsSentOrOpenedUntilAnAddressIsConfigured) {
    EXPECT_EQ(YMakerServices::GetProductPage("YEqualizer"), YString());
    // Each command has a text of its own, so a message from the wrong command does not pass
    // either.
    EXPECT_NE(Run(YMainMenu::Command::CheckForUpdates).Find(u"No update server"_y), -1);
    EXPECT_NE(Run(YMainMenu::Command::Home).Find(u"No web site"_y), -1);
    EXPECT_NE(Run(YMainMenu::Command::Tutorials).Find(u"No tutorials page"_y), -1);
    EXPECT_NE(Run(YMainMenu::Command::MailSupport).Find(u"No e-mail address"_y), -1);
    EXPECT_NE(Run(YMainMenu::Command::ContactSupport).Find(u"No server"_y), -1);

    // What a configuration names must be of the kind that it stands for.
    Configure(YMakerServices::kProductPageKey, "file:///home/{0}");
    // A mail address with further fields behind it, and below it a host with a path, count as not
    // configured: the getters answer an empty text.
    Configure(YMakerServices::kSupportMailKey, "support@example.org?bcc=everyone@example.org");
    Configure(YMakerServices::kWebHostKey, "example.org/../evil");
    EXPECT_EQ(YMakerServices::GetProductPage("YEqualizer"), YString());
    EXPECT_EQ(YMakerServices::GetSupportMail(), YString());
    EXPECT_EQ(YMakerServices::GetWebHost(), YString());

    Configure(YMakerServices::kProductPageKey, "https://example.org/products/{0}");
    Configure(YMakerServices::kSupportMailKey, "support@example.org");
    // The product's name takes the place of {0} and is escaped for an address, so the blank
    // becomes %20.
    EXPECT_EQ(YMakerServices::GetProductPage("Y Equalizer"), u"https://example.org/products/Y%20Equalizer"_y);
    EXPECT_EQ(YMakerServices::GetSupportMail(), u"support@example.org"_y);
}

TEST_F(Services, TheUpdateCheckAsksTheServerAndOffersOnlyANewerVersion) {
    // The server's lambda holds this by reference, so an assignment between two runs changes the
    // next answer without a new server.
    std::string reply = "OK\n7.10\n";
    const LoopbackServer server([&](const LoopbackServer::Request&) { return LoopbackServer::Reply(reply); });
    Configure(YMakerServices::kWebHostKey, "127.0.0.1:" + YString::FromInteger(server.Port()));

    EXPECT_EQ(Run(YMainMenu::Command::CheckForUpdates), u"No new updates have been found."_y);
    // Guards the index below, and shows that one check sends exactly one request.
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(server.Requests()[0].Field("cmd"), "check");
    EXPECT_EQ(server.Requests()[0].Field("product"), "Gainer");

    reply = "OK\n7.09\n";
    EXPECT_NE(Run(YMainMenu::Command::CheckForUpdates, YKey::Escape).Find(u"newer version 7.09"_y), -1)
        << "any other version is offered";
    // The first line decides: with NO, even a version that differs is not offered.
    reply = "NO\n7.11\n";
    EXPECT_EQ(Run(YMainMenu::Command::CheckForUpdates), u"No new updates have been found."_y);
    // An empty answer counts as a failed connection and not as "no updates".
    reply = "";
    EXPECT_NE(Run(YMainMenu::Command::CheckForUpdates).Find(u"Couldn't connect"_y), -1);
}

} // namespace
