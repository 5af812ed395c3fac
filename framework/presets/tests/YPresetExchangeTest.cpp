/*
 * Runs the exchange against a server on the local machine that answers receive and send with fixed
 * texts. The fixture writes the same small document before each test, and the checks look at what
 * it holds after a success, a failure or a cancellation. IsDue is tested apart, without a server.
 */
#include "presets/YPresetExchange.h"
#include "base/module/YConfiguration.h"
#include "base/tests/support/LoopbackServer.h"
#include "presets/tests/PresetFixture.h"

using namespace YPresetExchange;
using YTest::LoopbackServer;

namespace {

class PresetExchange : public PresetFixture {
protected:
    PresetExchange() {
        WriteFile(path, R"(<presets ExchangeIndex="3"><preset name="Mine" level="1"/><preset name="Preset 2"/>
            <preset name="Known" ExchangeIndex="3"/></presets>)");
        before = YFile::Load(path);
    }

    static std::string Hexadecimal(const YString& xml) {
        YXMLItem item;
        item.SetBinaryBuffer(Parse(xml).SaveCompressedToBuffer(), false);
        return item.GetText().ToUTF8();
    }
    static LoopbackServer::Handler Replying(const std::string& toReceive, const std::string& toSend = "OK \r\nmore") {
        // Captures by value, since the handler outlives the two texts passed in.
        return [=](const LoopbackServer::Request& request) {
            return LoopbackServer::Reply(request.Field("cmd") == "receive" ? toReceive : toSend);
        };
    }

    const std::string published = Hexadecimal(R"(<r><preset name="Old" ExchangeIndex="2"/><preset name="MINE"
        ExchangeIndex="4"/><Directory Name="F"><preset name="Theirs" ExchangeIndex="6"/></Directory></r>)");
    YBytes before;
};

TEST_F(PresetExchange, ReceivesWhatIsNewAndSendsEachOwnPresetOnce) {
    EXPECT_EQ(GetAddress(), "");
    EXPECT_THROW(ExchangePresetsOnline(manager, GetAddress()), YException);

    const LoopbackServer server(Replying(published));
    SaveConfigurationDocument([&](YXMLItem& configuration) {
        configuration.SetAttribute(kServerKey, "127.0.0.1:" + std::to_string(server.Port()));
    });
    EXPECT_EQ(GetAutomaticAddress(), "");
    // "MINE" differs from "Mine" only by case, so "Theirs" is the one gain. The new stamp 7 is one
    // above the highest published index, 6.
    EXPECT_EQ(ExchangePresetsOnline(manager, GetAddress()), 1);
    EXPECT_EQ(Summary(manager.LoadDocument()), "Mine:0 Preset 2:0 Known:3 Theirs:7");
    EXPECT_EQ(manager.LoadDocument().GetAttributeInt("ExchangeIndex"), 7);

    EXPECT_EQ(ExchangePresetsOnline(manager, GetAddress()), 0);
    const auto requests = server.Requests();
    // A receive and a send from the first exchange, but only a receive from the second, as no
    // preset was left unmarked.
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].target, "/yonlinepresetexchange.php");
    EXPECT_EQ(requests[0].body, "id=Test&cmd=receive");
    // Only "Mine" went out: "Preset 2" was marked 0 without being sent.
    EXPECT_EQ(Summary(YPresetTree::DecodePresetData(YXMLItem({}, *requests[1].Field("data")))), "Mine");
}

TEST_F(PresetExchange, AFailureIsReportedAndChangesNoPreset) {
    // The first two replies cannot be decoded, and the attempt is dated. The third decodes but
    // holds a preset without a name, and the fourth fails only at the answer to sending; neither
    // leaves a date.
    const struct {
        LoopbackServer::Handler handler;
        bool dated;
    } cases[] = {{Replying("<html>"), true},
                 {Replying(published.substr(0, 60)), true},
                 {Replying(Hexadecimal("<r><preset/></r>")), false},
                 {Replying(published, "ok"), false}};
    for (const auto& failure : cases) {
        // Takes away the date that the case before may have written.
        YFile::Save(path, before);
        const LoopbackServer server(failure.handler);
        EXPECT_THROW(ExchangePresetsOnline(manager, server.Address()), YException);
        EXPECT_EQ(Summary(manager.LoadDocument()), "Mine Preset 2 Known:3");
        EXPECT_EQ(manager.LoadDocument().HasAttribute("LastOnlineExchange"), failure.dated);
    }
}

TEST_F(PresetExchange, CanBeCancelledUntilSomethingIsSent) {
    const LoopbackServer server(Replying(published));
    for (int last = 0; last < kStepCount; ++last) {
        int step = -1;
        EXPECT_THROW(
            ExchangePresetsOnline(manager, server.Address(),
                                  {[&](int shown, const YString&) { step = shown; }, [&] { return step == last; }}),
            YException);
        // Byte for byte the same, so a cancellation leaves no date either.
        EXPECT_EQ(YFile::Load(path), before);
    }
}

TEST_F(PresetExchange, IsDueAfterMoreThanAWeek) {
    // February 2025 has 28 days, so 4 March at 18:04:59 is exactly seven days later and not yet
    // due; one second more is.
    const YXMLItem document = Parse(R"(<presets LastOnlineExchange="2025-02-25 18:04:59"/>)");
    EXPECT_FALSE(IsDue(document, {2025, 3, 4, 18, 4, 59}));
    EXPECT_TRUE(IsDue(document, {2025, 3, 4, 18, 5, 0}));
    EXPECT_TRUE(IsDue(YXMLItem(), {}));
}

} // namespace
