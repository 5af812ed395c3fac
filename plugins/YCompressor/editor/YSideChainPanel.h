#pragma once

#include "gui/controls/YPanel.h"
#include "plugins/YCompressor/YCompressorSideChain.h"

class YCompressorAudioEffectPlugin;

/// The filters through which the compressor's detector listens. Collapsed while they are off.
///
/// The controls edit a copy of the effect's settings, which each edit writes back under the effect's lock; the timer
/// reads them back, so that a loaded state shows.
class YSideChainPanel final : public YPanel {
public:
    static constexpr int kRefreshMilliseconds = 100;

    /// The effect must outlive the panel.
    YSideChainPanel(YControl* parent, YCompressorAudioEffectPlugin& effect);

    void OnTimer() override;

private:
    struct Settings {
        bool enabled, play;
        double highPass, lowPass;
        bool operator==(const Settings&) const = default;
    };

    Settings Read() const;
    void Write();
    void Show();

    YCompressorAudioEffectPlugin& effect_;
    Settings shown_;
};
