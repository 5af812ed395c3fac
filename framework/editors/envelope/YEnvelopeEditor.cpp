/*
 * Connects an envelope with its graph, its presets and the two windows that edit it. Both windows
 * build the same chain: a graph that gets the lock first and the envelope second, two percent axes
 * made from the envelope's ranges, a graph editor that shows them, and a preset store that works
 * through the graph. Edits go straight into the caller's envelope, and the windows pass the
 * graph's change event on as their own. The dialog also copies the envelope at construction, so
 * that a cancel can put it back. Preset pictures are drawn from a temporary envelope, which leaves
 * the edited one alone.
 */
#include "editors/envelope/YEnvelopeEditor.h"

#include "base/text/YNumberText.h"
#include "base/text/YTranslation.h"
#include "base/xml/YStoreContext.h"
#include "base/xml/YXMLItem.h"
#include "editors/graphs/YGraphEditor.h"
#include "editors/presets/YPresetBar.h"
#include "gui/controls/YDrawerUsingStyle.h"
#include "gui/controls/layouts/YLayoutSide.h"
#include "gui/graphics/YDrawerToYBitmap.h"
#include "gui/toolkit/buttons/YDialogFooter.h"
#include "presets/YPresetTree.h"

#include <cmath>

namespace {

constexpr int kPreviewSize = 48, kAxisStep = 20;
// The order is a rule: StorePreset and DrawPreview pair these keys by index with an array of minX,
// maxX, minY and maxY.
constexpr const char* kRangeKeys[] = {"minx", "maxx", "miny", "maxy"};

// Rounds to the nearest whole percent, halves upwards: 0.125 gives floor(12.5 + 0.5) = 13, and
// -0.125 gives floor(-12.0) = -12.
int Percent(double value) {
    return int(std::floor(value * 100 + 0.5));
}

/// Axes and a graph editor for a graph, in a control that the caller has made.
YGraphEditor& AddGraphEditor(YControl& owner, const char* id, YEnvelopeGraph& graph, YAxisRendererPercents& x,
                             YAxisRendererPercents& y) {
    auto& editor = owner.AddLayout<YLayoutHorizontal>().Create<YGraphEditor>(id);
    editor.SetControlType(YControlType::NoBackground);
    editor.minimumClientSize = {300, 200};
    editor.SetAxisRenderer(YGraphAxis::X, &x);
    editor.SetAxisRenderer(YGraphAxis::Y, &y);
    // Both callers set the graph's lock before they come here, so that the editor is given that
    // one.
    editor.SetDataLock(&graph.GetLock());
    editor.AddGraph(graph, true);
    return editor;
}

} // namespace

void DrawEnvelopePreview(const YEnvelope& envelope, YDrawer& drawer, YColorOp op) {
    const int width = drawer.GetWidth(), height = drawer.GetHeight();
    // With a width of 2, count would be 0 and values[0] below would have no element to read.
    if (width <= 2 || height < 3 || envelope.GetCount() == 0)
        return;
    const YColor color = drawer.GetColor(YStdColor::Shape);
    const int count = width - 2;
    std::vector<double> values(static_cast<size_t>(count));
    // The step is one count-th of the range, so the last sample stands one step short of maxX: a
    // width of 48 and a range of 0 to 1 give 46 samples, from 0 to 45/46.
    YEnvelopeComputer(envelope).Render(std::span(values), envelope.minX, (envelope.maxX - envelope.minX) / count);
    // Rows grow downwards, so the value's share is taken off the bottom row: with a height of 48,
    // minY lands on row 46 and the middle of the range on row 23. The range must not be empty, as
    // it is the divisor.
    const auto row = [&](double value) {
        return float((height - 2) - (value - envelope.minY) * (height - 2) / (envelope.maxY - envelope.minY));
    };
    drawer.MoveToF({1, row(values[0])});
    for (int index = 0; index < count; ++index)
        drawer.LineToF({float(index + 1), row(values[size_t(index)])}, color, op);
}

