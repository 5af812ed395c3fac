#pragma once

#include "editors/graphs/YGraph.h"
#include "gui/graphics/YBitmap.h"

class YAudioData;

/// Shows a piece of audio in a graph editor: for every pixel along the time axis, the range of the sample values
/// that fall into it, per channel. The picture is rendered when the editor's geometry, zoom or the audio change, and
/// only blitted by ordinary paints. Time runs along X, or along Y with `YGraphFlag::User` (vertical).
///
/// The X axis is the whole recording, 0..1. The Y axis is the value: -1..1 in the waveform mode, 0..1 in the others.
class YAudioImageGraph : public YGraph {
public:
    enum class Mode {
        Waveform,  ///< The samples, -1..1.
        Magnitude, ///< |x|.
        Power,     ///< x squared.
        Level90,   ///< The level, from -90 dB at 0 to 0 dB at 1.
        Level120,  ///< The level, from -120 dB at 0 to 0 dB at 1.
    };
    static constexpr YGraphFlag kVertical = YGraphFlag::User;

    YAudioImageGraph();

    /// Of 255, over the graph area.
    int blitAlpha = 200;
    Mode mode = Mode::Waveform;

    /// Not owned; null shows nothing. It must not change while the graph renders; call again after changing it.
    void SetAudio(const YAudioData* audio);
    const YAudioData* GetAudio() const { return audio_; }
    /// Renders the picture for the editor's graph area and view.
    void Render(const YGraphEditor& editor);
    const YBitmap& GetPicture() const { return bitmap_; }

    /// The mode's value of a sample: 0..1, or -1..1 for the waveform.
    static double Transform(Mode mode, double sample);
    /// Draws samples `first` to `last` of every channel into the whole bitmap, with values from `low` to `high` along
    /// the value axis. One channel is drawn in translucent black, several in `colorA` and `colorB` in turn. Throws
    /// `YException` "Bitmap is not initialized." for a bitmap without pixels.
    static void RenderAudio(const YAudioData& audio, YBitmap& bitmap, bool vertical, int64_t first, int64_t last,
                            double low, double high, YColor colorA, YColor colorB, Mode mode);

    void Draw(YGraphEditor& editor, YDrawer& drawer) override;
    void Attach(YGraphEditor& editor) override;

private:
    const YAudioData* audio_ = nullptr;
    YBitmap bitmap_;
};
