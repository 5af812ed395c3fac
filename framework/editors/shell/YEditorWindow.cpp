/*
 * Builds the controls of a plug-in's editor, keeps them in step with the plug-in and agrees on
 * sizes with the host. `RecreateEditorContents` deletes and rebuilds everything under the editor
 * lock, then works out the size without it. While open, the window is the plug-in's view, and a
 * timer lets the plug-in pass on its pending changes. `sizing_` marks sizes that come from a
 * negotiation, so that `SizeChanged` does not ask the host about them again.
 */
#include "editors/shell/YEditorWindow.h"

#include "base/YException.h"
#include "base/module/YConfiguration.h"
#include "editors/frame/YEditorFrame.h"
#include "editors/frame/YUserControlsPage.h"
#include "editors/midi/YControllerEditor.h"
#include "editors/modulators/YModulatorPanel.h"
#include "editors/multiparameters/YMultiParameterPanel.h"
#include "editors/parameters/YPluginParameters.h"
#include "editors/presets/YActivePresetsView.h"
#include "gui/controls/YPanel.h"
#include "gui/controls/layouts/YLayoutSide.h"
#include "hosts/shell/YTavolinAudioEffectPlugin.h"
#include "modulators/YLFOBank.h"
#include "plugin/parameters/YParameterSpec.h"

namespace {

constexpr int kUpdateMilliseconds = 50;
/// What the host's frame may need beside the editor.
constexpr int kScreenMargin = 32;

} // namespace

YEditorWindow::YEditorWindow(YTavolinAudioEffectPlugin& plugin, const YString& id)
    : YControl(nullptr, id), plugin_(plugin), frame_(std::make_unique<YEditorFrame>(*this)),
      editorMode_(YEditorMode(YGlobalConfiguration::GetEditorMode(int(YEditorMode::Knobs)))) {
    // The host places the window and closes it.
    autoSaveState = saveWindowPosition = saveWindowSize = moveToScreenCenter = movable = closeOnEscape = false;
    InitializeWindow(nullptr, {}, false);
    SetCaptionButtons(YCaptionFlag::Help);
    RecreateEditorContents();
}

YEditorWindow::~YEditorWindow() {
    // Does nothing if the editor was never opened, which is why the controller editor is released
    // separately below.
    SetEditorOpen(false);
    controllerEditor_.reset();
    // The controls go here, while `frame_` still exists; left to the base class, they would be
    // deleted after it.
    GuardEntry("YAudioPlugin::DestroyEditor", [this] { ClearEditorControls(); });
}

void YEditorWindow::SetEditorOpen(bool open) {
    // A repeated call with the same state ends here, so the timer and the plug-in's view change
    // only on a real transition.
    if (std::exchange(open_, open) == open)
        return;
    plugin_.SetView(open ? this : nullptr);
    if (!open) {
        controllerEditor_.reset();
        if (multiParameters_)
            multiParameters_->CloseEditors();
        if (modulators_)
            modulators_->CloseEditors();
        return StopTimer();
    }
    StartTimer(kUpdateMilliseconds);
    // Hosts may open the window long after they have asked for its size.
    plugin_.ProcessUpdate();
}

void YEditorWindow::SetEditorMode(YEditorMode mode) {
    YGlobalConfiguration::SetEditorMode(int(mode));
    editorMode_ = mode;
    RecreateEditorContents();
}

void YEditorWindow::RecreateEditorContents() {
    {
        const YMutexLocker locker(plugin_.EditorLock());
        // Layout waits until the new controls are complete, instead of running for each one
        // deleted or created.
        const YLayoutSuspendGuard suspended(*this);
        ClearEditorControls();
        CreateEditorContents();
    }
    // Without the lock, as the host hears of it.
    ApplyEditorSize();
}

void YEditorWindow::CreateEditorContents() {
    SetCaption(plugin_.productName, YCaptionType::Large);
    frame_->Build();
    // With active presets, the editor is a page beside their simple face.
    YContainer* page = CreateActivePresetsView(*this, plugin_);
    if (page)
        CreateUserControls();
    // With active presets the full editor goes into their page, otherwise straight into the
    // window.
    YControl& holder = page ? static_cast<YControl&>(*page) : *this;
    auto& client = holder.Create<YContainer>("PluginParametersContainer");
    holder.SetClientLayoutControl(&client);
    // The modulators lie under the multiparameters.
    if (YLFOBank* bank = YLFOBank::Of(plugin_))
        modulators_ = &client.AddLayout<YLayoutBottom>().Create<YModulatorPanel>("LFOs", plugin_, *bank, editorMode_);
    if (plugin_.GetMultiParameters())
        multiParameters_ = &client.AddLayout<YLayoutBottom>().Create<YMultiParameterPanel>("MultiParameters", plugin_);
    // A product's own function fills the container and may place the parameter panel itself.
    // Without one, the panel takes the whole client area.
    if (const YEditorContentsFunction contents = plugin_.GetProduct().editor)
        contents(*this, client);
    else
        client.SetClientLayoutControl(&CreateParameterPanel(client));
}

void YEditorWindow::CreateUserControls() {
    auto* view = Find<YActivePresetsView>("ActivePresets");
    YContainer* area = view ? view->Find<YContainer>("Editors") : nullptr;
    if (!area)
        return;
    userControls_ = &area->Create<YUserControlsPage>("UserControls", plugin_);
    area->SetClientLayoutControl(userControls_);
    // The multiparameters are edited in the full editor: the page follows them when the user leaves it.
    view->pagesEvent.Add(this, [this] {
        if (userControls_ && !plugin_.activePreset.edit)
            userControls_->UpdateUserControls();
    });
}

