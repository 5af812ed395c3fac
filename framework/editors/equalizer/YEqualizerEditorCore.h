#pragma once

#include "base/events/YEvent.h"
#include "dsp/equalizer/YEqualizerProcessor.h"
#include "plugin/parameters/YEqualizerAutomation.h"

#include <array>
#include <vector>

class YPlugin;

/// The GUI thread's side of an equalizer: a copy of its bands that the editor's graphs and controls work on, and the
/// one way back into the effect.
///
/// Nothing here is shared with another thread unlocked. `Pull` copies the bands and the response out of the effect
/// under its lock; `Commit` writes a band back under the lock, redesigns the filters and tells the host. The audio
/// thread only ever tries that lock, so it never waits for the editor.
class YEqualizerEditorCore : public YEventTarget {
public:
    using Field = YEqualizerAutomation::Field;
    using Bands = std::array<BandPoint, YEqualizerBase::kBandCount>;
    static constexpr int kBandCount = YEqualizerBase::kBandCount;

    /// What the editor edits. The effect's lock guards the equalizer; its `Update` designs the filters.
    struct Target {
        YEqualizerProcessor& equalizer;
        YEqualizerAutomation& automation;
        YPlugin& effect;
    };

    /// The filters that the audio runs, as of the last Pull or Commit, for graphs of the response.
    struct Response {
        double sampleRate = 0;
        std::vector<YAudioFilters::Filter> sections;

        /// The magnitude in dB at a frequency in Hz: the product of every section's |H(e^jw)|. Minus infinity at a
        /// zero; 0 dB when there are no sections or no rate yet.
        double GetMagnitudeAt(double hertz) const;
    };

    explicit YEqualizerEditorCore(Target target);
    ~YEqualizerEditorCore() override;

    // The copy. Edit a band here, then Commit it.

    Bands& GetBands() { return bands_; }
    BandPoint& GetBand(int band) { return bands_[size_t(band)]; }
    const Response& GetResponse() const { return response_; }
    /// The labelled areas behind the graph; CommitAreas gives them to the effect, which stores them.
    YFrequencyAreas& GetAreas() { return areas_; }
    void CommitAreas();

    /// Copies the effect's bands and filters. After a host's change or a loaded state; calls `changedEvent`.
    void Pull();
    /// Writes one band into the effect, redesigns the filters, and sends the host those of its fields in the range
    /// that differ from what it knows. Calls `changedEvent`.
    void Commit(int band, Field first = Field::kEnable, Field last = Field::kHarmonicsSemitones);
    /// The same for all six bands, as after a reset or a paste that touches them all.
    void CommitAll();

    // A user's edit of one band, for the host: between Begin and End every value sent is one gesture per field.

    void BeginGesture(int band, std::initializer_list<Field> fields);
    void EndGesture();
    bool IsInGesture() const { return !gesture_.empty(); }

    // Listening.

    bool GetListenMode() const { return listenMode_; }
    /// The switch of the toolbar's "Auto-listen" button. Stored with the state.
    void SetListenMode(bool on);
    /// A band held by the mouse, which listen mode plays alone; -1 for none.
    void SetSelectedBand(int band);
    int GetSelectedBand() const { return selectedBand_; }
    /// Plays a band-pass at the frequency (Hz) and width in place of everything; none goes back to the bands.
    void SetFreeListening(std::optional<YEqualizerBase::FreeListening> listening);
    const std::optional<YEqualizerBase::FreeListening>& GetFreeListening() const { return freeListening_; }

    /// Called, not posted, after every Pull and Commit with the band that changed, or -1 for all.
    YCallback<YOnItemParams<int>> changedEvent;

private:
    /// Under the effect's lock: the filters for the response.
    void TakeResponse();
    /// Runs the effect's Update under its lock, after a change of the equalizer, and takes the response.
    void Redesign();
    void SendToHost(int band, Field first, Field last);

    Target target_;
    Bands bands_;
    YFrequencyAreas areas_;
    Response response_;
    bool listenMode_ = false;
    int selectedBand_ = -1;
    std::optional<YEqualizerBase::FreeListening> freeListening_;
    /// Host indices whose gesture is open.
    std::vector<int> gesture_;
};
