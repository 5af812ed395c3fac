/*
 * Runs the equalizer's bands, output gain, saturation and analyzer over each block, and keeps
 * their settings in step with the host, stored states and the editor. `InitProcessing` hands the
 * effect's lock to the equalizer and the analyzer, `Update` prepares the filters from the sample
 * rate and the dry/wet value, and `Process` then uses what was prepared. Band settings live in
 * `equalizer_`, outside the parameter table, so loading and randomizing also have to notify
 * `bandAutomation_`.
 */
#include "plugins/YEqualizer/YEqualizerAudioEffectPlugin.h"

#include "base/YRandom.h"
#include "base/xml/YStoreContext.h"
#include "dsp/equalizer/YSoftSaturation.h"

namespace {

using namespace YParameters;

// The order must match the enum `kDepth`, `kGain`, `kSoftSaturation`, whose values index this
// table. Gain can carry `NoUpdate` because `Process` reads it directly, so a change needs no new
// filters.
constexpr YParameterSpec kParameters[] = {
    {.id = "depth",
     .name = "Dry/wet",
     .range = Continuous(0, 1, 1),
     .readout = PercentTextCallback,
     .flags = Bold,
     .columns = {0, 3, 3},
     .help = "<name>Dry/wet</name> defines ratio between dry and wet signals. 100% means fully processed, 0% means no "
             "processing at all. In normal mode only peak and shelf filters are affected correctly, other filters are "
             "left at 100% unless the ratio is set to 0%, in which case the equalizer is bypassed."},
    {.id = "gain",
     .name = "Gain",
     .range = Continuous(-24, 24, 0),
     .format = kDecibelFormat,
     .flags = NoUpdate | NotRandomized | OutputLevel,
     .help = "<name>Gain</name> defines output gain applied after the equalization."},
    {.id = "SoftSaturation",
     .name = "Soft saturation",
     .range = Continuous(0, 1, 0),
     .readout = PercentTextCallback,
     .help = "<name>Soft saturation</name> defines amount of saturation simulating analog equalizers."},
};

/// Where the bands of the old three-band equalizer go, and the keys that they had.
struct OldBand {
    // The slot in the equalizer's six bands.
    int index;
    const char *frequency, *gain, *q;
    // Null for a band that had no shelf switch; such a band loads as a peak.
    const char* isShelf = nullptr;
    BandPoint::Type shelf = BandPoint::Type::Peak;
};

// The three bands land in slots 0, 3 and 5, and the slots between them are left as they are.
constexpr OldBand kOldBands[] = {
    {0, "parameterlowfreq", "parameterlowgain", "parameterlowq", "parameterlowshelf", BandPoint::Type::LowShelf},
    {3, "parametermidfreq", "parametermiddlegain", "parametermiddleq"},
    {5, "parameterhighfreq", "parameterhighgain", "parameterhighq", "parameterhighshelf", BandPoint::Type::HighShelf},
};

} // namespace

YEqualizerAudioEffectPlugin::YEqualizerAudioEffectPlugin() : YAudioEffectPlugin(kParameters) {
    AddSpecialParameter({.name = "Bands", .object = &bandAutomation_});
    analyzer_.SetDeferredAnalysis(true);
    // The analyzer starts switched off, until a stored state or the editor turns it on.
    analyzer_.settings.enabled = false;
    analyzer_.settings.alpha = 0.5;
}

void YEqualizerAudioEffectPlugin::InitProcessing() {
    equalizer_.lock = &Lock();
    for (YEqualizerChannelState& channel : channels_)
        channel.Reset();
    analyzer_.SetSettingsLock(&Lock());
    analyzer_.ApplySettings(SampleRate(), true);
}

void YEqualizerAudioEffectPlugin::Update() {
    equalizer_.Prepare(SampleRate(), Value(kDepth));
}

void YEqualizerAudioEffectPlugin::Process(const YTransport&, const float* const* inputs, float* const* outputs,
                                          int count) {
    const int channelCount = ChannelCount();
    // The array has room for `kMaxChannels`, so it is cut down to the channels in use.
    equalizer_.ProcessChannels(std::span(channels_).first(channelCount), inputs, outputs, count);
    // From here on the outputs are changed in place. Gain comes before saturation, so turning it
    // up also drives the saturation harder.
    ApplyGain(Parameter(kGain), outputs, count);
    if (const auto saturation = float(Value(kSoftSaturation)); saturation > 1e-20f)
        for (int c = 0; c < channelCount; ++c)
            YSoftSaturation::Process(outputs[c], count, saturation);
    // The analyzer runs last, so when it is set to look after the effect it sees gain and
    // saturation too.
    if (analyzer_.IsActive())
        analyzer_.Process(analyzer_.IsBeforeEffect() ? inputs : outputs, channelCount, count);
}

// Allows 1024 samples of ringing for each filter section and 1024 more: six sections give 7168,
// and none still give 1024.
int YEqualizerAudioEffectPlugin::GetTailSize() const {
    constexpr int kSamplesPerSection = 1024;
    return int(equalizer_.GetBandSections().size() + 1) * kSamplesPerSection;
}

void YEqualizerAudioEffectPlugin::StoreCustom(YStoreContext& context) {
    equalizer_.Store(context);
    if (auto child = context.Child("Analyzer"))
        analyzer_.StoreSettings(*child);
    // This has to come before the gain correction below, so that gains from three-band states pass
    // through the same doubling and clamping.
    if (context.IsLoading() && context.GetItem().FindAttribute("parameterhighfreq"))
        LoadThreeBandState(context.GetItem());

    // States from before this key hold half of each band's gain.
    bool halfGain = false;
    // Saving writes false, as current gains are whole. Loading a state without the key falls back
    // to true, so a stored 6 dB becomes 12 dB. Clamping follows the doubling, which may push a
    // gain out of range.
    context.Store("halfgain", halfGain, true);
    if (context.IsLoading()) {
        for (BandPoint& band : equalizer_.bands) {
            band.y *= halfGain ? 2 : 1;
            band.Clamp();
        }
    }
}

void YEqualizerAudioEffectPlugin::LoadThreeBandState(const YXMLItem& item) {
    for (const OldBand& old : kOldBands) {
        BandPoint& band = equalizer_.bands[old.index];
        // The null check comes first, because the middle band has no shelf key to look up.
        band.type = old.isShelf && item.GetAttributeInt(old.isShelf) != 0 ? old.shelf : BandPoint::Type::Peak;
        band.x = item.GetAttributeDouble(old.frequency, 1000);
        band.y = item.GetAttributeDouble(old.gain, 0);
        // The old states hold a Q, while a band stores a width.
        band.width = QToWidth(item.GetAttributeDouble(old.q, 1));
        band.enabled = true;
    }
}

// Loading wrote the bands without going through `bandAutomation_`, so it is told that their values
// are known and that the editor needs to be refreshed. The analyzer's new settings take effect
// just when they are applied.
void YEqualizerAudioEffectPlugin::SettingsLoaded() {
    bandAutomation_.MarkAllAsKnown();
    bandAutomation_.NeedUpdateEditor();
    analyzer_.ApplySettings(SampleRate(), true);
}

void YEqualizerAudioEffectPlugin::Randomize(double amount) {
    YAudioEffectPlugin::Randomize(amount);
    equalizer_.RandomizeBands(amount, YRandom::GetGlobal());
    bandAutomation_.MarkAllAsKnown();
    bandAutomation_.NeedUpdateEditor();
    // Comes last, so that the filters are prepared from the random bands as well as the random
    // parameters.
    Update();
}
