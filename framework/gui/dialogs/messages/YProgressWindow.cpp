/*
 * Shows nested progress for work that itself runs on the GUI thread. A report stores the value of
 * one level, the levels are then folded into the bars from the innermost outwards, and the times
 * are worked out from the outermost bar. Now and then a report also repaints and handles pending
 * messages, which is how a click on the cancel button gets through. That click only sets a flag;
 * the next report finds it and throws, so the operation unwinds from its own code.
 */
#include "gui/dialogs/messages/YProgressWindow.h"

#include "base/YException.h"
#include "base/text/YDateTime.h"
#include "base/text/YFormatter.h"
#include "gui/controls/YPanel.h"
#include "gui/controls/content/YPanelGradient.h"
#include "gui/controls/content/YProgressBar.h"
#include "gui/controls/layouts/YLayoutOccupyBorder.h"
#include "gui/controls/layouts/YLayoutSide.h"
#include "gui/dialogs/messages/YMessageDialog.h"
#include "gui/toolkit/buttons/YButton.h"
#include "gui/windowing/YWindows.h"

#include <algorithm>

namespace {

constexpr int kProgressRepaintMilliseconds = 100;

int64_t GetWindowTime() {
    return YWindows::CreateInstance().GetTime();
}

/// True when it is a new text.
bool ShowWrappedText(YStatic& label, const YString& text) {
    const bool changed = label.GetContent()->GetText() != text;
    if (changed)
        label.SetContent({text, YTextFlags::Middle});
    return changed;
}

} // namespace

// The maximum is raised to the minimum if it is below it, because `std::clamp` needs an ordered
// range: 5 to 3 becomes 5 to 5.
YProgressWindow::YProgressWindow(YControl* owner, Settings settings)
    : YWindow(owner, "ProgressWindow", settings.title.IsEmpty() ? TranslateString("Wait please...") : settings.title),
      minimum_(settings.minimum), maximum_(std::max(settings.minimum, settings.maximum)), startTime_(GetWindowTime()) {
    SetCaptionType(YCaptionType::None);
    // It must stay up, and cancellable, when the user looks at another window.
    closeOnEscape = autoSaveState = keepFocus = false;

    AddLayout<YLayoutTop>().Create<YPanelGradientBlack>("gradient", GetCaption()).SetFont(YStdFont::Large3);
    AddLayout<YLayoutOccupyBorder>(8, 8, 8, 8);

    auto& cancel =
        AddLayout<YLayoutBottom>().Create<YButton>("cancel", YContent(TranslateString("Cancel"), YStdIcon::Cancel));
    cancel.clickEvent.Add(this, &YProgressWindow::OnCancelClick);
    cancel.SetVisible(settings.canCancel);

    auto& footer = AddLayout<YLayoutBottom>().Create<YContainer>("StatisticsContainer");
    footer.AddLayout<YLayoutLeft>().Create<YStatic>("image", YContent::FromImage(YStdBitmap::Notice));
    auto& texts = footer.AddLayout<YLayoutHorizontal>();
    statistics_ = &texts.Create<YStatic>("Statistics");
    statistics_->minimumClientSize.width = 250;
    customStatistics_ = &texts.Create<YStatic>("CustomStatistics", YString(), true);

    auto& column = AddLayout<YLayoutVertical>();
    for (Level& level : levels_) {
        const bool outermost = &level == &levels_.front();
        level.line = &column.Create<YStatic>("info", outermost ? settings.message : YString(), true);
        level.line->layoutBorder = {10, 10};
        level.line->minimumClientSize.height = 40;
        level.bar = &column.Create<YProgressBar>("progress", minimum_, maximum_);
        level.bar->layoutBorder = {3, 3};
        level.value = outermost ? std::clamp(settings.value, minimum_, maximum_) : minimum_;
    }
    // Comes last, since it updates the bars and the statistics, and so needs all their controls.
    SetLevelCount(settings.levels);
}

void YProgressWindow::SetLevelCount(int count) {
    levelCount_ = std::clamp(count, 1, kMaximumLevels);
    for (int level = 0; level < kMaximumLevels; ++level) {
        GetLevel(level).line->SetVisible(level < levelCount_);
        GetLevel(level).bar->SetVisible(level < levelCount_);
    }
    UpdateBars();
    ResetMinimalSize();
}

