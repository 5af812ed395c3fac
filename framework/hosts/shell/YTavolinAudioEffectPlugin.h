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
    ~YTavolinAudioEffectPlugin() override;

    const YProductDescriptor& GetProduct() const { return product_; }

    void Store(YStoreContext& context) override;
    /// The state as hosts keep it: the document "settings", compressed.
    std::vector<uint8_t> SaveState();
    /// Takes plain XML too. Throws for what is no such document, and nothing has changed then.
    void LoadState(std::span<const uint8_t> bytes);

    /// Never changed once made, so slots with the same settings share them.
    using Settings = std::shared_ptr<const YXMLItem>;

    int GetActiveSlot() const { return activeSlot_; }
    /// -1 until the first switch.
    int GetPreviousSlot() const { return previousSlot_; }
    /// Keeps the live settings in the active slot and loads those of another.
    void SelectSlot(int slot);
    /// Back to the slot before, or to B when there has been none.
    void SelectPreviousSlot();
    /// What a slot holds. The active slot's are as of the last switch or `KeepLiveSettings`, not the live ones.
    Settings GetSlotSettings(int slot);
    /// Stores the live settings into the active slot, as a switch would.
    void KeepLiveSettings();
    /// Makes another slot the active one without storing or loading anything: the live settings now belong to it, and
    /// the slot that was active keeps what it held.
    void AdoptSlot(int slot);

    /// What a preset holds, as `StoreSettings` writes it.
    Settings CaptureSettings();
    /// Loads them as the live settings, and tells the host.
    void ApplySettings(const YXMLItem& settings);

    void Randomize(Randomizing how);
    /// Answers whether there was something to undo.
    bool UndoRandomize();

    /// The picture that the user controls page shows, as PNG or TGA; empty for none. The state keeps it.
    std::vector<uint8_t> GetUserImage() const;
    /// Throws `YException` for more than `kMaxUserImageSize` bytes.
    void SetUserImage(std::vector<uint8_t> image);
    static constexpr size_t kMaxUserImageSize = 4 << 20;

    /// For hosts too old for more than two channels in a bus.
    void LimitToStereoBusses();

    /// While an editor is open, a program change selects a slot.
    void ProcessProgramChange(const YMIDIStamp& stamp, int program) override;
    void ProcessUpdate() override;

private:
    static constexpr int kNoSlot = -1;

    void StoreOptions(YStoreContext& context);
    void StoreSlots(YStoreContext& context);
    void StoreUserImage(YStoreContext& context);

    const YProductDescriptor& product_;

    /// Guards the slots and the backup, and is taken before the plug-in's other locks. The audio thread never takes it.
    mutable YLock slotLock_;
    std::array<Settings, kSlotCount> slots_;
    std::atomic<int> activeSlot_ = 0;
    int previousSlot_ = kNoSlot;
    /// What the audio thread has asked for, and the GUI thread has yet to carry out.
    std::atomic<int> requestedSlot_ = kNoSlot;
    Settings randomBackup_;
    std::vector<uint8_t> userImage_;
};
