#pragma once

#include "editors/envelope/YEnvelopeGraph.h"
#include "editors/graphs/YAxisRenderer.h"
#include "gui/controls/YPanel.h"
#include "gui/controls/YWindow.h"
#include "presets/YPresetManager.h"

class YBitmap;
class YGraphEditor;

/// The presets of an envelope graph, of the kind "yenvelope": the ranges as "minx", "maxx", "miny" and "maxy", then
/// the envelope's stored form. Loading keeps the envelope's own ranges. The preset window and menu show each preset
/// as a picture of its curve, when it was stored with the same ranges.
class YEnvelopePresets {
public:
    explicit YEnvelopePresets(YEnvelopeGraph& graph);

    YPresetManager& GetManager() { return manager_; }
    /// Adds the presets bar to a control's caption.
    void AddPresetBar(YControl& control);
    /// Under the graph's lock.
    void StorePreset(YXMLItem& preset) const;
    /// Under the graph's lock; then posts the graph's events.
    void LoadPreset(const YXMLItem& preset);
    /// A picture 48 pixels square, scaled like the style; none when the preset's ranges differ.
    std::shared_ptr<const YBitmap> DrawPreview(const YXMLItem& preset, const YControl& control) const;

private:
    YEnvelopeGraph& graph_;
    YPresetManager manager_;
};

/// Draws a curve across a small picture, one pixel in from each edge, in the style's shape colour.
void DrawEnvelopePreview(const YEnvelope& envelope, YDrawer& drawer, YColorOp op = YColorOp::Alphablend);

/// A graph editor with an envelope graph, percent axes and envelope presets, to place in another window. It edits the
/// envelope that it is given in place, under the owner's lock, and posts `changeEvent` after every edit; without an
/// envelope it shows an empty graph and is disabled.
class YEnvelopeEditorControl : public YPanel {
public:
    /// The envelope and the lock must outlive the control; a null lock means that nobody else reads the envelope.
    YEnvelopeEditorControl(YControl* parent, const YString& id = {}, YEnvelope* envelope = nullptr,
                           YSynchronizer* lock = nullptr);
    ~YEnvelopeEditorControl() override;

    YEnvelopeGraph& GetGraph() const { return *graph_; }
    YGraphEditor& GetGraphEditor() const { return *editor_; }
    YEnvelopePresets& GetPresets() const { return *presets_; }

private:
    YEnvelopeGraph* graph_;
    YAxisRendererPercents* axisX_;
    YAxisRendererPercents* axisY_;
    YGraphEditor* editor_ = nullptr;
    YEnvelopePresets* presets_;
};

/// The dialog "Edit signal shape" and its kind: an envelope editor with OK and Cancel. Edits apply at once, and post
/// `changeEvent`; whatever ends it other than OK puts the envelope back as it was when it opened, under the lock, and
/// tells of that too, so that its owner rebuilds what it computes from the envelope.
class YEnvelopeEditor : public YWindow {
public:
    YEnvelopeEditor(YControl* owner, const YString& id, const YString& caption, YEnvelope& envelope,
                    YSynchronizer* lock = nullptr);
    ~YEnvelopeEditor() override;

    YModalValue ShowModal(YControl* owner) override;
    /// Puts the envelope back as it was at opening.
    void Restore();

    YEnvelopeGraph& GetGraph() const { return *graph_; }
    YGraphEditor& GetGraphEditor() const { return *editor_; }

private:
    YEnvelope& envelope_;
    YEnvelope saved_;
    YEnvelopeGraph* graph_;
    YAxisRendererPercents* axisX_;
    YAxisRendererPercents* axisY_;
    YGraphEditor* editor_ = nullptr;
    YEnvelopePresets* presets_;
};
