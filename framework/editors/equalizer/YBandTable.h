#pragma once

#include "editors/equalizer/YEqualizerEditorCore.h"

#include <functional>

class YButton;
class YControl;
class YControlValue;
class YEqualizerPictures;

/// The rows of the bands under the equalizer's graph: for each band a switch with its point, a button with the
/// picture of its type, and trackers of frequency, Q, gain and harmonics. They edit the core's copy of the bands,
/// and each change goes to the effect and the host at once.
class YBandTable : public YEventTarget {
public:
    /// Fills `parent` with a grid. The core and the pictures must outlive the table, and the table the controls.
    YBandTable(YControl& parent, YEqualizerEditorCore& core, const YEqualizerPictures& pictures);
    ~YBandTable() override;

    /// A band's type button, or the right button on its switch: open its settings.
    std::function<void(int band)> onOpenBand;

    /// Shows a band's values and which of its controls its type and switch allow.
    void UpdateBand(int band);
    void UpdateAllBands();

    YButton& GetEnableButton(int band) const { return *rows_[size_t(band)].enable; }
    YButton& GetTypeButton(int band) const { return *rows_[size_t(band)].type; }
    YControlValue& GetFrequencyTracker(int band) const { return *rows_[size_t(band)].frequency; }
    YControlValue& GetQTracker(int band) const { return *rows_[size_t(band)].q; }
    YControlValue& GetGainTracker(int band) const { return *rows_[size_t(band)].gain; }
    YControlValue& GetHarmonicsTracker(int band) const { return *rows_[size_t(band)].harmonics; }

private:
    struct Row {
        YButton *enable = nullptr, *type = nullptr;
        YControlValue *frequency = nullptr, *q = nullptr, *gain = nullptr, *harmonics = nullptr;
    };

    YControlValue& AddTracker(YControl& parent, const YString& id, int band, YEqualizerEditorCore::Field field,
                              std::unique_ptr<class YValue> value);

    YEqualizerEditorCore& core_;
    const YEqualizerPictures& pictures_;
    std::array<Row, YEqualizerEditorCore::kBandCount> rows_;
};
