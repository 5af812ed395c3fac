#pragma once

#include "base/text/YString.h"
#include "hosts/YPluginEditor.h"

#include <optional>
#include <vector>

class YEditorWindow;
enum class YEditorMode;

/// Makes a plug-in's `YEditorWindow` when a host needs it, embeds it, and destroys it again.
class YEmbeddedEditor final : public YPluginEditor, public std::enable_shared_from_this<YEmbeddedEditor> {
public:
    explicit YEmbeddedEditor(std::shared_ptr<YTavolinAudioEffectPlugin> plugin);
    ~YEmbeddedEditor() override;

    void Open(void* parent) override;
    void Close() override;
    bool IsOpen() const override;
    void* GetNativeWindow() const override;

    bool HasSize() const override { return window_ || memory_; }
    Size GetSize() override;
    Size GetMinimumSize() override;
    void SetSize(Size size) override;

    void Update() override;
    void ProcessMessages() override;
    int GetFileDescriptor() const override;
    bool ProcessKey(bool down, int virtualKey, char16_t character) override;

private:
    /// How the user left the window.
    struct Memory {
        Size size, minimumSize;
        YEditorMode editorMode;
        /// Their id paths.
        std::vector<YString> collapsedControls;
    };

    /// Creates the window unless there is one.
    YEditorWindow& CreateEditor();
    void DestroyEditor();

    std::shared_ptr<YTavolinAudioEffectPlugin> plugin_;
    std::unique_ptr<YEditorWindow> window_;
    std::optional<Memory> memory_;
    /// The window has been closed, but code further up the stack may still be using it.
    bool retired_ = false;
};
