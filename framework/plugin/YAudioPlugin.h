#pragma once

#include "base/threads/YLock.h"
#include "plugin/YAutomationSink.h"
#include "plugin/effect/YTransport.h"
#include "plugin/frame/YChannelLayout.h"
#include "plugin/frame/YChannelMode.h"
#include "plugin/midi/YMIDIProcessor.h"
#include "plugin/parameters/YParameterInterpolator.h"
#include "plugin/parameters/YParameterList.h"

#include <memory>

class YProcessingFrame;
class YStoreContext;

/// Shows the progress of a run that takes seconds, and keeps the GUI alive meanwhile.
class YProgressSink {
public:
    virtual void Begin(const YString& text, int stepCount) = 0;
    /// Shows the step as done, handles messages, and returns after about this long.
    virtual void Wait(int step, int milliseconds) = 0;
    virtual void End() = 0;

protected:
    ~YProgressSink() = default;
};

/// The plug-in as host adapters drive it: its format, its flat list of parameters, its MIDI input and its state.
/// Nothing that a host calls throws.
///
/// There are three re-entrant locks, taken in this order:
///  - the processing lock, which the audio thread only tries: while someone else has it, blocks come out silent;
///  - the editor lock, held while the editor is made or destroyed;
///  - the state lock, which guards the effect and all that drives its parameters. The audio thread holds it for each
///    block and waits for it, so others hold it briefly.
/// Loading a state and `InitProcessing` take all three. They must not be called from where the state lock is held,
/// which includes the handlers of MIDI messages and of parameter changes.
class YAudioPlugin : public YMIDIProcessor {
public:
    using AutomationAdapter = YAutomationAdapter;

    /// Holds all three locks. A change of latency is reported to the host when the outermost one ends.
    class Suspension {
    public:
        explicit Suspension(YAudioPlugin& plugin);
        ~Suspension();
        Suspension(const Suspension&) = delete;
        Suspension& operator=(const Suspension&) = delete;

    private:
        YAudioPlugin& plugin_;
    };

    /// Marks the calling thread, while it lives, as one of the plug-in's own that is not the host's GUI thread: what
    /// it reports to the host goes with the next block, as the audio thread's does.
    class WorkerScope {
    public:
        explicit WorkerScope(const YAudioPlugin& plugin);
        ~WorkerScope();
        WorkerScope(const WorkerScope&) = delete;
        WorkerScope& operator=(const WorkerScope&) = delete;

    private:
        const YAudioPlugin* outer_;
    };
    /// Whether the calling thread is in a `WorkerScope` of this plug-in.
    bool IsInWorker() const;

    /// What any thread may change. Except for the first two, a change takes effect with the next `InitProcessing`.
    struct Options {
        std::atomic<bool> bypass = false;
        /// The output is what the effect changed.
        std::atomic<bool> differenceOutput = false;
        std::atomic<YChannelMode> channelMode = YChannelMode::LeftRight;
        /// Bit c says that channel c is processed in the surround mode.
        std::atomic<uint8_t> surroundChannels = 0xFF;
        /// Upsampling uses linear-phase filters, which add latency.
        std::atomic<bool> highQualityUpsampling = true;
        /// The output is kept as loud as the input.
        std::atomic<bool> automaticGain = false;
    };

    static constexpr int kMaxUpsamplingFactor = 16;

    YAudioPlugin();
    ~YAudioPlugin() override;

    // Identity and host.

    YString productName, vendorName = "Tavolin";
    /// "VST" or "VST3".
    YString hostType;
    /// The speakers of the main output in their order, one bit each as a VST 3 host names them (left, right,
    /// centre, low frequency, left and right surround, left and right of centre, centre surround, left and right
    /// side...); 0 where the host names none.
    std::atomic<uint64_t> outputSpeakers = 0;
    /// The sink stays the caller's.
    void SetAutomationSink(YAutomationSink* sink) { sink_ = sink; }
    YAutomationSink* GetAutomationSink() const { return sink_; }
    /// Whether the host adapter needs to fill `transport`.
    bool FollowsHostTransport() const { return followsTransport_; }
    /// The part of `transport` that effects are given.
    YTransport GetTransport() const;

