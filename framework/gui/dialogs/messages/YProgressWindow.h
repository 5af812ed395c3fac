#pragma once

#include "gui/controls/YWindow.h"
#include "gui/controls/content/YContent.h"

#include <array>

class YProgressBar;

/// Accompanies a long operation on the GUI thread, and keeps the windows alive while that reports:
///
///     YProgressWindow progress(owner, {.message = text, .maximum = count, .canCancel = true});
///     progress.Show();
///     for (...)
///         progress.AddProgress(1);
///
/// Once the user has cancelled, every report throws `YException`. Reports run other handlers, which may delete
/// controls.
class YProgressWindow : public YWindow {
public:
    static constexpr int kMaximumLevels = 4;

    struct Settings {
        YContent message{};
        /// The range of every level, and where the outermost starts.
        double minimum = 0, maximum = 100, value = 0;
        bool canCancel = false;
        /// Level 0 is the outermost. One unit of a level is a whole run of the next.
        int levels = 1;
        /// Empty for the usual one.
        YString title{};
    };

    YProgressWindow(YControl* owner, Settings settings);

    /// Shown beside the times from the next report on.
    YString customText;

    /// The value is clamped. It starts the inner levels over, and at the minimum also the clock.
    void SetProgress(double value, int level = 0);
    void AddProgress(double delta, int level = 0);
    /// The text above a level's bar, which is painted at once.
    void SetLineContent(YContent content, int level = 0);
    /// Brings the bars up to date. Repaints and handles messages at most every 100 ms.
    void Update();
    void SetLevelCount(int count);

    bool IsCancelled() const { return cancelled_; }
    void CheckCancelled() const;

    void Initialize() override;

protected:
    void OnTimer() override { UpdateStatistics(); }

private:
    struct Level {
        YStatic* line = nullptr;
        YProgressBar* bar = nullptr;
        double value = 0;
    };

    Level& GetLevel(int level);
    void UpdateBars();
    void UpdateStatistics();
    void KeepResponsive();
    void OnCancelClick();

    std::array<Level, kMaximumLevels> levels_;
    int levelCount_ = 1;
    double minimum_, maximum_;
    YStatic* statistics_;
    YStatic* customStatistics_;
    /// In milliseconds.
    int64_t startTime_;
    std::optional<int64_t> lastRepaint_;
    bool cancelled_ = false;
};
