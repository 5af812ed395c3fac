// The band of an equalizer between two windows, through the clipboard and through files.

#include "base/YException.h"
#include "base/xml/YXMLItem.h"
#include "dsp/equalizer/BandPoint.h"
#include "editors/clipboard/YClipboardManager.h"
#include "gui/toolkit/tests/support/ControlRig.h"
#include "gui/windowing/YClipboard.h"
#include "tests/support/TemporaryFolder.h"

#include <fstream>

namespace {

using BandClipboard = YClipboardManagerT<BandPoint>;

// Two managers in two windows share the name "EqBand", so one reads what the other wrote. The
// first band has a shape of its own and the second starts at its defaults, so what a test finds in
// the second after a paste came through the document.
class ClipboardManager : public YTest::ControlRig {
protected:
    ClipboardManager() {
        for (auto* manager : {&first, &second}) {
            manager->Setup(manager == &first ? firstBand : secondBand,
                           {.name = u"EqBand"_y, .filterName = u"Equalizer band"_y, .extensions = u"yeqb"_y}, true);
            // Both managers report into one list, so a test sees which band was announced and how
            // often.
            manager->changedEvent.Add(
                &window, [this](const YOnItemParams<BandPoint*>& params) { changed.push_back(params.item); });
        }
        first.Attach(window, true, false);
        second.Attach(other, true, true);
        Show();
    }

    // Members are destroyed in reverse order, so the managers go before the bands and before this
    // window, to which they keep pointers.
    YWindow other{nullptr, "Other"};
    BandPoint firstBand{.x = 2.5,
                        .y = -7.25,
                        .enabled = false,
                        .width = 0.3,
                        .type = BandPoint::Type::LowPass,
                        .order = 3,
                        .harmonicsDepth = 0.5};
    BandPoint secondBand;
    BandClipboard first, second;
    std::vector<BandPoint*> changed;
    YTest::TemporaryFolder folder;
};

TEST_F(ClipboardManager, OffersTheButtonsAskedFor) {
    // ASSERT rather than EXPECT, as the indexes below need the buttons to exist. Their order in
    // the caption is copy, paste, load, save.
    ASSERT_EQ(window.GetOwnedObjects().size(), 2u);
    EXPECT_EQ(window.GetOwnedObjects()[0]->name, "copy");
    EXPECT_EQ(window.GetOwnedObjects()[1]->name, "paste");
    EXPECT_EQ(first.GetLoadButton(), nullptr);
    ASSERT_EQ(other.GetOwnedObjects().size(), 4u);
    EXPECT_EQ(other.GetOwnedObjects()[3]->name, "save");
}

TEST_F(ClipboardManager, PastesEverySettingOfTheCopiedBandAndTellsItsOwnerLater) {
    first.Copy();
    second.Paste();
    EXPECT_TRUE(changed.empty()); // Posted, so that it runs once the paste is over.
    Advance(10);
    // One entry only: the paste announces the second band, and the copy announces nothing.
    ASSERT_EQ(changed, std::vector<BandPoint*>{&secondBand});
    EXPECT_EQ(secondBand.x, firstBand.x);
    EXPECT_EQ(secondBand.y, firstBand.y);
    EXPECT_FALSE(secondBand.enabled);
    EXPECT_EQ(secondBand.type, BandPoint::Type::LowPass);
    EXPECT_EQ(secondBand.order, 3);
    // The document carries q as short text, such as "0.707107", instead of the width, so the width
    // comes back only nearly equal.
    EXPECT_NEAR(secondBand.width, firstBand.width, 1e-6);
    EXPECT_EQ(secondBand.harmonicsDepth, 0.5);
}

TEST_F(ClipboardManager, ADefaultBandTravelsAsItsPositionQAndType) {
    BandPoint band{.x = 3, .y = 0};
    BandClipboard manager;
    // Copying needs no Attach and no file filter; only the object and the name matter here.
    manager.Setup(band, {.name = u"EqBand"_y}, false);
    manager.Copy();
    YXMLItem copied;
    // Reads the clipboard without a manager, so that the document itself can be checked.
    YClipboard::PasteXML("EqBand", copied);
    EXPECT_EQ(copied.GetName(), "EqBand");
    // The four are x, y, q and type; settings at their defaults are left out.
    EXPECT_EQ(copied.GetAttributes().GetCount(), 4);
    EXPECT_EQ(copied.GetAttribute("q"), "0.707107");
    EXPECT_EQ(copied.GetAttribute("type"), "Peak");
    ASSERT_EQ(copied.GetSubItems().GetCount(), 1);
    EXPECT_EQ(copied.GetSubItems()[0]->GetAttributes().GetCount(), 0);
}

TEST_F(ClipboardManager, APasteOutsideTheRangesIsBroughtIntoThem) {
    YXMLItem hostile;
    hostile.LoadFromString(R"(<EqBand x="9" y="-300" q="-5" type="Notch" Order="4000" Harmonics.MaxCount="99"/>)");
    YClipboard::CopyXML("EqBand", hostile);
    second.Paste();
    EXPECT_EQ(secondBand.x, BandPoint::kXRange.maximum);
    EXPECT_EQ(secondBand.y, -24);
    EXPECT_EQ(secondBand.order, BandPoint::kMaxOrder);
    EXPECT_EQ(secondBand.harmonicsMaxCount, BandPoint::kMaxHarmonics);
    // A q of -5 is brought into range too, but the test pins down only the limits of the width.
    EXPECT_GE(secondBand.width, 0);
    EXPECT_LE(secondBand.width, 1);
}

TEST_F(ClipboardManager, APasteWithoutDataOfTheFormatChangesNothing) {
    YClipboard::SetText(u"not a band"_y);
    const BandPoint before = secondBand;
    EXPECT_THROW(second.Paste(), YException);
    // Gives a posted notice time to arrive; without it the empty list below would prove nothing.
    Advance(10);
    EXPECT_EQ(secondBand, before);
    EXPECT_TRUE(changed.empty());
}

TEST_F(ClipboardManager, ReadsBackWhatItSavedAndPlainDocumentsToo) {
    const YString saved(folder.Path("band.yeqb").c_str());
    first.SaveToFile(saved);
    second.LoadFromFile(saved);
    EXPECT_EQ(secondBand.order, 3);
    EXPECT_EQ(secondBand.x, 2.5);

    const YString plain(folder.Write("plain.yeqb", R"(<?xml version="1.0"?><EqBand x="2" y="3" q="1"/>)").c_str());
    second.LoadFromFile(plain);
    EXPECT_EQ(secondBand.x, 2);
    EXPECT_EQ(secondBand.y, 3);
    Advance(10);
    // One notice for each load; saving posts none.
    EXPECT_EQ(changed.size(), 2u);
}

TEST_F(ClipboardManager, AFileThatIsNotADocumentFailsAndLeavesTheBand) {
    const BandPoint before = secondBand;
    // The space after \x9c also ends the hexadecimal escape, which would otherwise take in
    // following hexadecimal digits.
    for (const char* content : {"", "\x78\x9c garbage", "no mark-up at all"}) {
        const YString path(folder.Write("bad.yeqb", content).c_str());
        EXPECT_THROW(second.LoadFromFile(path), YException) << content;
        EXPECT_EQ(secondBand, before) << content;
    }
}

} // namespace
