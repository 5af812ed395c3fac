/*
 * Connects one analyzer to a graph editor through a single settings copy that the toolbar, the
 * settings window and the graphs share. A toolbar switch flips a flag in that copy through a
 * pointer, its click handler passes the copy on, and the copy's change event runs ApplyLook, which
 * sets each graph's visibility, colours and strips. Fresh data takes another path: a child
 * control's timer calls Update, which computes the display first and then lets the graphs fetch
 * from it. Graphs and switches refer into the view's members, so the view must outlive their use.
 */
#include "editors/analyzer/YAnalyzerView.h"

#include "base/YException.h"
#include "base/text/YTranslation.h"
#include "editors/graphs/YGraphEditor.h"
#include "gui/controls/layouts/YLayout.h"
#include "gui/toolkit/buttons/YButton.h"

#include <algorithm>

/// Runs the view's updates on the GUI thread. It takes no room and paints nothing.
class YAnalyzerView::Ticker final : public YControl {
public:
    Ticker(YControl* parent, YAnalyzerView* view) : YControl(parent, "AnalyzerTicker"), view_(view) {
        overlay = true;
        SetVisible(false);
    }

protected:
    void OnTimer() override { view_->Update(); }

private:
    // Not owned. It must be valid at every tick, which is why the view's destructor stops the
    // timer.
    YAnalyzerView* view_;
};

namespace {

/// The second channel's curve is the first one's colour, lighter or darker.
YColor ShiftValue(YColor color) {
    // Values from 128 up drop by 64 and lower ones rise by 64, so the result stays within 64 to
    // 191 even for black or white: 200 becomes 136, 100 becomes 164. Alpha is carried over
    // separately, because the shifted colour is built anew.
    YHSV hsv = color.GetHSV();
    hsv.value = uint8_t(hsv.value >= 128 ? std::max(0, hsv.value - 64) : std::min(255, hsv.value + 64));
    YColor shifted;
    shifted.SetHSV(hsv);
    return shifted.WithAlpha(color.Alpha());
}

} // namespace

YAnalyzerView::YAnalyzerView(YGraphEditor& editor, YSpectralAnalyzerAdvanced& analyzer, Options options)
    : editor_(editor), options_(options), settings_(analyzer), display_(analyzer) {
    // fullSettings overrides whatever the caller put in window.full.
    options_.window.full = options.fullSettings;
    sonogram_ = std::make_unique<YSonogramGraph>(display_, settings_);
    // Each curve's two inputs sit side by side at kind * 2 + input, so kind 2 with input 1 is slot
    // 5. ApplyLook and GetCurveGraph use the same formula.
    for (int kind = 0; kind < YSpectrumCombiner::kKindCount; ++kind)
        for (int input = 0; input < 2; ++input)
            curves_[size_t(kind * 2 + input)] =
                std::make_unique<YSpectrumCurveGraph>(display_, settings_, YSpectrumCombiner::Kind(kind), input);
    comparison_ = std::make_unique<YSpectrumCurveGraph>(display_, settings_, std::nullopt, 0);
    settings_.changedEvent.Add(this, &YAnalyzerView::ApplyLook);
    // Run once by hand, as the subscription made just now has reported nothing yet. Every graph
    // must exist by this point, since ApplyLook dereferences them all.
    ApplyLook();
    // The timer starts last because a tick runs Update, which needs all the graphs in place.
    auto& ticker = editor.Create<Ticker>(this);
    ticker.StartTimer(options.milliseconds);
    ticker_ = &ticker;
}

YAnalyzerView::~YAnalyzerView() {
    // The reference is empty if the editor has already destroyed the ticker. One that is still
    // alive would go on calling Update on a destroyed view.
    if (ticker_)
        ticker_->StopTimer();
    // With the view gone, nothing would call TakeRows to fetch the captured rows.
    settings_.GetAnalyzer().GetSonogram().SetCapturing(false);
}

