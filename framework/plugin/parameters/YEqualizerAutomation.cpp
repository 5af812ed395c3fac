/*
 * Maps the bands of an equalizer to host parameters, with a table that tells how each numeric
 * field converts to a position. A write from outside changes the band, records the result as known
 * to the host and then tells the effect. In the other direction, an editor changes a band and
 * calls SendChangedRange, which sends only what differs from that record. SetValue relies on its
 * caller for the lock, while SendChangedRange takes it itself.
 */
#include "plugin/parameters/YEqualizerAutomation.h"

#include "base/text/YFormatter.h"
#include "base/threads/YLock.h"

#include <algorithm>
#include <utility>

namespace {

using BandField = YEqualizerAutomation::Field;

constexpr int kLastBandType = BandPoint::kTypeCount - 1;

struct BandFieldInfo {
    const char* name;
    /// Null for the switch and the type.
    double BandPoint::*number = nullptr;
    BandPoint::Range range{};
};

// Indexed by field, so the rows must keep the order of the enumeration; the array size does not
// check that.
constexpr BandFieldInfo kBandFields[BandField::kFieldCount] = {
    {"Enable"},
    {"Frequency", &BandPoint::x, BandPoint::kXRange},
    {"Gain", &BandPoint::y, BandPoint::kYRange},
    {"Q", &BandPoint::width, BandPoint::kWidthRange},
    {"Type"},
    {"Harmonics", &BandPoint::harmonicsDepth, BandPoint::kHarmonicsDepthRange},
    {"Harmonics semitones", &BandPoint::harmonicsSemitones, BandPoint::kSemitonesRange},
};

// With seven fields to a band, index 9 is field 2, the gain, of the second band.
BandField FieldOf(int index) {
    return BandField(index % BandField::kFieldCount);
}

void SetBandField(BandPoint& band, BandField field, double position) {
    if (field == BandField::kEnable)
        band.enabled = position >= 0.5;
    else if (field == BandField::kType)
        band.type = BandPoint::Type(std::clamp(int(position * kLastBandType + 0.5), 0, kLastBandType));
    else
        band.*kBandFields[field].number = kBandFields[field].range.FromPosition(position);
}

YString FormatBandField(const BandPoint& band, BandField field) {
    switch (field) {
    case BandField::kEnable: return TranslateString(band.enabled ? "On" : "Off");
    case BandField::kFrequency: return FormatFrequencyFromLog10(band.x);
    case BandField::kGain: return Format(YParameters::kDecibelFormat, band.y);
    case BandField::kQ: return FormatFloat(WidthToQ(band.width), 6);
    case BandField::kType: return YAudioFilters::FormatFilterSlopeText(band.type, band.order + 1, " ");
    case BandField::kHarmonics: return FormatPercents(band.harmonicsDepth);
    default: return Format("{0.02}", band.harmonicsSemitones);
    }
}

// Answers in the band's own unit, such as 3 for 1000 Hz, and not yet as a position. Unreadable
// frequencies and percentages become 0, which the caller then clamps into the field's range.
double ParseBandNumber(BandField field, const YString& text) {
    switch (field) {
    case BandField::kFrequency: return ParseFrequencyToLog10(text).value_or(0);
    case BandField::kQ: return QToWidth(text.ToDouble());
    case BandField::kHarmonics: return ParsePercents(text).value_or(0);
    default: return text.ToDouble();
    }
}

} // namespace

YEqualizerAutomation::YEqualizerAutomation(YEqualizerBase& equalizer, std::function<void()> onChanged)
    : YAutomationAdapter(kCount), equalizer_(equalizer), onChanged_(std::move(onChanged)) {
    // What the bands hold now is the baseline, so only later changes are sent. The equalizer must
    // already be constructed, as its bands are read here.
    MarkAllAsKnown();
}

YParameterType YEqualizerAutomation::GetType(int index) const {
    switch (FieldOf(index)) {
    case BandField::kEnable: return YParameterType::Switch;
    case BandField::kType: return YParameterType::Enumeration;
    default: return YParameterType::Continuous;
    }
}

int YEqualizerAutomation::GetStepCount(int index) const {
    return FieldOf(index) == BandField::kType ? kLastBandType : YAutomationAdapter::GetStepCount(index);
}

void YEqualizerAutomation::SetValue(int index, double value, bool noNotify) {
    SetBandField(equalizer_.bands[index / kFieldCount], FieldOf(index), value);
    // Records what reads back, not what came in. Enable set to 0.7 reads back as 1; if 0.7 were
    // recorded, the next SendChangedRange would report a change that nobody made.
    knownToHost_[index] = GetValue(index);
    if (noNotify)
        return;
    onChanged_();
    NeedUpdateEditor();
}

double YEqualizerAutomation::GetValue(int index) const {
    const BandPoint& band = equalizer_.bands[index / kFieldCount];
    switch (const Field field = FieldOf(index)) {
    case kEnable: return band.enabled;
    case kType: return double(band.type) / kLastBandType;
    default: return kBandFields[field].range.ToPosition(band.*kBandFields[field].number);
    }
}

YString YEqualizerAutomation::GetName(int index) const {
    const int number = index / kFieldCount + 1;
    return Format("Equalizer band {0} - {1} {2}", number, kBandFields[FieldOf(index)].name, number);
}

YString YEqualizerAutomation::GetValueText(int index) const {
    return FormatBandField(equalizer_.bands[index / kFieldCount], FieldOf(index));
}

YString YEqualizerAutomation::GetValueTextFrom01(int index, double value) const {
    // A scratch band takes the position, so asking for a text leaves the equalizer untouched. The
    // text of a type therefore uses a default band's order, whereas GetValueText uses the real
    // one.
    BandPoint band;
    SetBandField(band, FieldOf(index), value);
    return FormatBandField(band, FieldOf(index));
}

double YEqualizerAutomation::ParseValueText(int index, const YString& text) const {
    const Field field = FieldOf(index);
    // A switch is typed as a number; a type is chosen, not typed.
    if (field == kEnable)
        return double(text.ToInteger());
    if (field == kType)
        return 0;
    const BandPoint::Range& range = kBandFields[field].range;
    // Typed numbers may lie outside the range, so they are clamped in the band's unit before the
    // conversion.
    return range.ToPosition(range.Clamp(ParseBandNumber(field, text)));
}

bool YEqualizerAutomation::IsInterpolated(int index) const {
    return kBandFields[FieldOf(index)].number != nullptr;
}

void YEqualizerAutomation::SendChangedRange(int band, Field first, Field last) {
    // Without an owner the loop does not start, and the record stays as it was, so the differences
    // are not lost.
    for (int index = band * kFieldCount + first; GetOwner() && index <= band * kFieldCount + last; ++index) {
        YMutexLocker locker(equalizer_.lock);
        const double value = GetValue(index);
        // Compares and records in one step under the lock, so that a change is sent once. The
        // value is a local copy and stays valid after the release. Each round locks anew, so other
        // threads may write between two fields.
        const bool changed = std::exchange(knownToHost_[index], value) != value;
        locker.Release();
        if (changed)
            SendAutomationValue(index, value);
    }
}

// Takes no lock, unlike SendChangedRange, so the caller must see to it that the bands do not
// change meanwhile.
void YEqualizerAutomation::MarkAllAsKnown() {
    for (int index = 0; index < kCount; ++index)
        knownToHost_[index] = GetValue(index);
}
