#pragma once

#include "editors/shell/YEditorWindow.h"
#include "gui/controls/tests/support/Desktop.h"
#include "hosts/YProductDescriptor.h"
#include "hosts/shell/YTavolinAudioEffectPlugin.h"
#include "hosts/vst2/Vst2Interface.h"

#include <functional>
#include <string>
#include <vector>

namespace YTest {

/// Sanitizers slow everything down many times; a budget of time means nothing under them.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
inline constexpr bool kTimesAreMeaningful = false;
#else
inline constexpr bool kTimesAreMeaningful = true;
#endif
/// The most of a core that an open editor may take on the GUI thread while its displays move.
inline constexpr double kEditorLoadBudget = 0.02;

/// A product's plug-in under the VST 2 adapter, with its editor on an imaginary screen in the product's own style at a
/// size, as a host with one stereo bus would run it.
class PluginEditorRig {
public:
    explicit PluginEditorRig(const YProductDescriptor& product, double size = 1, double sampleRate = 48000,
                             int blockLength = 512);
    ~PluginEditorRig();

    YTavolinAudioEffectPlugin& Plugin() const;
    template <class Effect>
    Effect& GetEffect() const {
        return dynamic_cast<Effect&>(Plugin().GetEffect());
    }
    YEditorWindow& Open();
    void Close();
    /// The open editor's controls, by id; fails the test when there is none.
    template <class Control = YControl>
    Control& Find(const YString& id) const {
        auto* control = window_ ? window_->Find<Control>(id) : nullptr;
        if (!control)
            throw std::runtime_error("no control " + id.ToUTF8());
        return *control;
    }

    /// One block of the same samples on both channels; returns the first output channel.
    std::vector<float> Process(const std::vector<float>& input);
    /// Blocks of a sine, each the rig's block length, until `seconds` have passed; returns the last block.
    std::vector<float> ProcessSine(double frequency, double amplitude, double seconds);
    void SendNote(int note, bool on, int velocity = 100);
    /// As the host does, from any thread: by the host's index, or by the name that the host shows.
    void SetParameter(int index, double position);
    void SetParameter(const char* name, double position) { SetParameter(FindParameter(name), position); }
    /// The host's index of a parameter; fails the test when there is none.
    int FindParameter(const char* name) const;
    /// The state as the host keeps it, and loading it back from the host's thread.
    std::vector<uint8_t> SaveState();
    void LoadState(const std::vector<uint8_t>& state);
    /// Opens and closes the editor `rounds` times while another thread plays a sine, moves every parameter and now and
    /// then loads a state, as a host that automates does. For the sanitizers to watch.
    void PlayAndAutomateWhileOpening(int rounds);
    /// Lets the editor's timers run.
    void Advance(int milliseconds) { desktop.Advance(milliseconds); }
    /// Of the whole editor.
    void SavePicture(const YString& path);
    /// Saves a picture named `name` at `size` in the folder that TAVOLIN_EDITOR_PICTURES names, when it is set, for
    /// looking at.
    void OfferPicture(const std::string& name);
    /// The share of a core that the GUI thread spends on the open editor while the audio plays: its timers and
    /// paints over `seconds`, with `play` called for every 10 ms of sound.
    double MeasureEditorLoad(double seconds, const std::function<void()>& play);

    /// Set by the host's callback.
    int automations = 0;
    /// What the host answers when the plug-in asks for its time; none while the tempo is 0.
    Vst2::Transport transport{};
    /// Sets a steady tempo, playing from the start.
    void Play(double tempo);
    /// Sees every request of the plug-in to the host, with its index: automation, begin and end of an edit.
    std::function<void(Vst2::HostRequest request, int32_t index)> onHostRequest;
    YTest::Desktop desktop;

private:
    static intptr_t Host(Vst2::Effect* effect, Vst2::HostRequest request, int32_t index, intptr_t value, void* pointer,
                         float option);

    Vst2::Effect* effect_;
    YEditorWindow* window_ = nullptr;
    double size_;
    double sampleRate_;
    int blockLength_;
    double phase_ = 0;
};

} // namespace YTest