void YAnalyzerView::AddGraphs() {
    // The editor paints from the last added to the first, so the sonogram goes last, at the back.
    editor_.AddGraph(*comparison_);
    // Counting down puts slot 0 at the back of the curves and the highest slot in front, just
    // behind the comparison.
    for (int slot = int(curves_.size()) - 1; slot >= 0; --slot)
        editor_.AddGraph(*curves_[size_t(slot)]);
    editor_.AddGraph(*sonogram_);
}

void YAnalyzerView::ApplyLook() {
    const YSpectralAnalyzerSettings& s = settings_.settings;
    const bool twoInputs = s.channelMode == YSpectralAnalyzerChannelMode::LeftAndRight;
    int strip = 0;
    const auto look = [&](YSpectrumCurveGraph& graph, const YSpectralAnalyzerSettings::Graph& appearance, bool shown,
                          bool second) {
        graph.flags.Set(YGraphFlag::Visible, shown);
        graph.fill = appearance.fill;
        graph.peaks = appearance.peaks;
        // Either flag turns the strip on; the fill flag also stretches it over the whole graph.
        graph.strip = appearance.showColorValues || appearance.showColorValuesFill;
        graph.fullStrip = appearance.showColorValuesFill;
        graph.opacity = float(s.alpha);
        if (appearance.overrideColor) {
            graph.color = second ? ShiftValue(YColor(appearance.color)) : YColor(appearance.color);
        } else {
            // Without an override the colour is emptied and a standard one is named instead, so an
            // override set earlier does not linger.
            graph.color = {};
            graph.colorIndex = second ? YStdColor::Green : YStdColor::Blue;
        }
        // Small strips stack without gaps, since hidden graphs and full strips take no number.
        // With both inputs of one curve and the comparison showing small strips, they get 0, 1 and
        // 2.
        if (shown && graph.strip && !graph.fullStrip)
            graph.stripIndex = strip++;
    };
    for (int kind = 0; kind < YSpectrumCombiner::kKindCount; ++kind)
        for (int input = 0; input < 2; ++input)
            look(*curves_[size_t(kind * 2 + input)], s.graphs[size_t(kind)],
                 s.enabled && s.graphs[size_t(kind)].enabled && (input == 0 || twoInputs), input == 1);
    // The comparison depends on its own switch alone, so it stays visible while the analyzer is
    // switched off.
    look(*comparison_, s.comparison, s.comparison.enabled, false);
    sonogram_->flags.Set(YGraphFlag::Visible, s.sonogramEnabled);
    sonogram_->opacity = float(s.alpha);
    settings_.GetAnalyzer().GetSonogram().SetCapturing(s.sonogramEnabled);
    // Wiping the rows keeps a sonogram that is switched on again from joining new rows to those
    // from before the gap.
    if (!s.sonogramEnabled)
        sonogram_->Clear();
    // Switches read their state from the settings copy, which may have changed elsewhere, for
    // example in the settings window.
    for (YButton* button : buttons_)
        button->Invalidate();
    editor_.Invalidate();
}

void YAnalyzerView::Update() {
    // This must come first, because the curves copy their points out of the display.
    display_.ComputeGraphs();
    for (auto& curve : curves_)
        curve->Update();
    comparison_->Update();
    sonogram_->TakeRows();
    editor_.Invalidate();
}

void YAnalyzerView::ShowSettings() {
    YAnalyzerSettingsWindow::Show(&editor_, settings_, options_.window);
}

// With a variable the button becomes a switch that a second click turns off again; with null it is
// a plain push button. The row owns it, while buttons_ keeps a bare pointer that ApplyLook uses,
// so the row must live as long as settings can change.
YButton& YAnalyzerView::AddButton(YLayout& row, const char* id, YContent content, const char* help, bool* variable) {
    auto& button = row.Create<YButton>(YString(id), std::move(content));
    button.SetButtonLook(false);
    button.SetFont(YStdFont::Bold);
    button.SetHelp(TranslateString(help));
    button.layoutRatio = {0, 0};
    if (variable) {
        button.switchable = true;
        button.unswitchable = true;
        button.SetSwitchedReference(variable);
    }
    buttons_.push_back(&button);
    return button;
}