// The callbacks capture this, so the object must keep its address for as long as the manager may
// call them. The windows therefore make it on the heap.
YEnvelopePresets::YEnvelopePresets(YEnvelopeGraph& graph)
    : graph_(graph),
      manager_(u"yenvelope"_y, YPresetOwner::Of([this](YXMLItem& preset) { StorePreset(preset); },
                                                [this](const YXMLItem& preset) { LoadPreset(preset); })) {}

// A row shows the picture if DrawPreview returns one and is otherwise left to SetPresetCaption, so
// a preset with other ranges still gets a row. The callback holds the control by reference, so the
// control must outlive it.
void YEnvelopePresets::AddPresetBar(YControl& control) {
    CreatePresetBar(control, manager_, {.rows = [this, &control](const YXMLItem& preset, YContent& content) {
                        const YXMLItem data = YPresetTree::CopyPresetData(preset);
                        if (auto picture = DrawPreview(data, control)) {
                            content = YContent(YContent::FromImage(picture));
                            return true;
                        }
                        return SetPresetCaption(preset, content);
                    }});
}

// The ranges are written whatever the envelope's storeRanges says, because DrawPreview needs them
// to decide whether a picture fits.
void YEnvelopePresets::StorePreset(YXMLItem& preset) const {
    const YMutexLocker lock(graph_.GetLock());
    YEnvelope& envelope = graph_.GetEnvelope();
    const double ranges[] = {envelope.minX, envelope.maxX, envelope.minY, envelope.maxY};
    for (int index = 0; index < 4; ++index)
        preset.SetAttributeFloat(kRangeKeys[index], float(ranges[index]));
    YStoreContext context = YStoreContext::Storing(preset);
    envelope.Serialize(context);
}

void YEnvelopePresets::LoadPreset(const YXMLItem& preset) {
    {
        const YMutexLocker lock(graph_.GetLock());
        YEnvelope& envelope = graph_.GetEnvelope();
        // The flag is the envelope's own setting, so it is put back after the load. Both changes
        // happen under one lock, and nobody else who takes the lock sees the flag switched off.
        const bool storedRanges = envelope.storeRanges;
        envelope.storeRanges = false; // a preset's ranges are only for its picture
        YStoreContext context = YStoreContext::Loading(preset);
        envelope.Serialize(context);
        envelope.storeRanges = storedRanges;
    }
    graph_.PostChange();
}

std::shared_ptr<const YBitmap> YEnvelopePresets::DrawPreview(const YXMLItem& preset, const YControl& control) const {
    YEnvelope picture;
    {
        const YMutexLocker lock(graph_.GetLock());
        const YEnvelope& envelope = graph_.GetEnvelope();
        const double ranges[] = {envelope.minX, envelope.maxX, envelope.minY, envelope.maxY};
        for (int index = 0; index < 4; ++index) {
            // The stored ranges went through six digits, and so does the present one before they are compared.
            const double present = FormatFloat(float(ranges[index]), 6).ToDouble();
            // The tolerance is so small that ordinary values must be equal, hence the same
            // rounding on both sides: a range of 1/3 stored as 0.333333 would differ from the
            // unrounded one by about 3e-7 and lose its picture.
            if (std::abs(preset.GetAttributeDouble(kRangeKeys[index], present) - present) >= 1e-50)
                return nullptr;
        }
        picture.minX = envelope.minX, picture.maxX = envelope.maxX;
        picture.minY = envelope.minY, picture.maxY = envelope.maxY;
    }
    // The lock is no longer needed here: picture is local, and the ranges that scale the drawing
    // have been copied.
    YStoreContext context = YStoreContext::Loading(preset);
    picture.Serialize(context);

    const YStyle& style = control.GetStyle();
    auto bitmap = std::make_shared<YBitmap>(YSize{style.ScaleX(kPreviewSize), style.ScaleY(kPreviewSize)});
    const YColor frame = control.GetStyleColor(YStdColor::Blue);
    // The overlay drawing below blends with what the bitmap holds, so it starts from a known,
    // fully transparent content.
    bitmap->Fill(frame.WithAlpha(0));
    YDrawerUsingStyle<YDrawerToYBitmap> drawer(&control, style, *bitmap);
    drawer.Rectangle(bitmap->GetRect(), frame.WithOpacity(32), YColorOp::Overlay);
    DrawEnvelopePreview(picture, drawer, YColorOp::Overlay);
    return bitmap;
}

