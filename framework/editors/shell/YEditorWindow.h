#pragma once

#include "gui/controls/YControl.h"
#include "plugin/YPluginView.h"

#include <memory>

class YContainer;
class YControllerEditor;
class YModulatorPanel;
class YMultiParameterPanel;
class YEditorFrame;
class YUserControlsPage;
class YPluginParameters;
class YTavolinAudioEffectPlugin;
enum class YEditorMode;

/// The window of a plug-in's editor: the frame that all products share, around the parameter panel or the product's
/// own editor. While it is open it is the plug-in's view, and
/// collects every 50 ms what other threads have changed.
class YEditorWindow final : public YControl, private YPluginView {
public:
    /// The window comes laid out and hidden. The plug-in must outlive it.
    YEditorWindow(YTavolinAudioEffectPlugin& plugin, const YString& id);
    ~YEditorWindow() override;

    YTavolinAudioEffectPlugin& GetPlugin() const { return plugin_; }
    /// Called when a state, a preset or random settings have replaced the effect's, for a product's own controls that
    /// show settings besides the parameters.
    YEvent<> loadedEvent;
    YEditorFrame& GetFrame() const { return *frame_; }
    bool IsEditorOpen() const { return open_; }
    void SetEditorOpen(bool open);

    YEditorMode GetEditorMode() const { return editorMode_; }
    /// Keeps the mode for later editors too. Deletes all controls, so their handlers must not go on using them.
    void SetEditorMode(YEditorMode mode);
    void RecreateEditorContents();

    /// The parameter panel, in a container of the plug-in's own editor. Call it once, from the product's editor
    /// function; the window keeps the panel up to date with the plug-in.
    YPluginParameters& CreateParameterPanel(YContainer& parent);

    /// Opens the "MIDI settings" window in place of one that is open: on a controller assignment, and learning, or on
    /// none with -1. It closes with the editor.
    YControllerEditor& OpenControllerEditor(int entry = -1, bool learn = false);
    /// Null while there is none.
    YControllerEditor* GetControllerEditor() const;
    /// Null in a plug-in without multiparameters.
    YMultiParameterPanel* GetMultiParameterPanel() const { return multiParameters_; }
    /// Null in a plug-in without modulators.
    YModulatorPanel* GetModulatorPanel() const { return modulators_; }
    /// What the editor shows outside the edit mode of its active presets; null in a plug-in without them.
    YUserControlsPage* GetUserControlsPage() const { return userControls_; }

    /// Takes the size if the host agrees.
    bool ResizeEditor(YSize size);
    /// The size that the user has stored for new editors, narrowed to the screen; 0 by 0 when there is none.
    YSize GetDefaultSize() const;
    void SetDefaultSizeToCurrent() const;
    void ResetDefaultSize() const;

private:
    void CreateEditorContents();
    void CreateUserControls();
    void ClearEditorControls();
    void ApplyEditorSize();
    bool AskHostForSize(YSize size);

    void SizeChanged(YSize previous, YSize size) override;
    void OnTimer() override;

    void RefreshParameter(int recordIndex) override;
    void ActualiseAfterLoading() override;
    void InitProcessingGUI() override;
    void OnMIDIActivity(int channel, int source) override;
    void OnNoteActivity(int channel, int note) override;

    YTavolinAudioEffectPlugin& plugin_;
    /// Outlives the controls, as the windows that it opens may.
    std::unique_ptr<YEditorFrame> frame_;
    YControlRef<YPluginParameters> parameters_;
    std::unique_ptr<YControllerEditor> controllerEditor_;
    YControlRef<YMultiParameterPanel> multiParameters_;
    YControlRef<YModulatorPanel> modulators_;
    YControlRef<YUserControlsPage> userControls_;
    /// The user has closed it; it goes at the next tick, outside its own handlers.
    bool controllerEditorClosed_ = false;
    YEditorMode editorMode_;
    bool open_ = false;
    /// The size is being agreed with the host, or worked out anew.
    bool sizing_ = false;
};
