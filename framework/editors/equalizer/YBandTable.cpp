/*
 * Lays out a grid with a heading row and one row for each band, and keeps it in step with the
 * core. The controls are bound straight to the fields of the core's band, so when a change event
 * arrives the new value is already there and the handler has only to commit it. The core then
 * fires its changedEvent, which leads back here to refresh the row, so edits made elsewhere show
 * up by the same path.
 */
#include "editors/equalizer/YBandTable.h"

#include "base/text/YTranslation.h"
#include "editors/equalizer/YEqualizerPictures.h"
#include "gui/controls/content/YStatic.h"
#include "gui/controls/layouts/YLayoutGrid.h"
#include "gui/toolkit/buttons/YButton.h"
#include "gui/toolkit/values/YTracker.h"
#include "plugin/parameters/YParameterSpec.h"
#include "values/YValueUnits.h"

namespace {

using Field = YEqualizerEditorCore::Field;

// Pairs of id and text, in the order in which the constructor adds the trackers to a row; change
// both together, or the headings stand over the wrong columns.
constexpr const char* kHeaders[][2] = {
    {"headerfreq", "Frequency"}, {"headerq", "Q"}, {"headergain", "Gain"}, {"headerharmonics", "Harmonics"}};

// Without a picture the band's number, counted from 1, stands in. The opacity goes to image and
// text alike, so either form can be faint.
YContent PointContent(const std::shared_ptr<const YBitmap>& picture, int band, int opacity) {
    YContent content = picture ? YContent::FromImage(picture) : YContent(YString::FromInteger(band + 1));
    content.Edit().imageOpacity = opacity;
    content.Edit().textOpacity = opacity;
    return content;
}

} // namespace

YBandTable::YBandTable(YControl& parent, YEqualizerEditorCore& core, const YEqualizerPictures& pictures)
    : core_(core), pictures_(pictures) {
    auto& grid = parent.AddLayout<YLayoutGrid>(6);
    // The switch and the type have no heading: 2 skipped cells and 4 headings fill the 6 columns,
    // so the first band starts on a new row.
    grid.SkipCells(2);
    for (const auto& [id, text] : kHeaders)
        grid.Create<YStaticMultiLine>(id, TranslateString(text), kCenteredLabelText);

    for (int band = 0; band < YEqualizerEditorCore::kBandCount; ++band) {
        const YString number = YString::FromInteger(band + 1);
        BandPoint& point = core.GetBand(band);
        Row& row = rows_[size_t(band)];

        // Faint while the band is off, and in full while it is on.
        const auto picture = pictures.GetPointPicture(band);
        row.enable = &grid.Create<YButton>(u"enable"_y + number, PointContent(picture, band, 60));
        row.enable->SetButtonLook(false);
        row.enable->switchable = true;
        row.enable->unswitchable = true;
        row.enable->SetSwitchedReference(&point.enabled);
        row.enable->SetSecondaryContent(PointContent(picture, band, 255));
        row.enable->layoutRatio.x = 0;
        row.enable->SetTag(0, band);
        row.enable->SetTag(2, Field::kEnable);
        row.enable->clickEvent.Add(this, [this, band] {
            core_.Commit(band, Field::kEnable, Field::kEnable);
            UpdateAllBands();
        });
        row.enable->rightClickEvent.Add(this, [this, band] {
            if (onOpenBand)
                onOpenBand(band);
        });

        row.type = &grid.Create<YButton>(u"type"_y + number);
        row.type->layoutRatio.x = 0;
        row.type->SetTag(0, band);
        row.type->SetTag(2, Field::kType);
        row.type->clickEvent.Add(this, [this, band] {
            if (onOpenBand)
                onOpenBand(band);
        });

        // Steps of a seventh put the six defaults at 1/7 to 6/7 of the range, so even the first
        // and last band keep clear of its ends.
        const double resetPosition = BandPoint::kXRange.FromPosition((band + 1) / 7.0);
        auto frequency =
            std::make_unique<YValueFrequencyLog>(&point.x, BandPoint::kXRange.minimum, BandPoint::kXRange.maximum);
        frequency->SetDefaultNumber(resetPosition);
        row.frequency = &AddTracker(parent, u"freq"_y + number, band, Field::kFrequency, std::move(frequency));
        grid.AddControl(*row.frequency);

        row.q = &AddTracker(parent, u"q"_y + number, band, Field::kQ, std::make_unique<YValueQ>(&point.width));
        grid.AddControl(*row.q);

        auto gain =
            std::make_unique<YValueNumber<double>>(&point.y, BandPoint::kYRange.minimum, BandPoint::kYRange.maximum);
        gain->SetDefaultNumber(0);
        gain->SetFormat(YParameters::kDecibelFormat);
        row.gain = &AddTracker(parent, u"gain"_y + number, band, Field::kGain, std::move(gain));
        grid.AddControl(*row.gain);

        auto harmonics = std::make_unique<YValuePercents>(
            &point.harmonicsDepth, BandPoint::kHarmonicsDepthRange.minimum, BandPoint::kHarmonicsDepthRange.maximum);
        // A reset returns to the depth that the band had when the table was built, not to a fixed
        // number.
        harmonics->SetDefaultNumber(point.harmonicsDepth);
        row.harmonics = &AddTracker(parent, u"harmonics"_y + number, band, Field::kHarmonics, std::move(harmonics));
        grid.AddControl(*row.harmonics);
    }
    core_.changedEvent.Add(this, [this](const YOnItemParams<int>& params) {
        if (params.item < 0)
            UpdateAllBands();
        else
            UpdateBand(params.item);
    });
    // The core pulled its values in its own constructor, before the handler above was added, so
    // the first display has to be asked for.
    UpdateAllBands();
}

