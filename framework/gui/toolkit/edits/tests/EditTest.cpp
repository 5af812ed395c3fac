/*
 * Drives edits through a simulated desktop with real key presses, clicks and drags, and checks
 * text, selection, scrolling and clipboard. Open loads one element into a window beside a default
 * button, gives it the focus and starts counting its change events. The tests then act through the
 * helpers and compare the counters with what the user's input should cause. Line breaking is also
 * tested without a window.
 */
#include "base/xml/YXMLItem.h"
#include "gui/controls/YWindow.h"
#include "gui/controls/layouts/YLayoutSide.h"
#include "gui/controls/tests/support/Desktop.h"
#include "gui/graphics/YFont.h"
#include "gui/toolkit/YToolkitCreators.h"
#include "gui/toolkit/buttons/YButton.h"
#include "gui/toolkit/edits/YComboEdit.h"
#include "gui/toolkit/menus/YMenu.h"
#include "gui/windowing/YClipboard.h"

#include <gtest/gtest.h>

namespace {

class Edit : public testing::Test {
protected:
    /// Opens a window with that element, whose id must be "edit", and a default button.
    YEdit& Open(const YString& element) {
        RegisterToolkitCreators();
        window.autoSaveState = false;
        window.SetSize({300, 160});
        auto& ok = window.AddLayout<YLayoutBottom>().Create<YButton>("ok");
        ok.SetDefault();
        ok.clickEvent.Add([this] { ++defaultClicks; });
        desktop.Load(window, "<window><vertical>" + element + "</vertical></window>");
        desktop.Open(window);
        YEdit& edit = *window.Find<YEdit>("edit");
        // Added after loading, so that only what a test does is counted.
        edit.changeEvent.Add([this] { ++changes; });
        edit.SetFocus();
        return edit;
    }

    /// The screen point just inside the character that follows that text in the first line.
    static YPoint After(const YEdit& edit, const YString& text) {
        return YTest::Desktop::At(edit, edit.GetInclusiveClientRect().TopLeft() +
                                            YPoint{edit.GetTextFont().GetTextWidth(text) + 1, 4});
    }

    void ChooseInMenu(int index) {
        auto* menu = dynamic_cast<YMenu*>(window.FindOpenOwnedWindow());
        // A failed assertion leaves only this helper; the calling test goes on.
        ASSERT_TRUE(menu);
        desktop.Click(desktop.At(*menu, menu->GetItemRectangle(index).Center()));
    }

    void Press(std::initializer_list<int> keys, uint8_t modifiers = 0) {
        for (const int key : keys)
            desktop.PressKey(key, modifiers);
    }

