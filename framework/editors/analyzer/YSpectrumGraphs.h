#pragma once

#include "dsp/spectrum/YSpectralAnalyzerSettings.h"
#include "editors/graphs/YGraph.h"
#include "gui/graphics/YBitmap.h"

#include <span>
#include <vector>

class YAnalyzerSettingsCopy;
class YSpectrumDisplay;

/// One curve of a spectrum analyzer: an average or a maximum of one input, or the comparison. It draws heights 0..1
/// (the display's resolution up to 0 dB) over the editor's whole height, filled or not, with labels at its strongest
/// peaks and a strip of the sonogram's colours along the bottom.
class YSpectrumCurveGraph final : public YGraph {
public:
    /// No kind stands for the comparison.
    YSpectrumCurveGraph(const YSpectrumDisplay& display, const YAnalyzerSettingsCopy& settings,
                        std::optional<YSpectrumCombiner::Kind> kind, int input);

    /// Set by the view after every change of the settings.
    bool fill = false, peaks = false, strip = false, fullStrip = false;
    /// From the bottom, in strips.
    int stripIndex = 0;
    /// Of the fill, 0..256 of the line's alpha.
    int fillFactor = 100;

    /// The curve as drawn, in heights; empty while it is off.
    std::span<const float> GetHeights() const { return heights_; }
    /// The height under a column's normalised X.
    float GetHeightAt(double x, double pointsPerPixel) const;
    /// Turns the display's magnitudes into heights; the view calls it once the display has new curves.
    void Update();

    void Draw(YGraphEditor& editor, YDrawer& drawer) override;
    bool HandleMouse(YGraphEditor&, const YSystemEvent&) override { return false; }

private:
    void DrawPeaks(YGraphEditor& editor, YDrawer& drawer, YColor color);
    void DrawStrip(YGraphEditor& editor, YDrawer& drawer, const YRect& area, double pointsPerPixel);
    void FillBelow(YDrawer& drawer, const YRect& bounds, int baseline, YColor color);

    const YSpectrumDisplay& display_;
    const YAnalyzerSettingsCopy& settings_;
    std::optional<YSpectrumCombiner::Kind> kind_;
    int input_;
    std::vector<float> heights_;
    std::vector<double> rows_;
    /// Of each column, the first row that the fill under the curve covers.
    std::vector<int> fillTops_;
};

/// The scrolling history of the analyzer's average, newest at the bottom, in the sonogram's five colours. Each
/// spectrum becomes one row of pixels once, and the rows are only blitted afterwards.
class YSonogramGraph final : public YGraph {
public:
    YSonogramGraph(YSpectrumDisplay& display, const YAnalyzerSettingsCopy& settings);

    /// Takes the spectra that the audio side has captured since the last call.
    void TakeRows();
    /// How many rows have come in since it was made or cleared.
    int GetRowCount() const { return rowsTaken_; }
    void Clear();

    void Draw(YGraphEditor& editor, YDrawer& drawer) override;
    bool HandleMouse(YGraphEditor&, const YSystemEvent&) override { return false; }

private:
    struct Look {
        int width = 0, height = 0;
        double start = 0, end = 1;
        std::array<std::uint32_t, 5> colors{};
        double contrast = 0;
        bool operator==(const Look&) const = default;
    };

    void RenderRow(int row);
    void Resize(const Look& look);

    YSpectrumDisplay& display_;
    const YAnalyzerSettingsCopy& settings_;
    /// The finished heights of each row of the ring, and their pictures.
    std::vector<std::vector<float>> heights_;
    YBitmap picture_;
    /// The ring's next row, which is also its oldest.
    int next_ = 0, rowsTaken_ = 0;
    Look look_;
    std::vector<float> scratch_;
};
