/*
 * Adds options, settings slots, a user picture and randomizing to the plug-in, and saves and loads
 * them all. The live settings belong to the active slot, while slots_ holds snapshots of the
 * others; switching captures the live ones and then applies the chosen snapshot. Saving and
 * loading run through the same Store methods, with the context telling the direction. slotLock_
 * guards the slots, the picture and the random backup, and some methods take it again while
 * holding it, so it has to allow that. Program changes only leave a request, which ProcessUpdate
 * carries out.
 */
#include "hosts/shell/YTavolinAudioEffectPlugin.h"

#include "base/YException.h"
#include "base/YRandom.h"
#include "base/text/YNumberText.h"
#include "base/xml/YStoreContext.h"

#include <algorithm>
#include <mutex>
#include <utility>

namespace {

constexpr char kStateName[] = "settings";

/// Stored numbers are wider than the fields that they are clamped into.
int StoreClamped(YStoreContext& context, const YString& key, int64_t value, int lowest, int highest) {
    context.Store(key, value);
    // Clamped while still 64 bits wide: 4294967297 gives the highest value, where narrowing first
    // would have made it 1.
    return int(std::clamp<int64_t>(value, lowest, highest));
}

} // namespace

YTavolinAudioEffectPlugin::YTavolinAudioEffectPlugin(const YProductDescriptor& product) : product_(product) {
    vendorName = kMakerName;
    Initialize(product.name, product.effect, product.features);
    activeSlot_ = 0;
    // All slots start out sharing one snapshot. That works because a slot is changed by replacing
    // its pointer, not by editing what it points to.
    if (product.shell.slots)
        slots_.fill(CaptureSettings());
}

YTavolinAudioEffectPlugin::~YTavolinAudioEffectPlugin() {
    StopPresetSteps();
}

// The suspension is declared after the lock and so ends before it, once everything is loaded.
// StoreSlots settles the active slot before the base class loads the live settings that belong to
// it.
void YTavolinAudioEffectPlugin::Store(YStoreContext& context) {
    const std::scoped_lock lock(slotLock_);
    // No block may run with the new options and the old settings.
    std::optional<Suspension> suspension;
    if (context.IsLoading())
        suspension.emplace(*this);

    StoreOptions(context);
    if (product_.shell.slots)
        StoreSlots(context);
    StoreUserImage(context);
    YAudioEffectPluginToAudioPluginAdapter::Store(context);
}

void YTavolinAudioEffectPlugin::StoreUserImage(YStoreContext& context) {
    // A picture is compressed already, and plain hexadecimal tells its size before it is decoded.
    constexpr char kName[] = "UserImage";
    if (context.IsStoring()) {
        if (!userImage_.empty())
            context.GetItem().GetOrCreateSubItem(kName).SetBinaryBuffer(userImage_, false);
        return;
    }
    // Cleared first, so that loading a state without a picture, or with an unusable one, removes
    // the old picture.
    userImage_.clear();
    const YXMLItem* stored = context.GetItem().FindSubItem(kName);
    // A state from elsewhere may hold anything: what is too large or no hexadecimal counts as no picture.
    if (stored && size_t(stored->GetText().GetLength()) <= 2 * kMaxUserImageSize)
        GuardEntry("YTavolinAudioEffectPlugin::StoreUserImage", [&] { userImage_ = stored->GetBinaryData(false); });
}

std::vector<uint8_t> YTavolinAudioEffectPlugin::GetUserImage() const {
    const std::scoped_lock lock(slotLock_);
    return userImage_;
}

void YTavolinAudioEffectPlugin::SetUserImage(std::vector<uint8_t> image) {
    // Checked before anything changes, so a refused picture leaves the present one in place.
    if (image.size() > kMaxUserImageSize)
        throw YException("The picture is too large.", YErrorCode::BadArgument);
    const std::scoped_lock lock(slotLock_);
    userImage_ = std::move(image);
}

void YTavolinAudioEffectPlugin::StoreOptions(YStoreContext& context) {
    const auto storeSwitch = [&](const YString& key, std::atomic<bool>& option, bool whenMissing) {
        // The atomic goes through a plain bool. On loading this starts as whenMissing: on for the
        // high-quality switch, and the present value for automatic gain.
        bool on = context.IsStoring() ? option.load() : whenMissing;
        context.Store(key, on);
        if (context.IsLoading())
            option = on;
    };
    if (product_.shell.upsampling) {
        const int factor = StoreClamped(context, u"upsampling"_y, GetUpsamplingFactor(), 1, kMaxUpsamplingFactor);
        storeSwitch(u"hqupsampling"_y, options.highQualityUpsampling, true);
        if (context.IsLoading())
            SetUpsamplingFactor(factor);
    }
    if (product_.shell.automaticGain)
        storeSwitch(u"AGC"_y, options.automaticGain, options.automaticGain);
}

void YTavolinAudioEffectPlugin::StoreSlots(YStoreContext& context) {
    activeSlot_ = StoreClamped(context, u"PresetIndex"_y, activeSlot_, 0, kSlotCount - 1);
    // A program change still waiting from before the load would otherwise switch away from the
    // loaded slot at the next ProcessUpdate.
    if (context.IsLoading())
        requestedSlot_ = kNoSlot;

    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (slot == activeSlot_)
            continue; // its settings are the live ones
        const YString name = u"Preset"_y + FormatInteger(slot);
        if (context.IsStoring()) {
            YXMLItem& child = context.GetItem().GetOrCreateSubItem(name);
            child = *slots_[slot];
            child.SetName(name);
        } else if (const YXMLItem* child = context.GetItem().FindSubItem(name)) {
            // A new object, since GetSlotSettings may have handed the old one out. A slot that the
            // state lacks keeps its settings.
            slots_[slot] = std::make_shared<YXMLItem>(*child);
        }
    }
}