void YAnalyzerView::AddToolbar(YLayout& row) {
    YSpectralAnalyzerSettings& s = settings_.settings;
    const auto text = [](const char* caption) { return YContent(TranslateString(caption), kCenteredLabelText); };
    const auto rebuild = [this] { settings_.Apply(true); };
    AddButton(row, "Analyzer", text("Analyzer"), "<name>Analyzer button</name> enables or disables the analyzer.",
              &s.enabled)
        .clickEvent.Add(this, rebuild);
    AddButton(row, "Fill", text("Fill"),
              "<name>Fill button</name> enables or disables the full-sized analyzer microsonogram.",
              &s.graphs[0].showColorValuesFill)
        .clickEvent.Add(this, [this] {
            // The flag already holds its new state here. Turning the fill on also enables the
            // analyzer and the first curve, without which the strip would stay hidden; turning it
            // off leaves both as they are.
            YSpectralAnalyzerSettings& settings = settings_.settings;
            if (settings.graphs[0].showColorValuesFill)
                settings.enabled = settings.graphs[0].enabled = true;
            settings_.Apply(true);
        });
    AddButton(row, "Sonogram", text("Sonogram"), "<name>Sonogram button</name> enables or disables the sonogram.",
              &s.sonogramEnabled)
        .clickEvent.Add(this, rebuild);
    AddButton(row, "Settings", text("Settings"),
              "<name>Settingsbutton</name> shows settings of the analyzer and sonogram.", nullptr)
        .clickEvent.Add(this, &YAnalyzerView::ShowSettings);
    if (options_.sideChainButton)
        AddButton(row, "Side-chain", text("Side-chain"),
                  "<name>Side-chain button</name> makes the analyzer & sonogram work with the sidechain signal "
                  "instead of the normal input.",
                  &s.useSideChain)
            .clickEvent.Add(this, rebuild);
    if (options_.preButton)
        AddButton(row, "Pre", text("Pre"),
                  "<name>Pre button</name> makes the analyzer & sonogram work with the input signal instead of the "
                  "output.",
                  &s.pre)
            .clickEvent.Add(this, [this] { settings_.Apply(false); });
    AddButton(row, "Pause", YStdIcon::Pause, "<name><img icon=pause> button</name> stops the analyzer temporarily.",
              &s.freeze)
        .clickEvent.Add(this, [this] { settings_.Apply(false); });
    AddButton(row, "Normalize", YStdIcon::Up,
              "<name><img icon=up> button</name> controls the normalization, which makes the loudest frequency reach "
              "0dB.",
              &s.normalize)
        .clickEvent.Add(this, [this] { settings_.ApplyDisplay(); });
    // Acts on the analyzer directly and changes no setting, so nothing is applied afterwards.
    AddButton(row, "Reset", YStdIcon::Cancel,
              "<name><img icon=Cancel> button</name> resets analyzer state. This is particularly useful when "
              "analyzing infinite average and maximum.",
              nullptr)
        .clickEvent.Add(this, [this] { settings_.GetAnalyzer().ResetResults(); });
    if (options_.window.comparison) {
        AddButton(row, "Copy", YStdIcon::ClipboardCopy,
                  "<name><img icon=ClipboardCopy> button</name> copies current analysis to clipboard. Then you can "
                  "use the paste button to show the analysis in any of analyzer instanced.",
                  nullptr)
            .clickEvent.Add(this, [this] {
                try {
                    settings_.CopyComparison();
                } catch (const YException&) {
                    // The clipboard refused: nothing was copied.
                }
            });
        AddButton(row, "Paste", YStdIcon::ClipboardPaste,
                  "<name><img icon=ClipboardPaste> button</name> pastes analysis from the system clipboard and "
                  "displays it in the graph.",
                  nullptr)
            .clickEvent.Add(this, [this] {
                try {
                    settings_.PasteComparison();
                } catch (const YException&) {
                    // No analysis on the clipboard: nothing changes.
                }
            });
    }
}

// Matches the untranslated ids given in AddToolbar, ignoring case. Returns null before the toolbar
// is built and for buttons that the options left out.
YButton* YAnalyzerView::FindToolbarButton(const YString& id) const {
    for (YButton* button : buttons_)
        if (button->GetID().EqualsNoCase(id))
            return button;
    return nullptr;
}
