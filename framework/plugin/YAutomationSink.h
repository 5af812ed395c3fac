#pragma once

#include <cstdint>
#include <span>

/// How a plug-in talks back to its host, whichever interface loaded it.
class YAutomationSink {
public:
    /// A parameter was changed inside the plug-in. The host's echo of it is for the sink to ignore.
    virtual void SendAutomation(int index, double value) = 0;
    virtual void SendBypassAutomation(bool /*bypassed*/) {}
    /// A user's gesture on the parameter begins or ends; see `YParameterGesture`. GUI thread.
    virtual void BeginEdit(int /*index*/) {}
    virtual void EndEdit(int /*index*/) {}
    /// On the audio thread, during a block.
    virtual void GenerateMIDIEvent(int offset, std::span<const uint8_t, 4> bytes) = 0;
    /// Many values have changed at once, as after loading a preset: the host reads them all anew.
    virtual void ReportValuesChanged() {}
    /// `GetLatencySamples` has changed. The plug-in holds none of its locks.
    virtual void ReportLatency() {}
    /// Answers whether the host agreed.
    virtual bool ChangeEditorSize(int /*width*/, int /*height*/) { return false; }

protected:
    ~YAutomationSink() = default;
};
