#pragma once

#include "base/text/YNoteNames.h"
#include "plugin/parameters/YAutomationAdapter.h"

class YStoreContext;
class YSynchronizer;

/// The notes that the tuning may aim at, each a host parameter, and the ready-made scales that set them.
class YAutoPitchScale final : public YAutomationAdapter {
public:
    static constexpr int kNoteCount = 12;
    using Notes = std::array<bool, kNoteCount>;

    static constexpr std::array kTypeNames{"Chromatic", "Major", "Minor", "Pentatonic"};

    /// The notes stay the caller's.
    explicit YAutoPitchScale(Notes& edited) : YAutomationAdapter(kNoteCount), notes(edited), reported_(edited) {}

    // An editor changes these under the effect's lock, and then calls `ReportScaleChange`.
    /// From C.
    Notes& notes;
    /// Indexes `kTypeNames`. It takes effect with the next `ApplyType`.
    int type = 0;
    /// Sets the notes to the scale of the present type on this root.
    void ApplyType(int root);

    int GetRoot() const { return root_; }
    /// Tells the host of the notes that differ from what it knows. Takes the lock, and calls the host without it.
    void ReportScaleChange(YSynchronizer& lock);
    void Store(YStoreContext& context);

    void SetValue(int index, double value, bool noNotify) override;
    double GetValue(int index) const override { return notes[index]; }
    double GetDefaultValue(int) const override { return 1; }
    YParameterType GetType(int) const override { return YParameterType::Switch; }
    YString GetName(int index) const override { return kNoteNames[index]; }
    YString GetValueTextFrom01(int, double value) const override { return value > 0.5 ? u"On"_y : u"Off"_y; }
    double ParseValueText(int index, const YString& text) const override;

private:
    Notes reported_;
    int root_ = 0;
};
