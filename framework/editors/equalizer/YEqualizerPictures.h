#pragma once

#include "dsp/equalizer/BandPoint.h"
#include "gui/graphics/YBitmap.h"
#include "gui/graphics/YColor.h"

#include <array>
#include <memory>

class YStyle;

/// The colour of each band, which its point, its width bar and its row in the band table share: ten hues around the
/// circle, alternately brighter and a little darker. Bands use the first six.
YColor GetBandColor(int band);

/// The pictures of the equalizer's editor at one style's size: one per band type and one point per band, in the
/// band's colour. A picture that the module lacks stays empty, and the graph draws a numbered disc instead.
class YEqualizerPictures {
public:
    explicit YEqualizerPictures(const YStyle& style);

    /// Null when there is none.
    std::shared_ptr<const YBitmap> GetTypePicture(BandPoint::Type type) const { return types_[size_t(type)]; }
    std::shared_ptr<const YBitmap> GetPointPicture(int band) const { return points_[size_t(band)]; }

private:
    std::array<std::shared_ptr<const YBitmap>, BandPoint::kTypeCount> types_;
    std::array<std::shared_ptr<const YBitmap>, 6> points_;
};
