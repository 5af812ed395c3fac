#include "hosts/YAudioPluginAdapter.h"

#include "base/YException.h"

YAudioPluginAdapter::YAudioPluginAdapter(const YProductDescriptor& product, const YString& hostType)
    : plugin_(std::make_unique<YTavolinAudioEffectPlugin>(product)), reporting_(plugin_->GetParameterCount()) {
    plugin_->hostType = hostType;
}

YAudioPluginAdapter::~YAudioPluginAdapter() {
    plugin_->SetAutomationSink(nullptr);
}

void YAudioPluginAdapter::SendAutomation(int index, double value) {
    if (index < 0 || size_t(index) >= reporting_.size())
        return;
    ++reporting_[index];
    GuardEntry("YAudioPluginVSTAdapter::SendAutomation", [&] { ReportEdit(index, value); });
    --reporting_[index];
}

void YAudioPluginAdapter::GenerateMIDIEvent(int offset, std::span<const uint8_t, 4> bytes) {
    const std::scoped_lock lock(midiLock_);
    queuedMIDI_.push_back({offset, {bytes[0], bytes[1], bytes[2], bytes[3]}});
    hasMIDIOutput_ = true;
}

std::span<const YAudioPluginAdapter::MIDIOutput> YAudioPluginAdapter::TakeMIDIOutput() {
    takenMIDI_.clear();
    if (hasMIDIOutput_) {
        const std::scoped_lock lock(midiLock_);
        takenMIDI_.swap(queuedMIDI_);
        hasMIDIOutput_ = false;
    }
    return takenMIDI_;
}

void CopyToHost(const YString& text, std::span<char> buffer) {
    buffer[text.ToNarrow().copy(buffer.data(), buffer.size() - 1)] = 0;
}

void CopyToHost(const YString& text, std::span<char16_t> buffer) {
    buffer[text.View().copy(buffer.data(), buffer.size() - 1)] = 0;
}