YBandTable::~YBandTable() = default;

YControlValue& YBandTable::AddTracker(YControl& parent, const YString& id, int band, Field field,
                                      std::unique_ptr<YValue> value) {
    auto& tracker = parent.Create<YTracker>(id, std::move(value));
    tracker.SetTag(0, band);
    tracker.SetTag(2, field);
    // The gesture brackets the commits of one drag for the host. Each commit names this one field,
    // so the band's other parameters are not sent.
    tracker.gestureBeginEvent.Add(this, [this, band, field] { core_.BeginGesture(band, {field}); });
    tracker.changeEvent.Add(this, [this, band, field] { core_.Commit(band, field, field); });
    tracker.gestureEndEvent.Add(this, [this] { core_.EndGesture(); });
    return tracker;
}

void YBandTable::UpdateBand(int band) {
    const BandPoint& point = core_.GetBand(band);
    Row& row = rows_[size_t(band)];
    const auto picture = pictures_.GetTypePicture(point.type);
    row.type->SetContent(picture ? YContent::FromImage(picture)
                                 : YContent(YString(YAudioFilters::kFilterTypes[size_t(point.type)].displayName)));
    row.enable->Invalidate();
    // A band that is off has all five disabled. Its switch is left out, as it must stay usable to
    // turn the band on again.
    for (YControl* control :
         {static_cast<YControl*>(row.type), static_cast<YControl*>(row.frequency), static_cast<YControl*>(row.q),
          static_cast<YControl*>(row.gain), static_cast<YControl*>(row.harmonics)}) {
        control->SetEnabled(point.enabled);
        control->Invalidate();
    }
    // Narrows what the loop has just enabled: a type without gain, for instance, loses its gain
    // tracker here. Without the check, a band that is off could get its gain or Q back.
    if (point.enabled) {
        row.gain->SetEnabled(YAudioFilters::HasGain(point.type));
        row.q->SetEnabled(YAudioFilters::HasQ(point.type));
    }
}

void YBandTable::UpdateAllBands() {
    for (int band = 0; band < YEqualizerEditorCore::kBandCount; ++band)
        UpdateBand(band);
}
