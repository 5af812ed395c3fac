/*
 * Answers message, question and progress dialogs with queued input, and checks what their callers
 * get back. Questions and errors block until they are closed, so their answers are queued first;
 * progress reports run in the test itself, against a clock that the test advances.
 */
#include "base/YException.h"
#include "gui/controls/content/YProgressBar.h"
#include "gui/dialogs/messages/YMessageDialog.h"
#include "gui/dialogs/messages/YProgressWindow.h"
#include "gui/dialogs/tests/DialogFixture.h"
#include "gui/windowing/YWindows.h"

namespace {

using Messages = DialogFixture;

TEST_F(Messages, AQuestionIsTrueOnlyForYes) {
    const auto ask = [&](bool defaultYes, const std::function<void()>& user) {
        desktop.Queue(user);
        return AskQuestion("Sure?", &owner, defaultYes);
    };
    EXPECT_TRUE(ask(false, [&] { Click("Yes"); }));
    EXPECT_FALSE(ask(true, [&] { Click("No"); }));
    // Return takes the default button, which is "No" here.
    EXPECT_FALSE(ask(false, [&] { desktop.PressKey(YKey::Return); }));
    // Closing the window counts as "No" even when "Yes" is the default.
    EXPECT_FALSE(ask(true, [&] { Top().OnCloseRequest(); }));
    EXPECT_TRUE(ask(true, [&] {
        desktop.PressKey(YKey::Escape);
        desktop.PressKey(YKey::Return);
    }));
}

TEST_F(Messages, AFailureIsShownWrappedAndWithoutTheWaitCursor) {
    YString text;
    for (int word = 0; word < 100; ++word)
        text += "failure ";
    const YCursorOverride wait(YStdCursor::Wait);
    desktop.Queue([&] {
        EXPECT_EQ(Top().GetCaption(), "Error");
        EXPECT_LT(Top().GetWidth(), 1000);
        EXPECT_FALSE(YWindows::GetInstance()->GetForcedCursor());
    });
    Answer("Close");
    EXPECT_FALSE(RunShowingErrors(&owner, "Test", [&] { throw YException(text); }));
    EXPECT_EQ(messages, std::vector{text});
    // The wait cursor was lifted only while the message was open.
    EXPECT_EQ(YWindows::GetInstance()->GetForcedCursor(), YStdCursor::Wait);
}

TEST_F(Messages, ProgressNestsItsLevelsAndEstimatesTheTime) {
    YProgressWindow progress(&owner, {.maximum = 10, .levels = 2});
    progress.Show();
    EXPECT_FALSE(Get("cancel").IsVisible());
    EXPECT_EQ(GetLabel("Statistics"), "Elapsed: 0 min, 0 sec\nEstimated: \nRemaining: ");

    // Clamped to 10, a full inner run. The next outer report resets it, so the bar shows 2 and not
    // 3.
    progress.SetProgress(99, 1);
    progress.SetProgress(2);
    EXPECT_EQ(Get<YProgressBar>("progress").GetValue(), 2);
    desktop.Advance(6000);
    // An inner level at its minimum leaves the clock alone, so the 6 s still count.
    progress.SetProgress(0, 1);
    progress.AddProgress(5, 1);
    EXPECT_EQ(Get<YProgressBar>("progress").GetValue(), 2.5);
    EXPECT_EQ(GetLabel("Statistics"), "Elapsed: 0 min, 6 sec\nEstimated: 0 min, 24 sec\nRemaining: 0 min, 18 sec");
}

TEST_F(Messages, AConfirmedCancelStopsTheNextReport) {
    YProgressWindow progress(&owner, {.canCancel = true});
    progress.Show();
    Answer("No");
    Click("cancel");
    EXPECT_NO_THROW(progress.AddProgress(1));
    Answer("Yes");
    Click("cancel");
    // Even a report that changes nothing throws, as the flag is checked first.
    EXPECT_THROW(progress.AddProgress(0), YException);
    EXPECT_THROW(progress.SetLineContent("more"), YException);
}

} // namespace