void YProgressWindow::Initialize() {
    // The size pass has just allowed it.
    resizable = {false, false};
    YWindow::Initialize();
    if (!IsTimerRunning())
        StartTimer(1000);
}

// Levels beyond the shown count are valid too: they keep a value, but `UpdateBars` passes over
// them.
YProgressWindow::Level& YProgressWindow::GetLevel(int level) {
    if (level < 0 || level >= kMaximumLevels)
        ThrowIndexOutOfRange();
    return levels_[size_t(level)];
}

void YProgressWindow::CheckCancelled() const {
    if (cancelled_)
        throw YException(TranslateString("Processing has been cancelled."));
}

void YProgressWindow::SetProgress(double value, int level) {
    CheckCancelled();
    // NaN fails the comparison and so becomes the minimum.
    value = value > minimum_ ? std::min(value, maximum_) : minimum_;
    // An inner level starts over in every unit of the outer one, while the whole operation goes on.
    if (value == minimum_ && level == 0)
        startTime_ = GetWindowTime();
    // An unchanged value neither repaints nor resets the inner levels.
    if (std::exchange(GetLevel(level).value, value) == value)
        return;
    // Without this, going from 1 to 2 after a full inner run would show 3.
    for (int inner = level + 1; inner < kMaximumLevels; ++inner)
        GetLevel(inner).value = minimum_;
    Update();
}

void YProgressWindow::AddProgress(double delta, int level) {
    SetProgress(GetLevel(level).value + delta, level);
}

void YProgressWindow::SetLineContent(YContent content, int level) {
    CheckCancelled();
    GetLevel(level).line->SetContent(std::move(content));
    ResetMinimalSize();
    KeepResponsive();
}

void YProgressWindow::Update() {
    CheckCancelled();
    UpdateBars();
    // The first report has no earlier repaint and goes through at once.
    if (!lastRepaint_ || GetWindowTime() - *lastRepaint_ >= kProgressRepaintMilliseconds)
        KeepResponsive();
}

void YProgressWindow::KeepResponsive() {
    // Noted before the handlers run, so an `Update` from one of them within 100 ms does not handle
    // messages again.
    lastRepaint_ = GetWindowTime();
    RepaintNow();
    // A handler may delete this window, so the reports do nothing after this call.
    ProcessPendingMessages();
}

void YProgressWindow::UpdateBars() {
    // The share of an inner bar that is filled counts as part of one unit outside: with a range of
    // 0 to 10, an outer 2 and an inner 5 show 2.5.
    double inner = 0;
    for (int index = levelCount_ - 1; index >= 0; --index) {
        const Level& level = GetLevel(index);
        level.bar->SetValue(std::min(level.value + inner, maximum_));
        inner = level.bar->GetProgress();
    }
    UpdateStatistics();
}

void YProgressWindow::UpdateStatistics() {
    const int64_t elapsed = (GetWindowTime() - startTime_) / 1000;
    YString estimatedText, remainingText;
    // Nothing can be estimated before there is progress. Later, 6 s at a quarter give 24 s in all
    // and 18 s to go.
    if (const double done = levels_.front().bar->GetProgress(); done > 1e-8) {
        const auto estimated = int64_t(double(elapsed) / std::min(done, 1.0));
        estimatedText = FormatInterval(estimated);
        remainingText = FormatInterval(estimated - elapsed);
    }
    ShowWrappedText(*statistics_, FormatTranslated("Elapsed: {0}\nEstimated: {1}\nRemaining: {2}",
                                                   FormatInterval(elapsed), estimatedText, remainingText));
    if (!customText.IsEmpty() && ShowWrappedText(*customStatistics_, customText))
        ResetMinimalSize();
}

void YProgressWindow::OnCancelClick() {
    // The question handles messages while it is open, so the window may be gone when it returns;
    // the reference is therefore tested after the answer.
    const YControlRef<YProgressWindow> self = this;
    if (AskQuestion(TranslateString("Are you sure you want to cancel the operation?"), this) && self)
        cancelled_ = true;
}
