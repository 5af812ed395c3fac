#pragma once

#include "gui/graphics/YBitmap.h"
#include "gui/styles/YStyleSettings.h"

#include "base/text/YString.h"

#include <map>

class YResourceContainer;

/// What one reading of a definition draws on: its container, the user's settings, and checked numbers and pictures.
///
/// The resize factors apply to fonts, icons and some sizes only; textures and the other lengths are in pixels. But a
/// definition whose root has a "density" is *scalable*: its pictures have that many pixels to the unit, all its lengths
/// are in units, and both follow the vertical factor. So dials stay round and edges sharp at any size.
class YStyleReader {
public:
    explicit YStyleReader(YResourceContainer& resources);

    YResourceContainer& GetResources() const { return resources_; }
    YXMLItem& GetRoot() const;
    const YStyleSettings& GetSettings() const { return settings_; }

    /// Limited to a range within which no sum of sizes overflows.
    static int ReadInteger(const YXMLItem& element, const YString& name, int fallback = 0);
    static uint8_t ReadByte(const YXMLItem& element, const YString& name, int fallback);
    /// An empty text counts as none.
    static YColor ReadColor(const YXMLItem& element, const YString& name, YColor fallback);
    /// Anything but a finite number counts as none.
    static double ReadDecimal(const YXMLItem& element, const YString& name, double fallback);
    /// Zoomed; the fallback is taken as it is.
    int ReadLength(const YXMLItem& element, const YString& name, int fallback = 0) const;

    int ScaleX(int units) const { return int(units * settings_.resizeX); }
    int ScaleY(int units) const { return int(units * settings_.resizeY); }
    /// Pixels to the unit of those lengths that only a scalable definition scales; 1 for any other.
    double GetZoom() const { return IsScalable() ? settings_.resizeY : 1; }
    int Zoom(int units) const;
    bool IsScalable() const { return density_ > 0; }

    /// One transparent pixel for an unknown id. With `scale`, the picture follows the resize factors unless both are
    /// from 1 to below 1.5. Throws `YException` for a damaged picture, and once all add up to an absurd size.
    YBitmap LoadBitmap(const YString& id, bool scale = false);

private:
    const YBitmap& Decode(const YString& id);
    void Spend(YSize size);

    YResourceContainer& resources_;
    YStyleSettings settings_;
    int density_;
    std::map<YString, YBitmap> decoded_;
    int64_t pixelsSpent_ = 0;
};
