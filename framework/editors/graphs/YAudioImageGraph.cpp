/*
 * Draws audio as a trace on a graph, through a bitmap that is kept between draws. Render turns the
 * visible part of the graph into a range of samples and a range of values, and RenderAudio paints
 * each channel into the bitmap. Draw only copies the result and renders again when the size of the
 * graph area differs, so a change of mode or of the visible range needs its own call to Render.
 */
#include "editors/graphs/YAudioImageGraph.h"

#include "base/YException.h"
#include "base/text/YTranslation.h"
#include "dsp/audiofiles/YAudioData.h"
#include "editors/graphs/YGraphEditor.h"
#include "gui/graphics/YDrawerToYBitmap.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kTraceAlpha = 240;
/// Each inner pixel moves this far towards the mean of its neighbours.
constexpr float kSoftening = 0.2f;
// The amplitudes at -90 and -120 dB, 10^(-90/20) and 10^(-120/20), where the two level scales
// reach 0.
constexpr double kFloor90 = 3.16227766e-05, kFloor120 = 1e-06;

} // namespace

YAudioImageGraph::YAudioImageGraph() {
    flags.Clear(YGraphFlag::Interactive);
}

// Waveform keeps the sign; the other modes fold both signs together and map a full-scale sample to
// 1. On the 90 dB scale 0.1 is -20 dB and gives 1 - 20/90, about 0.78. Below the floor the result
// is 0, which also keeps the logarithm away from zero.
double YAudioImageGraph::Transform(Mode mode, double sample) {
    switch (mode) {
    case Mode::Waveform: return sample;
    case Mode::Magnitude: return std::abs(sample);
    case Mode::Power: return sample * sample;
    case Mode::Level90: return std::abs(sample) < kFloor90 ? 0 : 1 + 20 * std::log10(std::abs(sample)) / 90;
    case Mode::Level120: return std::abs(sample) < kFloor120 ? 0 : 1 + 20 * std::log10(std::abs(sample)) / 120;
    }
    return sample;
}

// Keeps the pointer and not a copy, so the audio must stay alive while it is set. Freeing the
// bitmap makes the next Draw find a different size and render.
void YAudioImageGraph::SetAudio(const YAudioData* audio) {
    audio_ = audio;
    bitmap_.Free();
}

void YAudioImageGraph::Attach(YGraphEditor& editor) {
    Render(editor);
}

void YAudioImageGraph::Render(const YGraphEditor& editor) {
    const YRect& area = editor.GetGraphArea();
    if (!audio_ || audio_->IsEmpty() || area.IsEmpty()) {
        bitmap_.Free();
        return;
    }
    bitmap_.Create(area.Size());
    bitmap_.Fill(YColor::FromRGB(255, 255, 255, 0));
    const YColor colorA = editor.GetStyleColor(YStdColor::Red).WithAlpha(255);
    const YColor colorB = editor.GetStyleColor(YStdColor::Blue).WithAlpha(255);

    const bool vertical = flags.Has(kVertical);
    const YGraphEditor::View& time = vertical ? editor.GetVisibleY() : editor.GetVisibleX();
    const YGraphEditor::View& values = vertical ? editor.GetVisibleX() : editor.GetVisibleY();
    const int64_t length = audio_->GetFrameCount();
    // Both ends are included. With 48000 frames and a view from 0.25 to 0.5 they are 12000 and
    // 24000; a view that ends at 1 would give 48000 and is held at 47999.
    const int64_t first = std::clamp<int64_t>(int64_t(double(length) * time.start), 0, length - 1);
    const int64_t last = std::clamp<int64_t>(int64_t(double(length) * time.end), 0, length - 1);
    const bool twoSided = mode == Mode::Waveform;
    // The view counts from 0 to 1, but a waveform spans -1 to 1: a view from 0.5 to 1 shows the
    // levels 0 to 1.
    const double low = twoSided ? 2 * values.start - 1 : values.start;
    const double high = twoSided ? 2 * values.end - 1 : values.end;
    RenderAudio(*audio_, bitmap_, vertical, first, last, low, high, colorA, colorB, mode);
}

