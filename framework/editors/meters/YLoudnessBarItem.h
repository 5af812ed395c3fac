#pragma once

#include "editors/meters/YMeterItem.h"

#include <optional>

/// A meter of loudness in LU above -23 LUFS on one bar, over all channels together: grey up to -1 LU, green to +1 LU
/// and red above, with a marker that a meter may use. Its scale and offset are the editor's to set.
class YLoudnessBarItem : public YMeterItem {
public:
    /// In LU.
    struct Scale {
        double minimum, maximum;
        friend bool operator==(const Scale&, const Scale&) = default;
    };
    /// The scales of the EBU modes +9, +18 and +27.
    static constexpr Scale kEBU9{-18, 9}, kEBU18{-36, 18}, kEBU27{-54, 27};

    YLoudnessBarItem(YControl* parent, YMeterPanel& panel, const YString& name);

    Scale GetScale() const { return scale_; }
    void SetScale(Scale scale);
    /// LU added to every value shown.
    double GetOffset() const { return offset_; }
    void SetOffset(double offset) { offset_ = offset; }

    /// In LU, for a K-weighted power.
    double ToShownLoudness(double power) const;
    /// One decimal, or "silence" below -100 LU.
    YString FormatLoudness(double power) const;
    /// As drawn, in LU.
    const YBarMeter::Range& GetLevelRange() const { return *level_; }
    const YBarMeter::Range& GetMarkerRange() const { return *marker_; }

protected:
    /// Lights the bar from one loudness to another, in LU.
    void MoveBand(double from, double to);
    /// Null hides the marker.
    void MoveMarker(std::optional<double> loudness);

private:
    Scale scale_ = kEBU18;
    double offset_ = 0;
    YBarMeter::Range *level_, *marker_;
};
