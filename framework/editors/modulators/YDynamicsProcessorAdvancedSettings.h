#pragma once

#include "dsp/dynamics/YDynamicsProcessorFollower.h"
#include "gui/controls/YWindow.h"

#include <memory>

class YDynamicsProcessorSideChain;
class YEnvelopeGraph;
class YGraphEditor;
class YLock;

/// The "Advanced settings" of a level detector: how it measures the level (true RMS, a loudness prefilter, spectral
/// smoothing) and the shapes of its attack and release, with the two drawn shapes of the custom modes. It edits the
/// detector's settings in place, under the lock that the audio thread takes for them, and fires `changeEvent` after
/// every change, so that its owner applies them to the detector.
class YDynamicsProcessorAdvancedSettings final : public YWindow {
public:
    using Mode = YDynamicsProcessorFollower::Mode;

    /// The objects and the lock must outlive the window.
    YDynamicsProcessorAdvancedSettings(YControl* owner, YDynamicsProcessorFollower::YAttackReleaseProcessor& detector,
                                       YDynamicsProcessorFollower::Settings& settings,
                                       YDynamicsProcessorSideChain& sideChain, YLock& lock, const YString& caption,
                                       const YString& id);
    ~YDynamicsProcessorAdvancedSettings() override;

    /// The drawn shapes can be edited only in the custom modes.
    void UpdateCustomShapeEditors();
    YGraphEditor& GetAttackShapeEditor() const { return *attackEditor_; }
    YGraphEditor& GetReleaseShapeEditor() const { return *releaseEditor_; }

private:
    /// Copies the controls into the detector's settings under the lock, and tells the owner.
    void Write();
    YGraphEditor& AddShapeEditor(YControl& parent, const YString& id, const YString& caption, YEnvelopeGraph& graph,
                                 YEnvelope& shape);

    YDynamicsProcessorFollower::Settings& settings_;
    YDynamicsProcessorSideChain& sideChain_;
    YLock& lock_;
    bool trueRMS_, prefiltering_, spectralSmoothing_;
    int attackMode_, releaseMode_;
    std::unique_ptr<YEnvelopeGraph> attackGraph_, releaseGraph_;
    YGraphEditor* attackEditor_ = nullptr;
    YGraphEditor* releaseEditor_ = nullptr;
};
