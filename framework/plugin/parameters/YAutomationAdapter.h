#pragma once

#include "base/YObject.h"
#include "plugin/parameters/YParameterSpec.h"

#include <atomic>
#include <functional>

class YAudioPlugin;

/// Serves a run of consecutive host parameters, which it addresses by local index. Values are positions, 0..1.
///
/// The plug-in checks index and value, and holds its state lock during every call that writes. It does so for
/// `GetValue` and `GetValueText` too, unless the adapter says that it needs no lock.
class YAutomationAdapter : public YObject {
public:
    explicit YAutomationAdapter(int parameterCount = 1) : count_(parameterCount) {}

    /// `noNotify` marks the plug-in's own writes, after which it updates the effect itself. After any other, the
    /// adapter tells the effect and calls `NeedUpdateEditor`.
    virtual void SetValue(int index, double value, bool noNotify) = 0;
    virtual double GetValue(int index) const = 0;
    virtual YString GetName(int index) const = 0;
    virtual YString GetValueTextFrom01(int index, double value) const = 0;

    virtual YString GetShortName(int index) const { return GetName(index); }
    /// What hosts show for a parameter whose identifier is empty.
    virtual YString GetTitle(int index) const { return GetName(index); }
    /// The middle of the identifier: prefix, this and the name, joined with " - ".
    virtual YString GetIDPart(int /*index*/) const { return idPart; }
    virtual YString GetValueText(int index) const { return GetValueTextFrom01(index, GetValue(index)); }
    virtual double ParseValueText(int /*index*/, const YString& text) const { return text.ToDouble(); }
    virtual YString GetUnitsName(int /*index*/) const { return {}; }
    virtual YParameterType GetType(int /*index*/) const { return YParameterType::Continuous; }
    /// How many steps the position takes from 0 to 1, which hosts draw: 1 for a switch, and 0 for a value that takes
    /// any position.
    virtual int GetStepCount(int index) const { return GetType(index) == YParameterType::Switch ? 1 : 0; }
    virtual double GetDefaultValue(int /*index*/) const { return 0.5; }
    /// Whether a change is spread over the sub-blocks of the next block.
    virtual bool IsInterpolated(int /*index*/) const { return false; }
    /// While on, `SetValue` brings the steps, and an adapter that can keeps the setting apart from them.
    virtual void SetInterpolating(int /*index*/, bool /*on*/) {}
    virtual bool IsRandomizable() const { return true; }
    /// Moves every value by up to `amount` either way; 1 draws values that ignore the present ones.
    virtual void Randomize(double amount);
    virtual bool ReadsWithoutLock() const { return false; }

    void SetValueIfChanged(int index, double value, bool noNotify);

    /// These report a change made inside the plug-in to the host. They do nothing before the adapter is added to one.
    /// Call them without the state lock where possible: the host may take locks of its own.
    void SendAutomation(int index);
    void SendAutomationValue(int index, double value);
    /// Sends a slightly different value first, for hosts that drop a repeated one.
    void SendAutomationValueWithChange(int index, double value);
    /// Answers the number of values sent.
    int SendAllAutomation();

    /// Has `onUpdateEditor` run soon on the GUI thread. Real-time safe.
    void NeedUpdateEditor();

    int GetParameterCount() const { return count_; }
    /// The host's index of local index 0.
    int GetFirstIndex() const { return firstIndex_; }
    YAudioPlugin* GetOwner() const { return owner_; }

    YString idPrefix, idPart;
    /// Hosts see adapters in ascending order of this key, and in the order of adding among equal keys.
    int sourceKey = 0;
    /// Serves a parameter that the effect may withdraw; not counted among those that the host sees.
    bool temporary = false;
    /// Set and cleared by the controls that show these parameters. GUI thread only.
    std::function<void()> onUpdateEditor;

private:
    friend class YParameterList;

    int count_, firstIndex_ = 0;
    YAudioPlugin* owner_ = nullptr;
    /// Its place in the queue for an editor update, or 0.
    std::atomic<uint32_t> updateTicket_ = 0;
};
