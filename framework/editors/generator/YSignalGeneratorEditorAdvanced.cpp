/*
 * Builds a window over value members that mirror the generator's wave operations. The constructor
 * copies the generator into those members and gives each a tracker, whose change handler copies
 * the whole set back before it posts an event. The two curves take another path: their editors
 * work directly on the generator's envelopes with its lock, and only their on/off switches go
 * through the members. Apart from loading a sample, nothing here rebuilds the wave table; the
 * posted events tell listeners that the settings changed.
 */
#include "editors/generator/YSignalGeneratorEditorAdvanced.h"

#include "base/YException.h"
#include "base/text/YTranslation.h"
#include "dsp/audiofiles/YAudioData.h"
#include "dsp/generator/YSignalGenerator.h"
#include "editors/envelope/YEnvelopeEditor.h"
#include "editors/generator/YSignalGeneratorEditor.h"
#include "editors/generator/YSignalGeneratorEditorHarmonicsGenerator.h"
#include "gui/controls/YPanel.h"
#include "gui/controls/content/YStatic.h"
#include "gui/controls/layouts/YLayoutGrid.h"
#include "gui/controls/layouts/YLayoutSide.h"
#include "gui/dialogs/files/YFileDialog.h"
#include "gui/dialogs/messages/YMessageDialog.h"
#include "gui/toolkit/buttons/YDialogFooter.h"
#include "gui/toolkit/values/YTracker.h"

