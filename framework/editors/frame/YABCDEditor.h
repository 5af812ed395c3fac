#pragma once

#include "base/xml/YXMLItem.h"
#include "gui/controls/YWindow.h"

#include <array>
#include <vector>

class YTavolinAudioEffectPlugin;

/// A square pad whose corners are the slots A (top left), B (top right), C (bottom left) and D (bottom right). Moving
/// the handle sets every parameter to the bilinear mix of the four slots' values, live. It ends with Ok when the user
/// keeps the result; the caller undoes it otherwise, from `GetBackup`.
class YABCDEditor final : public YWindow {
public:
    /// Reads the slots' values by loading each of them, and then the live settings again.
    YABCDEditor(YControl& owner, YTavolinAudioEffectPlugin& plugin);
    ~YABCDEditor() override;

    /// The live settings as they were when the window was made.
    const YXMLItem& GetBackup() const { return backup_; }

    /// 0..1 each, x to the right and y downwards.
    YPointF GetHandle() const { return handle_; }
    /// Clamps, and applies the mix.
    void MoveHandle(YPointF position);
    /// The mix of the four corners' values at the handle.
    double GetMorphedValue(int parameter) const;
    /// A drag of the handle is one edit of every parameter for the host.
    void BeginGestures();
    void EndGestures();

private:
    class Pad;

    void ApplyMorph();

    YTavolinAudioEffectPlugin& plugin_;
    YXMLItem backup_;
    /// For each parameter its values in A, B, C and D.
    std::vector<std::array<double, 4>> corners_;
    YPointF handle_{0.5, 0.5};
    bool inGesture_ = false;
    Pad* pad_;
};