std::vector<uint8_t> YTavolinAudioEffectPlugin::SaveState() {
    YXMLItem state(kStateName);
    auto context = YStoreContext::Storing(state);
    Store(context);
    return state.SaveCompressedToBuffer();
}

void YTavolinAudioEffectPlugin::LoadState(std::span<const uint8_t> bytes) {
    YXMLItem state;
    // Both tests come before Store, so data that is refused here leaves the plug-in as it was.
    if (!state.LoadAutoDetect(bytes) || !state.GetName().EqualsNoCase(kStateName))
        throw YException("The data is not a plugin's state.", YErrorCode::StreamIO);
    auto context = YStoreContext::Loading(state);
    Store(context);
}

YTavolinAudioEffectPlugin::Settings YTavolinAudioEffectPlugin::CaptureSettings() {
    auto settings = std::make_shared<YXMLItem>();
    auto context = YStoreContext::Storing(*settings);
    StoreSettings(context);
    return settings;
}

void YTavolinAudioEffectPlugin::ApplySettings(const YXMLItem& settings) {
    auto context = YStoreContext::Loading(settings);
    StoreSettings(context);
    BroadcastParameters();
}

void YTavolinAudioEffectPlugin::SelectSlot(int slot) {
    const std::scoped_lock lock(slotLock_);
    if (!product_.shell.slots || slot < 0 || slot >= kSlotCount || slot == activeSlot_)
        return;
    // The order matters: the live settings must be captured under the old index before it changes.
    // Going from slot 0 to 2 saves them in slot 0, makes 0 the previous slot and applies slot 2.
    slots_[activeSlot_] = CaptureSettings();
    previousSlot_ = activeSlot_.exchange(slot);
    ApplySettings(*slots_[slot]);
}

YTavolinAudioEffectPlugin::Settings YTavolinAudioEffectPlugin::GetSlotSettings(int slot) {
    const std::scoped_lock lock(slotLock_);
    if (!product_.shell.slots || slot < 0 || slot >= kSlotCount)
        return nullptr;
    // For the active slot this is only its last snapshot, which may lag behind the live settings
    // until KeepLiveSettings is called.
    return slots_[slot];
}

void YTavolinAudioEffectPlugin::KeepLiveSettings() {
    const std::scoped_lock lock(slotLock_);
    if (product_.shell.slots)
        slots_[activeSlot_] = CaptureSettings();
}

// Changes the index alone: the live settings now count as this slot's, and nothing is captured or
// applied.
void YTavolinAudioEffectPlugin::AdoptSlot(int slot) {
    const std::scoped_lock lock(slotLock_);
    if (product_.shell.slots && slot >= 0 && slot < kSlotCount)
        activeSlot_ = slot;
}

void YTavolinAudioEffectPlugin::SelectPreviousSlot() {
    const std::scoped_lock lock(slotLock_);
    // Before the first switch there is no previous slot, and slot 1 stands in. After that,
    // SelectSlot records the slot it leaves, so repeated calls go back and forth between two
    // slots.
    SelectSlot(previousSlot_ == kNoSlot ? 1 : previousSlot_);
}

void YTavolinAudioEffectPlugin::Randomize(Randomizing how) {
    const std::scoped_lock lock(slotLock_);
    randomBackup_ = CaptureSettings();
    const double amount = how == Randomizing::Slight ? 0.1 : 1;
    // While active presets are in use and not being edited, only the multiparameters are
    // randomized.
    if (GetActivePresets().GetCount() > 0 && !activePreset.edit)
        return GenerateRandomSettingsForMultiParameters(amount);

    // The fewer presets there are to draw from, the more often plain chance has the last word.
    const int variety = how == Randomizing::Smart ? GenerateRandomSettingsSmart() : 0;
    // With a variety of 4, about one call in four is randomized plainly on top; with 1, every call
    // is, as any number modulo 1 is 0.
    if (variety == 0 || YRandom::GetGlobal().Next() % variety == 0)
        GenerateRandomSettings(amount);
}

bool YTavolinAudioEffectPlugin::UndoRandomize() {
    const std::scoped_lock lock(slotLock_);
    // Taking the backup out makes it good for one undo; a second call in a row finds none and
    // answers false.
    const Settings backup = std::exchange(randomBackup_, nullptr);
    if (backup)
        ApplySettings(*backup);
    return backup != nullptr;
}

void YTavolinAudioEffectPlugin::LimitToStereoBusses() {
    YChannelLayout layout = GetChannelLayout();
    // Two channels for each input bus, so two busses keep four names, but only one stereo output
    // bus remains.
    layout.inputNames.resize(2 * layout.GetInputBusCount());
    layout.outputNames.resize(2);
    layout.channelsPerBus = 2;
    const Suspension suspension(*this);
    SetChannelLayout(std::move(layout));
    InitProcessing();
}

void YTavolinAudioEffectPlugin::ProcessProgramChange(const YMIDIStamp& stamp, int program) {
    YAudioEffectPluginToAudioPluginAdapter::ProcessProgramChange(stamp, program);
    // Programs wrap around the slots: with the eight slots A to H, program 10 asks for slot 2.
    // Switching here would take the lock and build XML during MIDI processing. A later request
    // replaces one that is still waiting.
    if (HasView())
        requestedSlot_ = program % kSlotCount;
}

void YTavolinAudioEffectPlugin::ProcessUpdate() {
    // The exchange takes the request and clears it in one step, so none is served twice and one
    // that arrives meanwhile is kept for the next update.
    if (const int slot = requestedSlot_.exchange(kNoSlot); slot != kNoSlot)
        SelectSlot(slot);
    YAudioEffectPluginToAudioPluginAdapter::ProcessUpdate();
}
