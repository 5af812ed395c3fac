#pragma once

#include "plugin/effect/YAudioEffectPlugin.h"

/// Holds measurements that an effect takes only while its editor is open, and that start afresh with each editor.
/// They are the effect's own data, so processing never reaches into a control.
///
/// `Meters` has `Prepare(sampleRate, channelCount)`, and readings that any thread may take.
template <class Meters>
class YEditorMeters {
public:
    explicit YEditorMeters(YAudioEffectPlugin& effect) : effect_(effect) {}

    /// For the editor. The meters are fed from the next block on, and live until the next `Open` or `Close`.
    Meters& Open() {
        // Their buffers are large, so they are made and freed while the audio thread is free to run.
        auto meters = std::make_unique<Meters>();
        const std::pair format = GetFormat();
        meters->Prepare(format.first, format.second);
        const YMutexLocker locker(effect_.Lock());
        meters_.swap(meters);
        if (format != GetFormat())
            Prepare();
        return *meters_;
    }

    void Close() {
        std::unique_ptr<Meters> closed;
        const YMutexLocker locker(effect_.Lock());
        meters_.swap(closed);
    }

    /// For the effect's `InitProcessing`.
    void Prepare() {
        if (meters_)
            meters_->Prepare(effect_.SampleRate(), effect_.ChannelCount());
    }
    /// Null while closed. Under the effect's lock, or on the editor's thread.
    Meters* Get() const { return meters_.get(); }

private:
    std::pair<double, int> GetFormat() const { return {effect_.SampleRate(), effect_.ChannelCount()}; }

    YAudioEffectPlugin& effect_;
    std::unique_ptr<Meters> meters_;
};
