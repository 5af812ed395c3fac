#pragma once

#include "editors/clipboard/YClipboardManager.h"
#include "editors/equalizer/YEqualizerEditorCore.h"
#include "gui/controls/YWindow.h"

class YButton;
class YControlValue;
class YEqualizerPictures;

/// The settings of one band: its type as a row of pictures, frequency, Q, gain and slope, and its harmonics. Every
/// control edits the core's copy of the band, which goes to the effect and the host at once, so there is nothing to
/// apply. Its caption copies the band to the clipboard, and pastes one, in the format "EqBand".
class YBandWindow final : public YWindow {
public:
    YBandWindow(YControl* owner, YEqualizerEditorCore& core, const YEqualizerPictures& pictures, int band);
    ~YBandWindow() override;

    int GetBandIndex() const { return band_; }
    YButton& GetTypeButton(BandPoint::Type type) const { return *typeButtons_[size_t(type)]; }
    /// The rich text that the type's button shows beside its picture: the name in bold, and the slope below it.
    const YString& GetTypeLabel(BandPoint::Type type) const { return typeLabels_[size_t(type)]; }
    YControlValue& GetFrequencyControl() const { return *frequency_; }
    YControlValue& GetQControl() const { return *q_; }
    YControlValue& GetGainControl() const { return *gain_; }
    YControlValue& GetOrderControl() const { return *order_; }
    YClipboardManagerT<BandPoint>& GetClipboard() { return clipboard_; }

    /// The type buttons' labels and looks, and which controls the type allows.
    void UpdateTypeList();
    void OnInvertGain();

private:
    void AddTypeButtons(YControl& panel);
    YControlValue& AddValue(YControl& grid, const YString& id, const char* caption, std::unique_ptr<class YValue> value,
                            std::optional<YEqualizerEditorCore::Field> field, const char* help);
    void Changed(std::optional<YEqualizerEditorCore::Field> field);
    void Refresh();

    YEqualizerEditorCore& core_;
    const YEqualizerPictures& pictures_;
    int band_;
    std::array<YButton*, BandPoint::kTypeCount> typeButtons_{};
    std::array<YString, BandPoint::kTypeCount> typeLabels_;
    YControlValue *frequency_ = nullptr, *q_ = nullptr, *gain_ = nullptr, *order_ = nullptr;
    std::vector<YControl*> valueControls_;
    YClipboardManagerT<BandPoint> clipboard_;
};
