/*
 * Stands between a plug-in and its host. Parameter changes from the plug-in go out through the
 * Report methods, by a different route inside a block than outside one, and MIDI is queued until
 * the adapter takes it after the block. The thread's adapterInBlock, set by BlockScope, decides
 * the route.
 */
#include "hosts/YAudioPluginAdapter.h"

#include "base/YException.h"
#include "hosts/YModuleReference.h"

namespace {

/// The module lives as long as the plug-in, whoever holds that last.
std::shared_ptr<YTavolinAudioEffectPlugin> CreatePluginInModule(const YProductDescriptor& product) {
    struct Instance {
        explicit Instance(const YProductDescriptor& descriptor) : plugin(descriptor) {}

        // Declared before the plug-in, so it is made first and released last.
        YModuleReference module;
        YTavolinAudioEffectPlugin plugin;
    };
    const std::shared_ptr instance = std::make_unique<Instance>(product);
    // The result points to the plug-in but shares ownership of the whole Instance, so the module
    // goes only with the last holder.
    return {instance, &instance->plugin};
}

/// The adapter whose block the thread is in, if any.
thread_local const YAudioPluginAdapter* adapterInBlock = nullptr;

} // namespace

// Remembers the outer adapter, so that blocks nested on one thread unwind correctly.
YAudioPluginAdapter::BlockScope::BlockScope(const YAudioPluginAdapter& adapter) : outer_(adapterInBlock) {
    adapterInBlock = &adapter;
}

YAudioPluginAdapter::BlockScope::~BlockScope() {
    adapterInBlock = outer_;
}

bool YAudioPluginAdapter::InBlock() const {
    return adapterInBlock == this || plugin_->IsInWorker();
}

YAudioPluginAdapter::YAudioPluginAdapter(const YProductDescriptor& product, const YString& hostType)
    : plugin_(CreatePluginInModule(product)), reporting_(plugin_->GetParameterCount()), gestures_(reporting_.size()) {
    plugin_->hostType = hostType;
}

YAudioPluginAdapter::~YAudioPluginAdapter() {
    // The editor or another holder may keep the plug-in alive after this, so it must first forget
    // the adapter.
    plugin_->SetAutomationSink(nullptr);
    CloseEditor();
}

YPluginEditor& YAudioPluginAdapter::GetEditor() {
    if (!HasEditor())
        ThrowNotImplemented("editor");
    if (!editor_)
        editor_ = YEditorSupport::Get()->createEditor(plugin_);
    return *editor_;
}

void YAudioPluginAdapter::CloseEditor() noexcept {
    if (editor_)
        GuardEntry("YAudioPluginVSTAdapter::YEditor::close", [this] { editor_->Close(); });
}

bool YAudioPluginAdapter::PassKey(bool down, int virtualKey, char16_t character) noexcept {
    const auto editor = GetOpenEditor();
    return editor && GuardEntry("ProcessVSTKeyDown", [&] { return editor->ProcessKey(down, virtualKey, character); });
}

void YAudioPluginAdapter::SendAutomation(int index, double value) {
    if (index < 0 || size_t(index) >= reporting_.size())
        return;
    if (InBlock()) {
        ReportBlockEdit(index, value);
        return;
    }
    // Outside a gesture the host gets begin, edit and end; inside one, the edit alone. While
    // reporting_ is above 0, AcceptsFromHost refuses the parameter, which stops the host's echo.
    // It is a count because reports can nest.
    const bool alone = gestures_[index] == 0;
    ++reporting_[index];
    GuardEntry("YAudioPluginVSTAdapter::SendAutomation", [&] {
        if (alone)
            ReportGesture(index, true);
        ReportEdit(index, value);
        if (alone)
            ReportGesture(index, false);
    });
    --reporting_[index];
}

void YAudioPluginAdapter::BeginEdit(int index) {
    if (index >= 0 && size_t(index) < gestures_.size() && !InBlock() && gestures_[index]++ == 0)
        GuardEntry("YAudioPluginAdapter::BeginEdit", [&] { ReportGesture(index, true); });
}

void YAudioPluginAdapter::EndEdit(int index) {
    // Only the outermost end is reported, and an end without a begin is ignored.
    if (index >= 0 && size_t(index) < gestures_.size() && !InBlock() && gestures_[index] > 0 && --gestures_[index] == 0)
        GuardEntry("YAudioPluginAdapter::EndEdit", [&] { ReportGesture(index, false); });
}

void YAudioPluginAdapter::GenerateMIDIEvent(int offset, std::span<const uint8_t, 4> bytes) {
    const std::scoped_lock lock(midiLock_);
    queuedMIDI_.push_back({offset, {bytes[0], bytes[1], bytes[2], bytes[3]}});
    hasMIDIOutput_ = true;
}

std::span<const YAudioPluginAdapter::MIDIOutput> YAudioPluginAdapter::TakeMIDIOutput() {
    takenMIDI_.clear();
    // The flag spares the audio thread the lock when nothing was sent. The swap hands the emptied
    // vector back to the queue, so both keep their capacity.
    if (hasMIDIOutput_) {
        const std::scoped_lock lock(midiLock_);
        takenMIDI_.swap(queuedMIDI_);
        hasMIDIOutput_ = false;
    }
    return takenMIDI_;
}

void CopyToHost(const YString& text, std::span<char> buffer) {
    // One place is kept for the terminator: a buffer of 8 takes at most 7 characters. An empty
    // buffer is not allowed.
    buffer[text.ToNarrow().copy(buffer.data(), buffer.size() - 1)] = 0;
}

void CopyToHost(const YString& text, std::span<char16_t> buffer) {
    buffer[text.View().copy(buffer.data(), buffer.size() - 1)] = 0;
}
