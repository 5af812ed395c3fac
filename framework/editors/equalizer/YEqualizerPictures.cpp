#include "editors/equalizer/YEqualizerPictures.h"

#include "base/YException.h"
#include "gui/styles/YGlobalPicture.h"

#include <optional>

namespace {

std::shared_ptr<const YBitmap> TryLoad(const YString& id, const YStyle& style, std::optional<YColor> tint = {}) {
    try {
        auto picture = std::make_shared<YBitmap>(LoadGlobalPicture(id, style));
        if (tint)
            picture->Colorize(*tint);
        return picture;
    } catch (const YException&) {
        return nullptr; // The graph draws the band without it.
    }
}

} // namespace

YColor GetBandColor(int band) {
    const int i = band % 10;
    YColor color;
    // Light enough to read on a dark display, and apart in hue from their neighbours.
    color.SetHSV({uint8_t((i % 8) * 255 / 8), 150, uint8_t(i % 2 == 0 ? 245 : 215)});
    return color.WithAlpha(255);
}

YEqualizerPictures::YEqualizerPictures(const YStyle& style) {
    for (int type = 0; type < BandPoint::kTypeCount; ++type)
        types_[size_t(type)] =
            TryLoad(YString(u"eq") + YString(YAudioFilters::kFilterTypes[size_t(type)].iconName), style);
    for (int band = 0; band < int(points_.size()); ++band) {
        // The picture's own colour is pale, so the band's hue comes out light enough for the digit on it.
        const YColor hue = GetBandColor(band);
        points_[size_t(band)] = TryLoad(YString(u"eqeqpoint") + YString::FromInteger(band + 1), style, hue);
    }
}
