#pragma once

#include "hosts/YHostTime.h"
#include "hosts/YPluginEditor.h"
#include "hosts/shell/YTavolinAudioEffectPlugin.h"

#include <mutex>

/// What the adapters of both host interfaces share. An adapter owns its plug-in and the editor.
class YAudioPluginAdapter : public YAutomationSink {
public:
    YTavolinAudioEffectPlugin& GetPlugin() const { return *plugin_; }

    /// On the GUI thread, inside the user's gesture or as a gesture of its own; during a block, with the block.
    void SendAutomation(int index, double value) final;
    void BeginEdit(int index) final;
    void EndEdit(int index) final;
    void GenerateMIDIEvent(int offset, std::span<const uint8_t, 4> bytes) final;

protected:
    /// Enough for every bus of any layout: channel c of bus b is at `b * kMaxChannels + c`.
    using ChannelPointers = std::array<float*, 4 * kMaxChannels>;

    struct MIDIOutput {
        int offset;
        std::array<uint8_t, 4> bytes;
    };

    /// Throws when the plug-in cannot be created.
    YAudioPluginAdapter(const YProductDescriptor& product, const YString& hostType);
    ~YAudioPluginAdapter();

    /// Marks the calling thread as the one in a block of this adapter, while it lives.
    class BlockScope {
    public:
        explicit BlockScope(const YAudioPluginAdapter& adapter);
        ~BlockScope();
        BlockScope(const BlockScope&) = delete;
        BlockScope& operator=(const BlockScope&) = delete;

    private:
        const YAudioPluginAdapter* outer_;
    };

    /// Tells the host, from its GUI thread, of a change made inside the plug-in.
    virtual void ReportEdit(int index, double value) = 0;
    /// The begin or end of a user's edit, from the host's GUI thread.
    virtual void ReportGesture(int index, bool begin) = 0;
    /// A change made during a block, on the audio thread.
    virtual void ReportBlockEdit(int index, double value) = 0;
    /// Whether the calling thread is in a block of this adapter, or one of the plug-in's own workers.
    bool InBlock() const;
    /// Whether the host may set this parameter now: it exists, and the value is not the echo of a report under way.
    bool AcceptsFromHost(int64_t index) const {
        return index >= 0 && size_t(index) < reporting_.size() && reporting_[size_t(index)] == 0;
    }
    /// On the audio thread, after a block: what the plug-in has sent since the last call, valid until the next.
    std::span<const MIDIOutput> TakeMIDIOutput();

    // The editor, on the host's GUI thread.

    static bool HasEditor() { return YEditorSupport::Get() != nullptr; }
    /// Made at the first call. Throws when the library has none.
    YPluginEditor& GetEditor();
    /// Null unless it is open.
    std::shared_ptr<YPluginEditor> GetOpenEditor() const { return editor_ && editor_->IsOpen() ? editor_ : nullptr; }
    void CloseEditor() noexcept;
    /// Answers whether the editor used the key.
    bool PassKey(bool down, int virtualKey, char16_t character) noexcept;

    YTransportFollower transportFollower_;

private:
    std::shared_ptr<YTavolinAudioEffectPlugin> plugin_;
    std::shared_ptr<YPluginEditor> editor_;
    /// For each parameter, how many reports of it are under way.
    std::vector<std::atomic<int>> reporting_;
    /// For each parameter, how deep the user's gestures on it are nested. GUI thread.
    std::vector<int> gestures_;

    YLock midiLock_;
    std::atomic<bool> hasMIDIOutput_ = false;
    std::vector<MIDIOutput> queuedMIDI_, takenMIDI_;
};

/// Copies as much of a text as fits into a host's buffer, and terminates it.
void CopyToHost(const YString& text, std::span<char> buffer);
void CopyToHost(const YString& text, std::span<char16_t> buffer);