YSignalGeneratorEditorAdvanced::YSignalGeneratorEditorAdvanced(YSignalGenerator& generator,
                                                               YSignalGeneratorEditor& editor)
    : YWindow(&editor, "AdvancedShapeEditor", TranslateString("Advanced settings"), false), generator_(generator) {
    SetCaptionType(YCaptionType::Normal);
    minimumClientSize.width = 300;
    // Index 0 belongs to harmonic 2 and index 6 to harmonic 8. Levels are signed, while phases run
    // from 0 to 1. The objects must exist before ReadGenerator sets them and before the grid below
    // hands their addresses to trackers.
    for (size_t index = 0; index < harmonicLevels_.size(); ++index) {
        harmonicLevels_[index] = std::make_unique<YValuePercents>(0.0, -1, 1);
        harmonicPhases_[index] = std::make_unique<YValueDegreesFrom01>(0.0, 0, 1);
    }
    // Runs before any tracker exists, so filling the values cannot set off a handler that would
    // write them back.
    ReadGenerator();
    AddOkCancelButtons(*this);

    auto& container = AddLayout<YLayoutTop>().Create<YContainer>("Container");
    const auto panel = [&](const char* id, const char* caption, const char* help) -> YPanel& {
        auto& made = container.AddLayout<YLayoutTop>().Create<YPanel>(id);
        made.SetCaption(TranslateString(caption), YCaptionType::Normal);
        made.SetHelp(TranslateString(help));
        return made;
    };
    const auto tracker = [&](YPanel& owner, const char* id, const char* label, YValue& value) -> YTracker& {
        auto& made = owner.Create<YTracker>(id, &value);
        owner.AddLabeledControl(TranslateString(label), made);
        return made;
    };

    customSamplePanel_ = &panel("CustomSample", "Custom sample",
                                "<name>Custom sample panel</name> contains paramters of the custom sample you can load "
                                "and mix with the other sources.");
    // The depth belongs to the generator itself and not to its operations, so this handler posts
    // only the change event and leaves out operationsEvent.
    tracker(*customSamplePanel_, "Depth", "Depth", depth_).changeEvent.Add(this, [this] {
        WriteGenerator();
        FireChangeEvent();
    });
    auto& load =
        customSamplePanel_->AddOwnedObject(std::make_unique<YCaptionButton>("Load", TranslateString("Load sample")));
    load.help = TranslateString("<name>Load sample</name> reads an audio file and mixes one period of it into the "
                                "signal.");
    load.itemEvent.Add(this, [this] { LoadCustomSample(); });
    {
        // The lock covers just the read of the flag; building the controls goes on without it.
        const YMutexLocker lock(generator_.GetLock());
        customSamplePanel_->childrenEnabled = generator_.hasCustomSample;
    }

    auto& shape = panel("Shape", "Shape", "<name>Shape panel</name> contains paramters modifying shape of the signal.");
    // The handler writes the generator first, so that whoever receives either event already finds
    // the new numbers there.
    const auto operation = [&](const char* id, const char* label, YValue& value) {
        tracker(shape, id, label, value).changeEvent.Add(this, [this, &editor] {
            WriteGenerator();
            FireChangeEvent();
            editor.operationsEvent.Post({&editor});
        });
    };
    operation("Phase", "Phase", phase_);
    operation("Skew", "Skew", skew_);
    operation("FullSkew", "Full skew", fullSkew_);
    operation("Halve", "Halve", halve_);

    auto& harmonics = panel("Harmonics", "Harmonics",
                            "<name>Harmonics panel</name> lets you add separate harmonics of the original signal.");
    auto& grid = harmonics.AddLayout<YLayoutGrid>(3);
    for (int n = 2; n <= 8; ++n) {
        const size_t index = size_t(n - 2);
        grid.Create<YStatic>(YString(), YString::FromInteger(n)).layoutRatio = {0, 0};
        for (const bool isPhase : {false, true}) {
            // The cast gives both branches the common type YValue&, which the conditional needs
            // because levels and phases are different classes.
            YValue& value = isPhase ? static_cast<YValue&>(*harmonicPhases_[index]) : *harmonicLevels_[index];
            auto& made = grid.Create<YTracker>((isPhase ? "phase" : "") + YString::FromInteger(n), &value);
            // Harmonic 5 gets tag 6 for its level and 7 for its phase; over the seven rows the
            // tags run from 0 to 13 without gaps.
            const int tag = 2 * (n - 2) + (isPhase ? 1 : 0);
            made.SetTag(0, tag);
            made.changeEvent.Add(this, [this, tag] {
                WriteGenerator();
                itemEvent.Post({this, tag});
            });
        }
    }

    auto& curves = AddLayout<YLayoutHorizontal>();
    // The envelope and the lock are handed to the curve editor, so the curve's points never pass
    // through ReadGenerator or WriteGenerator. Only the flag given as `enabled`, a member of this
    // window, does.
    const auto curve = [&](const char* id, const char* caption, const char* help, YEnvelope& envelope,
                           bool& enabled) -> YEnvelopeEditorControl& {
        auto& made = curves.Create<YEnvelopeEditorControl>(id, &envelope, &generator_.GetLock());
        made.SetCaption(TranslateString(caption), YCaptionType::Normal);
        made.SetHelp(TranslateString(help));
        // No WriteGenerator is needed here, since the edited envelope is the generator's own.
        made.changeEvent.Add(this, [this] { FireChangeEvent(); });
        auto& button =
            made.InsertOwnedObject(0, std::make_unique<YCaptionButton>("Enabled", YStdIcon::Enable, true, &enabled));
        button.help = TranslateString("<name><img icon=enable> button</name> switches the transformation on.");
        // The button was given the flag's address, so the handler relies on the flag holding the
        // new state by now: it copies it to the generator, then enables or disables the curve to
        // match.
        button.itemEvent.Add(this, [this] {
            WriteGenerator();
            UpdateTransformControls();
            FireChangeEvent();
        });
        return made;
    };
    transformEditor_ =
        &curve("Transform", "Shape transformation",
               "<name>Shape transformation graph</name> lets you perform arbitrary modification on the graph shape. "
               "The y axis is the position in the source signal for each position of the target signal.",
               generator_.operations.transform, transformEnable_);
    amplitudeTransformEditor_ =
        &curve("AmplitudeTransform", "Amplitude transformation",
               "<name>Amplitude transformation graph</name> lets you perform arbitrary modification on the graph "
               "amplitude. The x axis is the input value and the y axis the resulting value.",
               generator_.operations.amplitudeTransform, amplitudeTransformEnable_);
    UpdateTransformControls();
}

