#pragma once

#include "plugin/multiparameters/YParameterLinkList.h"

class YProgressSink;

enum class YMultiParameterMode {
    Normal,
    /// On or off, with a glide between.
    Switch,
    /// Glides up and back once.
    Trigger,
    /// Runs through sets of stored values.
    Banks
};
enum class YMultiParameterValueMode { Percents, ByFirstParameter };

inline constexpr const char* kMultiParameterModeNames[] = {"Normal", "Switch", "Trigger", "Banks"};
inline constexpr YEnumNames<YMultiParameterMode> kMultiParameterModes{kMultiParameterModeNames};
inline constexpr const char* kMultiParameterValueModeNames[] = {"Percents", "By first parameter"};
inline constexpr YEnumNames<YMultiParameterValueMode> kMultiParameterValueModes{kMultiParameterValueModeNames};

/// One control that moves several parameters. Its operations take the plug-in's state lock; whoever touches the fields
/// or the links takes it too.
class YMultiParameter {
public:
    static constexpr int kMinBanks = 2, kMaxBanks = YParameterLink::kMaxBanks;
    /// The clipboard holds a document with this root, written by `Store`, under this format.
    static constexpr const char *kClipboardRoot = "MultiParameter", *kClipboardFormat = "TavolinMultiParameter";

    /// `index` is 0 to 3.
    YMultiParameter(YAudioPlugin& plugin, int index);

    /// Adds the host parameters.
    void Publish();
    void Reset();
    /// Takes over all settings, and a movement under way.
    void CopyFrom(const YMultiParameter& other);
    void Store(YStoreContext& context);
    /// "REC" while learning, else the name or "Multiparameter n".
    YString GetCaption() const;

    /// Sets the targets from the value, or from the position of a switch or trigger.
    void Apply(bool sendAutomation);
    /// A control position as text in the value mode, and back; nothing for a text that no position gives.
    YString FormatValue(double position);
    std::optional<double> ParseValue(const YString& text);
    /// Sets the value from typed text, and applies and reports it.
    void SetValueText(const YString& text);

    /// Starts the movement of a switch or trigger, or turns it round.
    void ToggleSwitch();
    /// Whether a switch is on, or on its way there.
    bool IsSwitchedOn() const;
    /// Starts the movement if the value calls for it, and answers whether one is under way. Under the lock.
    bool IsAnimating() { return IsGesture() && !links.IsLearning() && FollowValue(); }
    /// Moves on by this many seconds, and applies. Under the lock.
    void Advance(double seconds);

    /// Keeps the targets' present values as a bank.
    void CaptureBank(int bank);
    void LoadBank(int bank);
    /// Shifts the banks between, and loads the moved one.
    void MoveBank(int from, int to);
    void ReverseBanks();
    /// Orders whole banks by the values of one link.
    void SortBanks(int link, bool ascending);
    /// Listens to each bank for four seconds, and stores it with the output gain that evens out its loudness.
    void RunAutomaticGain(YProgressSink& progress);

    YString name, group, info;
    YMultiParameterMode mode = YMultiParameterMode::Normal;
    YMultiParameterValueMode valueMode = YMultiParameterValueMode::Percents;
    /// Stored for the editor's sake; the links say whether there is anything to do.
    bool enabled = false;
    int bankCount = 4;
    /// What the user has marked as the default of the control.
    double defaultValue = 0.5;
    YParameterInfo value;
    /// Seconds.
    YParameterInfo switchTime;
    YParameterLinkList links;

private:
    bool IsGesture() const { return mode == YMultiParameterMode::Switch || mode == YMultiParameterMode::Trigger; }
    bool FollowValue();
    double MapToFirstTarget(double position);
    std::optional<double> FindInBanks(double position) const;

    YAudioPlugin& plugin_;
    int index_;
    /// Of a switch or trigger. The direction is 1, -1, or 0 at rest.
    double position_ = 0;
    int direction_ = 0;
    bool applying_ = false, converting_ = false;
};

/// A plug-in's four multiparameters.
class YMultiParameters {
public:
    static constexpr int kCount = 4;

    explicit YMultiParameters(YAudioPlugin& plugin);

    YMultiParameter& operator[](int index) { return items_[index]; }
    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }

    /// The child "MultiParameters". One that is not in use is left out, and reset by loading.
    void Store(YStoreContext& context);
    /// Moves the contents of one to another place; those between shift.
    void Reorder(int from, int to);

private:
    YAudioPlugin& plugin_;
    std::array<YMultiParameter, kCount> items_;
};
