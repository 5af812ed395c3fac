#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

class YHostWindow;

enum class YHostInterface { VST2, VST3 };

/// A sound: one row of samples for each channel.
using YChannels = std::vector<std::vector<float>>;

struct YHostSetup {
    double sampleRate = 48000;
    int blockSize = 512;
    int channels = 2;
    /// A deadline waits on each block, as while a workstation plays. Without one, blocks are rendered as for a bounce,
    /// and sound the same at every run.
    bool realtime = false;
};

/// Positions are in quarter notes. Processing moves them on while the transport plays.
struct YHostTransport {
    bool playing = true;
    double tempo = 120, position = 0;
    int numerator = 4, denominator = 4;
    double cycleStart = 0, cycleEnd = 0;

    double GetBarStart() const;
};

struct YHostMIDIEvent {
    std::array<uint8_t, 3> bytes;
    int offset = 0;

    bool operator==(const YHostMIDIEvent&) const = default;
};

/// One instance of a plug-in in a built library, driven as a workstation would through either interface.
/// Texts are UTF-8, parameter values are positions from 0 to 1, and failures throw std::runtime_error.
/// One thread may process while another sets parameters and saves or loads the state.
class YHostedPlugin {
public:
    /// The instance comes back ready to process.
    static std::unique_ptr<YHostedPlugin> Load(const std::string& path, YHostInterface kind, YHostSetup setup = {});
    virtual ~YHostedPlugin();

    virtual std::string GetName() = 0;
    /// Stops the plug-in, sets it up anew and starts it again. Answers whether it took the number of channels.
    bool Prepare(YHostSetup setup);
    const YHostSetup& GetSetup() const { return setup_; }
    virtual bool HasSideChain() = 0;
    virtual int GetLatency() = 0;

    /// Without the bypass and controller parameters that only VST 3 has.
    virtual int GetParameterCount() = 0;
    virtual std::string GetParameterName(int index) = 0;
    virtual std::string GetParameterText(int index) = 0;
    virtual double GetParameter(int index) = 0;
    virtual void SetParameter(int index, double position) = 0;
    /// By name, of which VST 2 knows only the first 24 characters.
    int FindParameter(const std::string& name);

    virtual std::vector<uint8_t> SaveState() = 0;
    virtual bool LoadState(std::span<const uint8_t> state) = 0;

    /// Goes with the next block.
    void SendMIDI(YHostMIDIEvent event) { midiInput_.push_back(event); }
    /// One block of any length, with a pointer for each channel of the set-up; a null side chain is silent.
    /// Allocates nothing once a block of that length has been seen.
    void Process(float** inputs, float** outputs, int frames, float** sideChain = nullptr);
    /// Processes a sound in blocks. Rows past the set-up's channels feed the side chain; if there are too few for the
    /// channels, the last one is repeated.
    YChannels Render(const YChannels& sound);

    /// Shows the editor in a window of its own. These four are for one thread, which may differ from the audio's.
    YHostWindow& OpenEditor(bool framed = false);
    /// Gives the editor and its window their turn, as a host does many times a second. It does not wait.
    void IdleEditor();
    void CloseEditor();
    /// Null while the editor is closed.
    YHostWindow* GetEditorWindow() const { return editorWindow_.get(); }

    YHostTransport transport;
    /// What the plug-in tells its host, on the thread that it does so from.
    std::function<void(int index, double position)> onAutomation;
    /// The begin (true) and end of a user's edit, around its `onAutomation` calls.
    std::function<void(int index, bool begin)> onGesture;
    std::function<void(YHostMIDIEvent)> onMIDIOutput;
    std::function<void()> onLatencyChange;

protected:
    static constexpr int kMostChannels = 8;

    YHostedPlugin();

    /// Opens the editor in a window that it gets from `CreateEditorWindow`.
    virtual void AttachEditor() = 0;
    virtual void PumpEditor() = 0;
    /// Also after an `AttachEditor` that failed.
    virtual void DetachEditor() = 0;
    YHostWindow& CreateEditorWindow(int width, int height);

    virtual bool Restart() = 0;
    virtual void ProcessBlock(float** inputs, float** sideChain, float** outputs, int frames,
                              std::span<const YHostMIDIEvent> midi) = 0;

    /// For the pins that the set-up leaves unconnected.
    float* GetSilence() { return silence_.data(); }
    float* GetScratch() { return scratch_.data(); }

    YHostSetup setup_;

private:
    std::unique_ptr<YHostWindow> editorWindow_;
    bool editorFramed_ = false;
    std::vector<YHostMIDIEvent> midiInput_;
    std::vector<float> silence_, scratch_;
};

std::unique_ptr<YHostedPlugin> LoadVst2Plugin(const std::string& path);
std::unique_ptr<YHostedPlugin> LoadVst3Plugin(const std::string& path);
