#pragma once

#include "base/xml/YXMLItem.h"
#include "hosts/YProductDescriptor.h"
#include "plugin/YAudioEffectPluginToAudioPluginAdapter.h"

/// The shell around every effect. It adds the settings slots A to H, the stored upsampling and gain options, and
/// randomising with one step of undo.
class YTavolinAudioEffectPlugin final : public YAudioEffectPluginToAudioPluginAdapter {
public:
    static constexpr int kSlotCount = 8;

    enum class Randomizing {
        /// From the "Randomizer" presets, where there are some.
        Smart,
        Full,
        /// A tenth of the way.
        Slight,
    };

    /// Throws when the effect cannot be created. The descriptor must outlive the plug-in.
    explicit YTavolinAudioEffectPlugin(const YProductDescriptor& product);

    const YProductDescriptor& GetProduct() const { return product_; }

    void Store(YStoreContext& context) override;
    /// The state as hosts keep it: the document "settings", compressed.
    std::vector<uint8_t> SaveState();
    /// Takes plain XML too. Throws for what is no such document, and nothing has changed then.
    void LoadState(std::span<const uint8_t> bytes);

    int GetActiveSlot() const { return activeSlot_; }
    /// Keeps the live settings in the active slot and loads those of another.
    void SelectSlot(int slot);
    /// Back to the slot before, or to B when there has been none.
    void SelectPreviousSlot();

    void Randomize(Randomizing how);
    /// Answers whether there was something to undo.
    bool UndoRandomize();

    /// For hosts too old for more than two channels in a bus.
    void LimitToStereoBusses();

    /// While an editor is open, a program change selects a slot.
    void ProcessProgramChange(const YMIDIStamp& stamp, int program) override;
    void ProcessUpdate() override;

private:
    /// Never changed once made, so slots with the same settings share them.
    using Settings = std::shared_ptr<const YXMLItem>;
    static constexpr int kNoSlot = -1;

    Settings CaptureSettings();
    void ApplySettings(const YXMLItem& settings);
    void StoreOptions(YStoreContext& context);
    void StoreSlots(YStoreContext& context);

    const YProductDescriptor& product_;

    /// Guards the slots and the backup, and is taken before the plug-in's other locks. The audio thread never takes it.
    YLock slotLock_;
    std::array<Settings, kSlotCount> slots_;
    std::atomic<int> activeSlot_ = 0;
    int previousSlot_ = kNoSlot;
    /// What the audio thread has asked for, and the GUI thread has yet to carry out.
    std::atomic<int> requestedSlot_ = kNoSlot;
    Settings randomBackup_;
};