    // Format.

    const YChannelLayout& GetChannelLayout() const { return layout_; }
    /// The channels that the host will supply in each bus. Re-initialises when the larger count changes.
    void SetChannelCounts(int inputs, int outputs);
    /// Takes effect with the next `InitProcessing`. A rate that is not a positive number is ignored.
    void SetSampleRate(double rate);
    double GetSampleRate() const { return sampleRate_; }
    /// Has the next `InitProcessing` allocate for blocks of this length. Longer ones are processed all the same.
    void SetMaximumBlockLength(int count);
    /// Re-initialises when the factor changes.
    void SetUpsamplingFactor(int factor);
    int GetUpsamplingFactor() const { return upsamplingFactor_; }
    /// The rate that the effect runs at.
    double GetProcessingRate() const override { return sampleRate_ * upsamplingFactor_; }
    /// How many channels the effect is given; at least 1.
    int GetProcessedChannelCount() const { return processedChannelCount_; }

    /// Prepares everything for the format and the options, from silence.
    void InitProcessing();
    /// As `InitProcessing`, and no parameter glides into the next block.
    void Panic();
    /// In the host's samples, as of the last `InitProcessing`.
    int GetLatencySamples() const { return latency_; }
    /// In the host's samples; negative when the output never ends.
    int GetTailSamples() const;
    /// Switches the bypass on the user's behalf, and tells the host.
    void SetBypassFromEditor(bool on);

    Options options;

    // Audio and MIDI.

    /// Channel c of bus b is at index `b * kMaxChannels + c`. The arrays hold all busses of the layout. Any pointer may
    /// be null, and an output may be an input; other inputs are left as they are. Without `replacing` the result is
    /// added to the outputs.
    void ProcessAudio(const float* const* inputs, float* const* outputs, int count, bool replacing = true);
    bool ProcessMIDIEvent(int offset, std::span<const uint8_t> bytes) override;
    void ProcessNotePerform(YNoteEvent event) override;
    void SendMIDIEvent(int offset, std::span<const uint8_t, 4> bytes) override;

    // Parameters. Values are positions, 0..1. An index outside the list is ignored, and answers 0 or an empty text.

    /// The number that the host sees.
    int GetParameterCount() const { return parameters_.GetHostVisibleCount(); }
    /// Clamps the value, and ignores one that is not a number.
    void SetParameter(int index, double value, bool noNotify = false);
    /// Ignores a change of 1e-7 or less, which is what comes back through a host's single precision.
    void SetParameterIfChanged(int index, double value, bool noNotify = false);
    double GetParameter(int index) const;
    YString GetParameterName(int index) const;
    /// What stored links and controller assignments refer to.
    YString GetParameterID(int index) const;
    /// What hosts show: the identifier, or a title where that is empty. Never empty for a parameter that exists.
    YString GetParameterTitle(int index) const;
    YString GetParameterValueName(int index) const;
    YString GetParameterValueNameFrom01(int index, double value) const;
    double ParseParameterValueName(int index, const YString& text) const;
    YString GetParameterUnitsName(int index) const;
    YParameterType GetParameterType(int index) const;
    /// 0 for a parameter that takes any position.
    int GetParameterStepCount(int index) const;
    double GetParameterDefaultValue(int index) const;
    bool IsParameterRandomizable(int index) const;

    /// -1 when no parameter has this identifier, and 0 for the empty one.
    int FindParameterIndexExact(const YString& id) const;
    /// Falls back on the spellings of older versions, and then on the most similar identifier, which `found` then
    /// receives. -1 only when there are no parameters.
    int FindParameterIndexByName(const YString& id, YString* found = nullptr) const;
    /// A randomisable parameter whose identifier holds none of the words, or -1.
    int ChooseRandomParameter(std::span<const char* const> excludedWords) const;