YPluginParameters& YEditorWindow::CreateParameterPanel(YContainer& parent) {
    // The reference empties when `ClearEditorControls` deletes the panel, so each rebuild may
    // create one again, but a second call within the same build throws.
    if (parameters_)
        throw YException("The editor has a parameter panel already.");
    auto& panel = parent.Create<YPluginParameters>("MainPluginParameters", false, false);
    parameters_ = &panel;
    panel.SetPlugin(&plugin_, editorMode_);
    return panel;
}

void YEditorWindow::ClearEditorControls() {
    frame_->Clear();
    // The panel lets go of the plug-in before it is deleted.
    if (parameters_)
        parameters_->SetPlugin(nullptr, editorMode_);
    ClearOwnedObjects();
    DeleteChildren();
}

void YEditorWindow::ApplyEditorSize() {
    const YProductDescriptor::Size least = plugin_.GetProduct().editorSize;
    minimumClientSize = {least.width, least.height};
    const YSize stored = GetDefaultSize();
    {
        const YLayoutSuspendGuard suspended(*this);
        // Starts from almost nothing, so that the old size does not carry over into the new
        // layout. A stored size then replaces the computed one, but never below the minimum: 1000
        // by 5 becomes 1000 by the minimum height.
        SetCurrentSize({1, 1});
        noWindowSizeClamp = stored.width > 0;
        ComputeMinimalSize();
        if (stored.width > 0)
            SetCurrentSize(Larger(stored, minimumSize));
        ResetMinimalSize();
    }
    RecomputeLayout();
}

bool YEditorWindow::AskHostForSize(YSize size) {
    YAutomationSink* host = plugin_.GetAutomationSink();
    // A host may resize the window from within this call. `SizeChanged` then sees `sizing_` and
    // does not send a second request.
    sizing_ = true;
    const bool agreed = host && host->ChangeEditorSize(size.width, size.height);
    sizing_ = false;
    return agreed;
}

bool YEditorWindow::ResizeEditor(YSize size) {
    // The minimum is applied before the host is asked, so both sides agree on the same numbers. If
    // the host refuses, or there is none, the window keeps its size.
    size = Larger(size, minimumSize);
    if (!AskHostForSize(size))
        return false;
    sizing_ = true;
    GuardEntry("YAudioPlugin::ResizeEditor", [&] { SetSize(size); });
    sizing_ = false;
    return true;
}

void YEditorWindow::SizeChanged(YSize, YSize size) {
    if (open_ && !sizing_)
        AskHostForSize(size);
}

YSize YEditorWindow::GetDefaultSize() const {
    const auto [width, height] = YGlobalConfiguration::GetDefaultSize(plugin_.productName);
    // Only the width is limited: a stored 5000 by 3000 on a work area 1920 wide gives 1888 by
    // 3000. A width of 0 means that nothing is stored.
    return {width > 0 ? std::min(width, GetWorkAreaOf(this).Width() - kScreenMargin) : 0, height};
}

void YEditorWindow::SetDefaultSizeToCurrent() const {
    YGlobalConfiguration::SetDefaultSize(plugin_.productName, {GetSize().width, GetSize().height});
}

void YEditorWindow::ResetDefaultSize() const {
    YGlobalConfiguration::ResetDefaultSize(plugin_.productName);
}

void YEditorWindow::OnTimer() {
    // Deleting the window here, and not in its close event, keeps it alive until its own handlers
    // have returned.
    if (std::exchange(controllerEditorClosed_, false))
        controllerEditor_.reset();
    plugin_.ProcessUpdate();
    frame_->FollowBypass();
    if (controllerEditor_)
        controllerEditor_->Poll();
}

YControllerEditor& YEditorWindow::OpenControllerEditor(int entry, bool learn) {
    controllerEditor_.reset();
    // A close noted for the previous window would otherwise delete the new one at the next tick.
    controllerEditorClosed_ = false;
    controllerEditor_ = std::make_unique<YControllerEditor>(this, plugin_, entry, learn);
    controllerEditor_->closeEvent.Add(this, [this] { controllerEditorClosed_ = true; });
    controllerEditor_->ShowNonModal(this);
    return *controllerEditor_;
}

YControllerEditor* YEditorWindow::GetControllerEditor() const {
    // A window that the user has closed counts as gone at once, although it is deleted only at the
    // next tick.
    return controllerEditorClosed_ ? nullptr : controllerEditor_.get();
}

void YEditorWindow::OnMIDIActivity(int channel, int source) {
    if (YControllerEditor* editor = GetControllerEditor())
        editor->OnMIDIActivity(channel, source);
}

void YEditorWindow::OnNoteActivity(int channel, int note) {
    if (YControllerEditor* editor = GetControllerEditor())
        editor->OnNoteActivity(channel, note);
}

void YEditorWindow::RefreshParameter(int recordIndex) {
    if (parameters_)
        parameters_->RefreshParameter(recordIndex);
}

void YEditorWindow::ActualiseAfterLoading() {
    frame_->Refresh();
    if (userControls_)
        userControls_->UpdateUserControls();
    loadedEvent.Call();
    UpdateLayout();
}

void YEditorWindow::InitProcessingGUI() {
    frame_->Refresh();
    Invalidate();
}
