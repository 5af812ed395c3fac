/*
 * Keeps an equalizer band within its limits, varies it at random and moves it to and from its
 * stored form. Randomize and loading both change the fields freely first and end with Clamp, so
 * neither leaves a ranged field outside its limits. One Store method serves both directions, which
 * keeps the names and defaults the same for saving and loading.
 */
#include "dsp/equalizer/BandPoint.h"

#include "base/YRandom.h"
#include "base/xml/YStoreContext.h"
#include "values/YReadOuts.h"

#include <algorithm>

namespace {

// Built at compile time from the filter table, so a name's index is the type's value.
constexpr auto kBandTypeNames = [] {
    std::array<const char*, BandPoint::kTypeCount> names{};
    for (size_t i = 0; i < names.size(); ++i)
        names[i] = YAudioFilters::kFilterTypes[i].storedName;
    return names;
}();

} // namespace

void BandPoint::Clamp() {
    // Range::Clamp turns NaN into the minimum, as its first comparison then fails.
    x = kXRange.Clamp(x);
    y = kYRange.Clamp(y);
    width = kWidthRange.Clamp(width);
    type = Type(std::clamp(int(type), 0, kTypeCount - 1));
    order = std::clamp(order, 0, kMaxOrder);
    harmonicsDepth = kHarmonicsDepthRange.Clamp(harmonicsDepth);
    harmonicsMaxCount = std::clamp(harmonicsMaxCount, 1, kMaxHarmonics);
    harmonicsSemitones = kSemitonesRange.Clamp(harmonicsSemitones);
}

void BandPoint::Randomize(double amount, YRandom& random) {
    // The width of kXRange, from 20 Hz to 20 kHz. For unit draws in 0..1, an amount of 0.25 moves
    // x by at most 0.75 decades and y by at most 6 dB.
    constexpr double kDecades = 3;
    const auto draw = [&] { return amount * (2 * random.NextUnit() - 1); };
    x += kDecades * draw();
    y += kYRange.maximum * draw();
    width += draw();
    if (amount >= 0.5) {
        // The type takes one more bit of the state than a draw has.
        random.Next();
        type = Type((random.GetState() >> 16) % kTypeCount);
        enabled = random.NextBool();
    }
    Clamp();
}

void BandPoint::Store(YStoreContext& context) {
    context.Store("x", x);
    context.Store("y", y);
    context.Store("enabled", enabled, true);
    StoreWidth(context);
    context.StoreEnum("type", type, YEnumNames<Type>(kBandTypeNames));
    context.Store("Order", order, 0);
    context.Store("Harmonics.Depth", harmonicsDepth, 0.0);
    context.Store("Harmonics.MaxCount", harmonicsMaxCount, kMaxHarmonics);
    context.Store("Harmonics.Semitones", harmonicsSemitones, 12.0);
    context.Store("Harmonics.Linear", harmonicsLinear, false);
    context.Store("L", left, true);
    context.Store("R", right, true);
    if (const auto child = context.Child("Harmonics")) {
        // The serializer works on bytes, so the switches pass through a copy. When storing,
        // copying them back changes nothing.
        std::array<uint8_t, kMaxHarmonics> switches;
        std::ranges::copy(harmonics, switches.begin());
        child->SerializeBoolArray(switches, "Item", 0, 1);
        std::ranges::copy(switches, harmonics.begin());
    }
    if (context.IsLoading())
        Clamp();
}

// The item holds the Q while the band holds a width, so WidthToQ and QToWidth have to stay
// inverses of each other.
void BandPoint::StoreWidth(YStoreContext& context) {
    if (context.IsStoring())
        context.GetItem().SetAttribute("q", FormatFloat(WidthToQ(width), 6));
    else
        width = QToWidth(context.GetItem().GetAttributeDouble("q"));
}