YEnvelopeEditorControl::YEnvelopeEditorControl(YControl* parent, const YString& id, YEnvelope* envelope,
                                               YSynchronizer* lock)
    : YPanel(parent, id), graph_(&KeepAlive(std::make_unique<YEnvelopeGraph>())),
      axisX_(&KeepAlive(std::make_unique<YAxisRendererPercents>(envelope ? Percent(envelope->minX) : 0,
                                                                envelope ? Percent(envelope->maxX) : 100, kAxisStep))),
      axisY_(&KeepAlive(std::make_unique<YAxisRendererPercents>(envelope ? Percent(envelope->minY) : 0,
                                                                envelope ? Percent(envelope->maxY) : 100, kAxisStep))),
      presets_(&KeepAlive(std::make_unique<YEnvelopePresets>(*graph_))) {
    // The lock goes in before the envelope, so that the graph guards the envelope with its owner's
    // lock from the first access.
    graph_->SetLock(lock);
    graph_->SetEnvelope(envelope);
    editor_ = &AddGraphEditor(*this, "Graph", *graph_, *axisX_, *axisY_);
    SetEnabled(envelope != nullptr);
    graph_->changeEvent.Add(this, [this] { FireChangeEvent(); });
    presets_->AddPresetBar(*this);
}

YEnvelopeEditorControl::~YEnvelopeEditorControl() = default;

YEnvelopeEditor::YEnvelopeEditor(YControl* owner, const YString& id, const YString& caption, YEnvelope& envelope,
                                 YSynchronizer* lock)
    : YWindow(owner, id, TranslateString(caption), false), envelope_(envelope),
      graph_(&KeepAlive(std::make_unique<YEnvelopeGraph>())),
      axisX_(&KeepAlive(
          std::make_unique<YAxisRendererPercents>(Percent(envelope.minX), Percent(envelope.maxX), kAxisStep))),
      axisY_(&KeepAlive(
          std::make_unique<YAxisRendererPercents>(Percent(envelope.minY), Percent(envelope.maxY), kAxisStep))),
      presets_(&KeepAlive(std::make_unique<YEnvelopePresets>(*graph_))) {
    graph_->SetLock(lock);
    {
        // The copy is made before the graph receives the envelope, so no edit from this window can
        // be part of it.
        const YMutexLocker locker(graph_->GetLock());
        saved_.Assign(envelope);
    }
    SetCaptionType(YCaptionType::Normal);
    SetCaptionButtons(YCaptionFlag::Help);
    graph_->SetEnvelope(&envelope);
    graph_->changeEvent.Add(this, [this] { FireChangeEvent(); });
    AddOkCancelButtons(*this);
    editor_ = &AddGraphEditor(*this, "graph", *graph_, *axisX_, *axisY_);
    presets_->AddPresetBar(*this);
}

YEnvelopeEditor::~YEnvelopeEditor() {
    // The window closes while this class's members still exist; they are destroyed as soon as this
    // body ends, before the base destructor runs.
    CloseWindow();
}

YModalValue YEnvelopeEditor::ShowModal(YControl* owner) {
    const YModalValue result = YWindow::ShowModal(owner);
    // Edits are already in the envelope by now, so OK needs no work and only the other results do.
    if (result != YModalValue::Ok)
        Restore();
    return result;
}

// The order counts: the old content returns first, under the lock, then the drag ends, and only
// then do listeners hear of it, so that they read the restored values.
void YEnvelopeEditor::Restore() {
    {
        const YMutexLocker lock(graph_->GetLock());
        envelope_.Assign(saved_);
    }
    graph_->SetEnvelope(&envelope_); // ends a drag that the cancel cut short
    // At once: the dialog goes, with its graph's events, before posted ones would arrive.
    graph_->CallChange();
    FireChangeEventNow();
    // CallChange tells the listeners but repaints nothing, so the editor is asked for that here.
    editor_->Invalidate();
}