void YAudioImageGraph::RenderAudio(const YAudioData& audio, YBitmap& bitmap, bool vertical, int64_t first, int64_t last,
                                   double low, double high, YColor colorA, YColor colorB, Mode mode) {
    if (bitmap.GetWidth() <= 0 || bitmap.GetHeight() <= 0)
        throw YException({}, TranslateString("Bitmap is not initialized."));
    // Written as a negation so that NaN limits are turned away too; equal limits would divide by
    // zero in the scale.
    if (audio.GetFrameCount() < 1 || last < first || !(high > low))
        return;
    const int timePixels = vertical ? bitmap.GetHeight() : bitmap.GetWidth();
    const int valuePixels = vertical ? bitmap.GetWidth() : bitmap.GetHeight();
    const int64_t samples = last - first + 1;
    const double scale = valuePixels / (high - low);
    // The highest value lands on pixel 0. For -1 to 1 on 200 pixels, level 0 gives 100, and -1
    // gives 200, which is clamped to 199.
    const auto toPixel = [&](double value) {
        return std::clamp(int((high - Transform(mode, value)) * scale), 0, valuePixels - 1);
    };
    // Time runs upwards on a vertical graph.
    const auto toRect = [&](int time, int from, int to) {
        // In the folded modes a more negative sample lies higher, so the ends can arrive in
        // reverse order.
        if (from > to)
            std::swap(from, to);
        return vertical ? YRect{from, timePixels - 1 - time, to, timePixels - 1 - time} : YRect{time, from, time, to};
    };
    // Not clamped, unlike toPixel, so a line that leaves the visible range keeps its true slope.
    const auto toPoint = [&](double time, double value) {
        const double pixel = (high - Transform(mode, value)) * scale;
        return vertical ? YPointF{pixel, timePixels - 1 - time} : YPointF{time, pixel};
    };

    YDrawerToYBitmap drawer(bitmap);
    for (int channel = 0; channel < audio.GetChannelCount(); ++channel) {
        const YColor color = (audio.GetChannelCount() == 1 ? YColor::FromRGB(0, 0, 0)
                              : channel % 2 == 0           ? colorB
                                                           : colorA)
                                 .WithAlpha(kTraceAlpha);
        const std::span<const float> data = audio.GetChannel(channel);
        if (samples > timePixels) {
            float minimum = 0, maximum = 0, lastMinimum = 0, lastMaximum = 0;
            for (int position = 0; position < timePixels; ++position) {
                // The slices adjoin and cover each sample once: 1000 samples on 300 pixels give 0
                // to 2, 3 to 5, then 6 to 9.
                const int64_t from = first + position * samples / timePixels;
                const int64_t to = first + (position + 1) * samples / timePixels;
                if (to > from) {
                    // These two are iterators and hide the limits of the same name inside this
                    // block; toPixel still uses the limits.
                    const auto [low, high] = std::minmax_element(data.begin() + from, data.begin() + to);
                    minimum = std::clamp(*low, -1.0f, 1.0f);
                    maximum = std::clamp(*high, -1.0f, 1.0f);
                }
                // Neighbouring columns meet, so that the trace has no gaps.
                if (position > 0) {
                    // After a column of -0.2 to 0.1, one of 0.3 to 0.5 is stretched down to 0.1.
                    minimum = std::min(minimum, lastMaximum);
                    maximum = std::max(maximum, lastMinimum);
                }
                lastMinimum = minimum;
                lastMaximum = maximum;
                const bool throughZero = minimum < 0 && maximum > 0;
                // A folded column that crosses zero contains the value 0, so it reaches from its
                // larger side to the far edge: -0.4 to 0.3 is drawn from 0.4 down.
                const YRect rect = mode == Mode::Waveform || !throughZero
                                       ? toRect(position, toPixel(maximum), toPixel(minimum))
                                       : toRect(position, toPixel(std::max(maximum, -minimum)), valuePixels - 1);
                bitmap.FillRect(rect, color);
            }
        } else if (samples == 1) {
            // A single sample becomes a level line across the whole width; the spacing used below
            // would divide by zero.
            const int pixel = toPixel(data[size_t(first)]);
            bitmap.FillRect(vertical ? YRect{pixel, 0, pixel, timePixels - 1} : YRect{0, pixel, timePixels - 1, pixel},
                            color);
        } else {
            // With no more samples than pixels, lines join them from edge to edge: 5 samples on
            // 101 pixels stand at 0, 25, 50, 75 and 100.
            drawer.MoveToF(toPoint(0, data[size_t(first)]));
            for (int64_t index = 1; index < samples; ++index)
                drawer.LineToF(
                    toPoint(double(index) * (timePixels - 1) / double(samples - 1), data[size_t(first + index)]), color,
                    YColorOp::Overlay);
        }
    }
    bitmap.Blur(kSoftening);
}

void YAudioImageGraph::Draw(YGraphEditor& editor, YDrawer& drawer) {
    if (!audio_)
        return;
    const YRect& area = editor.GetGraphArea();
    if (bitmap_.GetSize() != area.Size())
        Render(editor);
    if (!bitmap_.IsEmpty())
        drawer.StretchBlt(area, bitmap_, bitmap_.GetRect(), blitAlpha);
}