    /// Reports a change made inside the plug-in.
    virtual void SendAutomationToHost(int index, double value);
    /// The host's begin and end of a user's edit, around the values that it sends: see `YParameterGesture`.
    void BeginParameterGesture(int index);
    void EndParameterGesture(int index);
    /// Tells the host every value, as after loading a preset.
    void BroadcastParameters();
    /// Has the next block start at the parameters' values instead of gliding to them.
    void ResetInterpolation() { interpolator_.Reset(); }
    /// For adding adapters while the plug-in is set up.
    YParameterList& Parameters() { return parameters_; }

    // State.

    /// Saves or loads everything that a project keeps. Saving does not interrupt the audio.
    virtual void Store(YStoreContext& context) = 0;
    /// The user's own starting point for new instances. False when it could not be saved.
    bool SetDefaultSettingsToCurrent();
    /// False when there are none.
    bool LoadDefaultSettings();

    /// Listens for four seconds, unless the gain is being compensated already, and moves the compensation into the
    /// effect's output gain. False when it has none.
    bool RunAutomaticGain(YProgressSink& progress);
    /// The same several times over, with a call before and after each round.
    bool MeasureGain(YProgressSink& progress, int rounds, const std::function<void(int round)>& before,
                     const std::function<void(int round)>& after);
    /// The gain that the compensation applied last.
    double GetMeasuredGain() const;
    /// Multiplies the effect's output gain by `ratio`. False when it has none.
    virtual bool ApplyMeasuredGain(double ratio) = 0;

    YLock& ProcessingLock() const { return processingLock_; }
    YLock& EditorLock() const { return editorLock_; }
    YLock& StateLock() const { return stateLock_; }

protected:
    struct SubBlockLimits {
        int maximum = INT_MAX;
        /// The length of the sub-blocks while a parameter glides.
        int interpolation = 256;
    };

    /// For the set-up, before the first `InitProcessing`.
    void SetChannelLayout(YChannelLayout layout) { layout_ = std::move(layout); }
    void SetFollowsHostTransport(bool follows) { followsTransport_ = follows; }
    /// Renumbers the parameters after adapters were added or removed.
    void RebuildParameterIndex();
    /// An interpolated parameter may have changed, other than through `SetParameter`.
    void NoteParametersTouched() { interpolator_.Touch(); }

    // All but `BeforeBlock` are called under the state lock.

    /// Prepares the effect for `GetProcessedChannelCount` and `GetProcessingRate`.
    virtual void InitProcessing_LockedPart() = 0;
    /// In samples at the processing rate.
    virtual int GetLatency() const = 0;
    virtual int GetTailHint() const = 0;
    /// The interpolation has moved parameters without notice.
    virtual void ParametersChanged() = 0;
    /// On the audio thread, before any lock is taken.
    virtual void BeforeBlock() = 0;
    /// Once for each block that is not bypassed.
    virtual SubBlockLimits PreProcess() = 0;
    /// One sub-block of the channels that the mode selects, at the processing rate.
    virtual void Process(const float* const* inputs, float* const* outputs, int count) = 0;
    virtual void PostProcess() = 0;

private:
    class SubBlockStage;
    template <class Query>
    auto Ask(const char* entryName, int index, Query query) const;
    int ToBusChannels(int hostCount) const;
    bool TryProcess(const float* const* inputs, float* const* outputs, int count, bool replacing);
    void ProcessSubBlocks(const float* const* inputs, float* const* outputs, int count);

    mutable YLock processingLock_, editorLock_, stateLock_;
    int suspensionDepth_ = 0, reportedLatency_ = 0;
    std::atomic<YAutomationSink*> sink_ = nullptr;
    bool followsTransport_ = false;
    /// The holder of the state lock is processing sub-blocks.
    bool inBlock_ = false;
    /// False after a failed `InitProcessing`, which leaves the plug-in silent.
    bool prepared_ = false;

    YChannelLayout layout_;
    /// -1 until the host has said.
    std::atomic<int> hostInputCount_ = -1, hostOutputCount_ = -1;
    std::atomic<double> sampleRate_ = 44100;
    std::atomic<int> upsamplingFactor_ = 1, maximumBlockLength_ = 0, processedChannelCount_ = 1, latency_ = 0;

    YParameterList parameters_{*this};
    YParameterInterpolator interpolator_;
    std::unique_ptr<YProcessingFrame> frame_;
};
