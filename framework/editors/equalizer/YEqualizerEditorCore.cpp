/*
 * Holds the editor's own copy of the bands and areas and moves it to and from the running
 * equalizer. Pull reads from the equalizer; the commits clamp bands, write them under the effect's
 * lock and redesign the filters. The host and the listeners are told only after the lock is
 * released. The response is a snapshot of the filter sections, so the curve can be computed
 * without the lock.
 */
#include "editors/equalizer/YEqualizerEditorCore.h"

#include "plugin/YAudioPlugin.h"
#include "plugin/effect/YPlugin.h"

#include <cmath>
#include <complex>
#include <numbers>

// Multiplies the gains of the sections and converts the product to decibels: two sections that
// each double the level give 4, or about 12 dB. Without sections or a valid rate the curve is flat
// at 0 dB.
double YEqualizerEditorCore::Response::GetMagnitudeAt(double hertz) const {
    if (sections.empty() || !(sampleRate > 0))
        return 0;
    // H(z) = (b0 + b1 z^-1 + b2 z^-2) / (1 + a1 z^-1 + a2 z^-2) on the unit circle.
    const double omega = 2 * std::numbers::pi * hertz / sampleRate;
    const std::complex<double> z1 = std::polar(1.0, -omega), z2 = z1 * z1;
    double magnitude = 1;
    for (const YAudioFilters::Filter& section : sections)
        magnitude *=
            std::abs((section.b0 + section.b1 * z1 + section.b2 * z2) / (1.0 + section.a1 * z1 + section.a2 * z2));
    return 20 * std::log10(magnitude);
}

YEqualizerEditorCore::YEqualizerEditorCore(Target target) : target_(target) {
    // Reserved once, because TakeResponse refills the vector under the effect's lock; clear keeps
    // the capacity, so up to this size no refill allocates.
    response_.sections.reserve(kMaxEqualizerSections + 2 * YFilterCascade::kMaxSections);
    Pull();
}

// Ends an open gesture and takes free listening and the selection back from the equalizer, which
// would otherwise keep them after the editor is gone.
YEqualizerEditorCore::~YEqualizerEditorCore() {
    EndGesture();
    SetFreeListening({});
    SetSelectedBand(-1);
}

void YEqualizerEditorCore::TakeResponse() {
    const YEqualizerProcessor& equalizer = target_.equalizer;
    response_.sampleRate = equalizer.GetSampleRate();
    response_.sections.clear();
    for (const auto sections :
         {equalizer.GetBandSections(), equalizer.GetHighPassSections(), equalizer.GetLowPassSections()})
        response_.sections.insert(response_.sections.end(), sections.begin(), sections.end());
}

// The caller must hold the effect's lock. Update comes first, so that the snapshot holds the new
// coefficients.
void YEqualizerEditorCore::Redesign() {
    target_.effect.Update();
    TakeResponse();
}

void YEqualizerEditorCore::Pull() {
    {
        const YMutexLocker locker(target_.effect.Lock());
        bands_ = target_.equalizer.bands;
        areas_ = target_.equalizer.areas;
        listenMode_ = target_.equalizer.listenMode;
        TakeResponse();
    }
    changedEvent.Call({.sender = nullptr, .item = -1});
}

// Clamps the editor's copy itself, so the controls show the values that the equalizer really gets.
void YEqualizerEditorCore::Commit(int band, Field first, Field last) {
    BandPoint& shown = GetBand(band);
    shown.Clamp();
    {
        const YMutexLocker locker(target_.effect.Lock());
        target_.equalizer.bands[size_t(band)] = shown;
        Redesign();
    }
    SendToHost(band, first, last);
    changedEvent.Call({.sender = nullptr, .item = band});
}

void YEqualizerEditorCore::CommitAll() {
    for (BandPoint& band : bands_)
        band.Clamp();
    {
        const YMutexLocker locker(target_.effect.Lock());
        target_.equalizer.bands = bands_;
        Redesign();
    }
    for (int band = 0; band < kBandCount; ++band)
        SendToHost(band, Field::kEnable, Field::kHarmonicsSemitones);
    changedEvent.Call({.sender = nullptr, .item = -1});
}

// Areas are neither sent to the host nor followed by a redesign, only copied and announced.
void YEqualizerEditorCore::CommitAreas() {
    {
        const YMutexLocker locker(target_.effect.Lock());
        target_.equalizer.areas = areas_;
    }
    changedEvent.Call({.sender = nullptr, .item = -1});
}

void YEqualizerEditorCore::SendToHost(int band, Field first, Field last) {
    target_.automation.SendChangedRange(band, first, last);
}

void YEqualizerEditorCore::BeginGesture(int band, std::initializer_list<Field> fields) {
    EndGesture();
    YAudioPlugin* plugin = target_.automation.GetOwner();
    if (!plugin)
        return;
    for (const Field field : fields) {
        // Parameters lie band after band: with a first index of 10 and 8 fields to a band, field 3
        // of band 2 is 10 + 16 + 3 = 29.
        const int index = target_.automation.GetFirstIndex() + band * Field::kFieldCount + field;
        plugin->BeginParameterGesture(index);
        gesture_.push_back(index);
    }
}

void YEqualizerEditorCore::EndGesture() {
    YAudioPlugin* plugin = target_.automation.GetOwner();
    for (const int index : gesture_)
        if (plugin)
            plugin->EndParameterGesture(index);
    gesture_.clear();
}

void YEqualizerEditorCore::SetListenMode(bool on) {
    listenMode_ = on;
    const YMutexLocker locker(target_.effect.Lock());
    target_.equalizer.listenMode = on;
    Redesign();
}

void YEqualizerEditorCore::SetSelectedBand(int band) {
    if (band == selectedBand_)
        return;
    selectedBand_ = band;
    const YMutexLocker locker(target_.effect.Lock());
    target_.equalizer.selectedBand = band;
    // Outside listen mode the selection is stored without a redesign.
    if (listenMode_)
        Redesign();
}

void YEqualizerEditorCore::SetFreeListening(std::optional<YEqualizerBase::FreeListening> listening) {
    // Turning it off when it is already off takes no lock and redesigns nothing.
    if (!listening && !freeListening_)
        return;
    freeListening_ = listening;
    const YMutexLocker locker(target_.effect.Lock());
    target_.equalizer.freeListening = listening;
    Redesign();
}