    // Declared before the window, so that it is destroyed after it.
    YTest::Desktop desktop;
    YWindow window{nullptr, "EditWindow"};
    int changes = 0, defaultClicks = 0;
};

TEST_F(Edit, SelectsWithKeysAndMouse) {
    YEdit& edit = Open(R"(<edit id="edit" text="one twö2, three" cursorpos="2"/>)");
    Press({YKey::Right}, YButtons::Shift);
    EXPECT_EQ(edit.GetSelection(), (YEdit::Range{2, 3}));
    // The anchor stays at 2 while the caret goes to the start, so the selection flips to the other
    // side.
    Press({YKey::Home}, YButtons::Shift);
    EXPECT_EQ(edit.GetSelection(), (YEdit::Range{0, 2}));
    Press({YKey::Right});
    EXPECT_EQ(edit.GetSelection(), (YEdit::Range{2, 2}));

    // The caret lands at 5 and the word grows to 4 and 8: the letter with the umlaut and the digit
    // belong to it, the comma does not.
    desktop.DoubleClick(After(edit, "one t"));
    EXPECT_EQ(edit.GetSelection(), (YEdit::Range{4, 8}));
    // Dragged backwards from 4 to 1, yet reported in order.
    desktop.Drag(After(edit, "one "), After(edit, "o"));
    EXPECT_EQ(edit.GetSelection(), (YEdit::Range{1, 4}));
    EXPECT_EQ(changes, 0);

    // The X replaces "ne ", Delete takes the "t" behind it and Backspace the last "e": three
    // changes, while moving and selecting before made none.
    desktop.Type("X");
    Press({YKey::Delete, YKey::End, YKey::Backspace});
    EXPECT_EQ(edit.GetText(), "oXwö2, thre");
    EXPECT_EQ(changes, 3);
    Press({'A'}, YButtons::Ctrl);
    // The second character takes two units, and one Backspace must remove both.
    desktop.Type(u"a\U0001F3B5");
    Press({YKey::Backspace});
    EXPECT_EQ(edit.GetText(), "a");
}

TEST_F(Edit, CutsCopiesAndPastes) {
    // The selection is given backwards, and "cd" must still be what is cut. The right click has to
    // leave it in place for the menu, whose third item is Cut.
    YEdit& edit = Open(R"(<edit id="edit" text="abcdef" selectionstart="4" selectionend="2"/>)");
    desktop.Click(edit, YTest::Screen::Button::Right);
    ChooseInMenu(2);
    EXPECT_EQ(edit.GetText(), "abef");
    Press({YKey::End});
    Press({'V'}, YButtons::Ctrl);
    EXPECT_EQ(edit.GetText(), "abefcd");
    Press({'A', 'X'}, YButtons::Ctrl);
    EXPECT_EQ(edit.GetText(), "");
    Press({'V'}, YButtons::Ctrl);
    EXPECT_EQ(edit.GetText(), "abefcd");

    // A single line turns the tab and the feed into blanks. With the integer filter, the blanks
    // and the "x" go as well, leaving "12-3", and of the typed "y4" only the 4 arrives.
    YClipboard::SetText("1\t2\n-x3");
    Press({'A', 'V'}, YButtons::Ctrl);
    EXPECT_EQ(edit.GetText(), "1 2 -x3");
    edit.SetFilter(YCharFilter::IntegerFilter);
    Press({'A', 'V'}, YButtons::Ctrl);
    desktop.Type("y4");
    EXPECT_EQ(edit.GetText(), "12-34");

    edit.SetReadOnly(true);
    // Selecting and copying still work when read-only, so the clipboard now has the edit's text,
    // while the paste before it changed nothing.
    Press({'A', 'V', 'C'}, YButtons::Ctrl);
    Press({YKey::Delete, '5'});
    EXPECT_EQ(edit.GetText(), "12-34");
    EXPECT_EQ(YClipboard::GetText(), "12-34");
    EXPECT_FALSE(edit.Find("Key")->IsVisible());
}

TEST_F(Edit, AFailedPasteIsReportedAndKeepsTheSelectedText) {
    YEdit& edit = Open(R"(<edit id="edit" text="kept"/>)");
    int messages = 0;
    YDialogHooks::Get().showError = [&](YControl&, const YString&) { ++messages; };
    // The test puts nothing on the clipboard, so reading it is expected to fail. The selection is
    // replaced only after a successful read.
    Press({'A', 'V'}, YButtons::Ctrl);
    EXPECT_EQ(messages, 1);
    EXPECT_EQ(edit.GetText(), "kept");
}

TEST_F(Edit, NothingPassesTheMaximumLength) {
    YEdit& edit = Open(R"(<multilineedit id="edit" maxlength="4" text="abcdef"/>)");
    // The text was cut to "abcd" on loading and is full, so the feed, the letter and the tab are
    // each refused.
    Press({YKey::Return, 'X'});
    Press({YKey::Tab}, YButtons::Ctrl);
    EXPECT_EQ(edit.GetText(), "abcd");

    edit.SetSelection(1, 3);
    YClipboard::SetText("123");
    edit.Paste();
    EXPECT_EQ(edit.GetText(), "a12d");

    YXMLItem state;
    state.SetAttribute("text", "uvwxyz");
    edit.LoadState(state);
    EXPECT_EQ(edit.GetText(), "uvwx");

    // All four characters are selected, and both the caret and the selection's end must come back
    // to the new length.
    edit.SelectAll();
    edit.SetMaxLength(2);
    EXPECT_EQ(edit.GetCaretPosition(), 2);
    EXPECT_EQ(edit.GetSelection(), (YEdit::Range{0, 2}));
}

TEST_F(Edit, APasswordIsNotShownCopiedOrStored) {
    YEdit& edit = Open(R"(<edit id="edit" text="secret" showchar="*"/>)");
    EXPECT_EQ(edit.GetDisplayText(), "******");
    YClipboard::SetText("other");
    Press({'A', 'C'}, YButtons::Ctrl);
    // Called directly as well: as nothing may be copied, nothing is cut.
    edit.Cut();
    EXPECT_EQ(YClipboard::GetText(), "other");
    YXMLItem state;
    edit.StoreState(state);
    EXPECT_FALSE(state.FindAttribute("text"));
}

TEST_F(Edit, EnterReachesTheDefaultButtonUnlessItIsHandled) {
    YEdit& edit = Open(R"(<edit id="edit"/>)");
    // Nobody handles the first Enter, so it clicks the default button. The second goes to the
    // handler and must not click again.
    Press({YKey::Return});
    int entered = 0;
    edit.enterEvent.Add([&] { ++entered; });
    Press({YKey::Return});
    EXPECT_EQ(defaultClicks, 1);
    EXPECT_EQ(entered, 1);
}

TEST_F(Edit, ALongLineScrollsToItsCaret) {
    YEdit& edit = Open(R"(<edit id="edit"/>)");
    desktop.Type(YString().AppendRepeated(u'w', 100));
    const YRect area = edit.GetInclusiveClientRect();
    // The picture itself is not used; taking it paints the edit before the hit tests ask where the
    // text stands.
    desktop.Screenshot(edit);
    EXPECT_GT(edit.HitTestText(area.TopLeft()), 50);
    EXPECT_EQ(edit.HitTestText(area.BottomRight()), 100);
    Press({YKey::Home});
    desktop.Screenshot(edit);
    EXPECT_EQ(edit.HitTestText(area.TopLeft()), 0);
}

TEST_F(Edit, LinesScrollWithTheCaretAndTheWheel) {
    YEdit& edit = Open(R"(<multilineedit id="edit"/>)");
    for (int line = 0; line < 40; ++line) {
        desktop.Type("abc");
        Press({YKey::Return});
    }
    EXPECT_EQ(edit.GetLines().GetCount(), 41);
    const int last = edit.GetFirstVisibleLine();
    EXPECT_GT(last, 20);
    Press({YKey::Up, YKey::End, YKey::Left, YKey::Up});
    EXPECT_EQ(edit.GetCaretPosition(), 38 * 4 + 2);

    desktop.Wheel(desktop.At(edit), 2);
    EXPECT_EQ(edit.GetFirstVisibleLine(), last - 2);
    desktop.Click(After(edit, "a"));
    EXPECT_EQ(edit.GetCaretPosition(), (last - 2) * 4 + 1);
    // More pages than there are: the caret stops on the first line and keeps its offset of one
    // letter.
    for (int page = 0; page < 40; ++page)
        Press({YKey::PageUp});
    EXPECT_EQ(edit.GetCaretPosition(), 1);
    EXPECT_EQ(edit.GetFirstVisibleLine(), 0);
}

TEST_F(Edit, LinesFollowTheFont) {
    YEdit& edit = Open(R"(<multilineedit id="edit"/>)");
    edit.SetText(YString().AppendRepeated(u'w', 500));
    const int count = edit.GetLines().GetCount();
    // Wider letters leave room for fewer on a line, so the same text must be broken again into
    // more lines.
    edit.SetFont(YStdFont::Large4);
    EXPECT_GT(edit.GetLines().GetCount(), count);
}

TEST(EditLines, BreakAtBlanksAndInsideWordsThatDoNotFit) {
    const YFont font(13);
    // A bar closes each line, which makes empty ones visible.
    const auto show = [&](const YString& text, int width, bool wrap = true) {
        YEditLines lines;
        lines.Break(text, font, width, wrap);
        YString shown;
        for (int index = 0; index < lines.GetCount(); ++index)
            shown += text.Mid(lines[index].start, lines[index].length) + "|";
        return shown;
    };
    const int four = font.GetTextWidth("aaaa");
    // The blanks and feeds at the breaks vanish, the six letters split into four and two, and the
    // final feed leaves an empty line.
    EXPECT_EQ(show("aa aaaa aaaaaa\n\na\n", four), "aa|aaaa|aaaa|aa||a||");
    EXPECT_EQ(show("aa aaaa\na", four, false), "aa aaaa|a|");
    // Not even one letter fits, yet each line takes one.
    EXPECT_EQ(show("abc", 1), "a|b|c|");
    EXPECT_EQ(show("", four), "|");
    EXPECT_EQ(show("abc", 0), "");
}

TEST_F(Edit, AComboTakesTheChosenSuggestion) {
    YEdit& edit = Open(
        R"(<comboedit id="edit" text="own"><items><item text="first"/><item text="a &lt;b&gt;"/></items></comboedit>)");
    // Escape closes the suggestions without taking one. The later choice replaces the text, but
    // counts as no change event.
    Press({YKey::Down, YKey::Escape});
    EXPECT_EQ(edit.GetText(), "own");
    desktop.Click(*edit.Find("Menu"));
    ChooseInMenu(1);
    EXPECT_EQ(edit.GetText(), "a <b>");
    EXPECT_EQ(changes, 0);
}

} // namespace
