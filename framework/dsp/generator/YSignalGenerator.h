#pragma once

#include "dsp/generator/YSampleAnalysis.h"
#include "dsp/generator/YSignalGeneratorSettings.h"

#include <atomic>

class YLock;
class YPresetManager;
class YWaveBuilder;
class YWaveBuildWorker;
class YXMLItem;
struct YWaveBuildJob;

/// The waveform of an oscillator or LFO: its settings, and the wave table that is built from them.
///
/// Change the settings under the lock. Then call UpdateWaveform, or MarkChanged to leave the rebuild to the owner's
/// next UpdateIfChanged. Read the table under the same lock. Rebuilding takes milliseconds, so under a YRealtimeScope
/// UpdateIfChanged hands it to a worker thread and keeps the old table until the new one is in; elsewhere, as in an
/// offline render, it rebuilds at once.
class YSignalGenerator : public YSignalGeneratorSettings {
public:
    /// The recorded note that AnalyzeSamplePitch takes harmonics from. Only its path is stored.
    YSampleAnalysis sampleAnalysis;
    /// The generator preset that was loaded last. Stored with the settings, but not copied with them.
    int currentPresetIndex = 0;

    YSignalGenerator();
    /// The builder is most of a generator's size. Generators that share a lock can share one.
    explicit YSignalGenerator(std::shared_ptr<YWaveBuilder> builder);
    ~YSignalGenerator();
    /// Copies take the settings and the table, and keep their own lock.
    YSignalGenerator(const YSignalGenerator& other);
    YSignalGenerator& operator=(const YSignalGenerator& other);

    /// Shares the owner's lock, which must outlive its use here; null returns to the generator's own.
    void SetLock(YLock* lock);
    YLock& GetLock() const { return *lock_; }

    /// Returns to a plain shape, and rebuilds. The shape value, the curves and the steps keep their contents.
    void Reset();
    void UpdateWaveform();
    /// `synthesizeHarmonics` tells that the change was to a setting from which the harmonics are made up.
    void MarkChanged(bool synthesizeHarmonics = false);
    /// For the start of a block. True when the table was rebuilt, and the output may jump. Outside a YRealtimeScope it
    /// also finishes a rebuild that the worker has not delivered yet.
    bool UpdateIfChanged();

    const YWaveTable& GetWaveTable() const { return table_; }
    /// Phases are in cycles. For a whole block, Render is several times faster.
    float LookupWave(double phase) const { return table_.Lookup(phase); }
    float LookupWaveScaled(double phase) const { return table_.Lookup(phase * speedRatio_); }
    /// The factor by which LookupWaveScaled multiplies its phase.
    double GetSpeedRatio() const { return speedRatio_; }
    /// Writes the values at phase, phase + step, ... and returns the next block's phase, wrapped into 0..1.
    double Render(std::span<float> output, double phase, double step) const {
        return table_.Render(output, phase, step);
    }
    double Render(std::span<double> output, double phase, double step) const {
        return table_.Render(output, phase, step);
    }

    /// Takes the harmonics from one cycle, which may be the generator's own, switches to their mode and rebuilds.
    void AnalyzeWaveform(std::span<const float, YWaveTable::Size> cycle);
    /// Makes the harmonics anew from their settings and, if it has a pitch, the sample. The caller rebuilds.
    void AnalyzeSamplePitch();
    /// Changes the settings from which the harmonics are made up; see YHarmonics::Randomize.
    void Randomize(double amount) { harmonics.Randomize(amount); }

    /// Takes no lock: the owner knows whether anything could change the settings meanwhile.
    bool Store(YXMLItem& item);
    /// Rebuilds.
    void Load(const YXMLItem& item);
    /// Either of the two, in a sub-item. One that is absent loads as an empty one.
    void StoreChild(const YStoreContext& parent, const YString& name);
    /// Over the presets that all generators share. It must not outlive this one.
    std::unique_ptr<YPresetManager> CreatePresetManager();

private:
    void SerializeAll(YStoreContext& context);
    /// Takes the harmonics from one cycle and switches to their mode, without rebuilding.
    void TakeHarmonics(std::span<const float, YWaveTable::Size> cycle);
    /// Under a realtime deadline: takes a finished table, and hands the settings over if they have changed since.
    bool UpdateInBackground();
    /// Under the lock. True when the worker's table was the latest and is now the generator's.
    bool TakeBuiltTable();

    std::shared_ptr<YWaveBuilder> builder_;
    YWaveTable table_;
    double speedRatio_ = 1;
    std::unique_ptr<YLock> ownLock_;
    YLock* lock_;
    std::atomic<bool> changed_ = false, harmonicsRequested_ = false;

    std::shared_ptr<YWaveBuildWorker> worker_;
    std::unique_ptr<YWaveBuildJob> job_;
    /// Under the lock: counts the rebuilds that were done at once, so that a table from older settings is dropped.
    uint64_t rebuildCount_ = 0, jobRebuildCount_ = 0;
    double jobSpeedRatio_ = 1;
};