YSignalGeneratorEditorAdvanced::~YSignalGeneratorEditorAdvanced() {
    // Closes the window while the members are still alive; the base class destructor runs only
    // after they are gone.
    CloseWindow();
}

// Takes all settings in one hold of the lock, so they belong to the same state of the generator.
// Index by index, the harmonic arrays of the operations match the value arrays here.
void YSignalGeneratorEditorAdvanced::ReadGenerator() {
    const YMutexLocker lock(generator_.GetLock());
    const YWaveOperations& operations = generator_.operations;
    depth_.Set(generator_.customSampleDepth);
    phase_.Set(operations.phase);
    skew_.Set(operations.skew);
    fullSkew_.Set(operations.fullSkew);
    halve_.Set(operations.halve);
    for (size_t index = 0; index < harmonicLevels_.size(); ++index) {
        harmonicLevels_[index]->Set(operations.harmonicLevels[index]);
        harmonicPhases_[index]->Set(operations.harmonicPhases[index]);
    }
    transformEnable_ = operations.transformEnable;
    amplitudeTransformEnable_ = operations.amplitudeTransformEnable;
}

// Writes every setting, not just the one that was touched, so the members must all be valid before
// the call; that is why the constructor reads the generator first. It neither rebuilds the wave
// nor posts anything, and it releases the lock on return, before its callers post their events.
void YSignalGeneratorEditorAdvanced::WriteGenerator() {
    const YMutexLocker lock(generator_.GetLock());
    YWaveOperations& operations = generator_.operations;
    generator_.customSampleDepth = depth_.Get();
    operations.phase = phase_.Get();
    operations.skew = skew_.Get();
    operations.fullSkew = fullSkew_.Get();
    operations.halve = halve_.Get();
    for (size_t index = 0; index < harmonicLevels_.size(); ++index) {
        operations.harmonicLevels[index] = harmonicLevels_[index]->Get();
        operations.harmonicPhases[index] = harmonicPhases_[index]->Get();
    }
    operations.transformEnable = transformEnable_;
    operations.amplitudeTransformEnable = amplitudeTransformEnable_;
}

// The layouts are updated after both flags are set. The constructor calls this once for the
// initial state, and the switches call it after each click.
void YSignalGeneratorEditorAdvanced::UpdateTransformControls() {
    transformEditor_->childrenEnabled = transformEnable_;
    amplitudeTransformEditor_->childrenEnabled = amplitudeTransformEnable_;
    transformEditor_->UpdateLayout();
    amplitudeTransformEditor_->UpdateLayout();
}

void YSignalGeneratorEditorAdvanced::SetCustomSample(const YAudioData& sample) {
    {
        // One hold of the lock covers both the new sample and the rebuilt wave, so no other holder
        // sees one without the other. If the sample is refused with an exception, the lock is
        // released and the lines below, which enable the panel and post the change, are skipped.
        const YMutexLocker lock(generator_.GetLock());
        generator_.SetCustomSample(sample);
        generator_.UpdateWaveform();
    }
    // The panel starts disabled when the generator has no sample, and the first successful load
    // enables it.
    customSamplePanel_->childrenEnabled = true;
    UpdateLayout();
    FireChangeEvent();
}

void YSignalGeneratorEditorAdvanced::LoadCustomSample() {
    YFileDialog dialog(this, "AudioFileAnalysis", YFileDialog::Mode::Open, TranslateString("Load custom sample"),
                       {YSignalGeneratorEditorHarmonicsGenerator::MakeAudioFileFilter()});
    // Leaving the dialog without OK keeps the current sample and posts nothing.
    if (dialog.ShowModal(this) != YModalValue::Ok)
        return;
    // Covers both reading the file and handing over the sample, so a YException from either ends
    // in a message box and does not leave the button's handler.
    try {
        YAudioData sample;
        sample.LoadFile(dialog.GetFilePath());
        SetCustomSample(sample);
    } catch (const YException& error) {
        ShowErrorMessage(error.GetText(), this);
    }
}
