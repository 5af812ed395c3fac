#include "dsp/generator/YSignalGenerator.h"

#include "base/threads/YLock.h"
#include "base/xml/YStoreContext.h"
#include "dsp/generator/YWaveBuilder.h"
#include "presets/YPresetManager.h"

#include <algorithm>

YSignalGenerator::YSignalGenerator() : YSignalGenerator(std::make_shared<YWaveBuilder>()) {}

YSignalGenerator::YSignalGenerator(std::shared_ptr<YWaveBuilder> builder)
    : builder_(std::move(builder)), ownLock_(std::make_unique<YLock>()), lock_(ownLock_.get()) {
    Reset();
}

YSignalGenerator::~YSignalGenerator() = default;

YSignalGenerator::YSignalGenerator(const YSignalGenerator& other) : YSignalGenerator() {
    *this = other;
}

YSignalGenerator& YSignalGenerator::operator=(const YSignalGenerator& other) {
    const YMutexLocker locker(lock_);
    YSignalGeneratorSettings::operator=(other);
    sampleAnalysis = other.sampleAnalysis;
    table_ = other.table_;
    speedRatio_ = other.speedRatio_;
    harmonicsRequested_ = other.harmonicsRequested_.load();
    changed_ = other.changed_.load();
    return *this;
}

void YSignalGenerator::SetLock(YLock* lock) {
    lock_ = lock ? lock : ownLock_.get();
}

void YSignalGenerator::Reset() {
    const YMutexLocker locker(lock_);
    mode = Mode::Normal;
    envelopeDepth = steps.depth = customSampleDepth = smoothness = 0;
    steps.baseLowest = true;
    hasCustomSample = false;
    operations.Reset();
    harmonics.Reset();
    harmonicsRequested_ = false;
    UpdateWaveform();
}

void YSignalGenerator::UpdateWaveform() {
    const YMutexLocker locker(lock_);
    if (mode == Mode::Normal)
        shape = std::clamp<double>(shape, 0, kGeneratorShapeCount - 1);
    builder_->Build(*this, table_);
    speedRatio_ = scaleA / scaleB;
}

void YSignalGenerator::MarkChanged(bool synthesizeHarmonics) {
    harmonicsRequested_ = synthesizeHarmonics;
    changed_ = true;
}

bool YSignalGenerator::UpdateIfChanged() {
    if (!changed_ || !changed_.exchange(false))
        return false;
    if (harmonicsRequested_.exchange(false))
        AnalyzeSamplePitch();
    UpdateWaveform();
    return true;
}

void YSignalGenerator::AnalyzeWaveform(std::span<const float, YWaveTable::Size> cycle) {
    const YMutexLocker locker(lock_);
    builder_->Analyze(cycle, harmonics);
    mode = Mode::Harmonics;
    UpdateWaveform();
}

void YSignalGenerator::AnalyzeSamplePitch() {
    const YMutexLocker locker(lock_);
    const bool analysed = sampleAnalysis.Analyze(harmonics.samplePosition);
    if (analysed)
        AnalyzeWaveform(sampleAnalysis.GetPeriod().GetChannel(0).first<YWaveTable::Size>());
    harmonics.Synthesize(analysed ? 1 - harmonics.sampleRatio : 1);
}

bool YSignalGenerator::Store(YXMLItem& item) {
    YStoreContext context = YStoreContext::Storing(item);
    SerializeAll(context);
    return true;
}

void YSignalGenerator::Load(const YXMLItem& item) {
    const YMutexLocker locker(lock_);
    YStoreContext context = YStoreContext::Loading(item);
    SerializeAll(context);
    // A synthesis that was still waiting would overwrite the loaded harmonics.
    harmonicsRequested_ = false;
    UpdateWaveform();
}

void YSignalGenerator::StoreChild(const YStoreContext& parent, const YString& name) {
    const YStoreContext child = parent.ChildOrEmpty(name);
    if (parent.IsStoring())
        Store(child.GetItem());
    else
        Load(child.GetItem());
}

void YSignalGenerator::SerializeAll(YStoreContext& context) {
    Serialize(context);
    context.Store("CurrentPresetIndex", currentPresetIndex);
}

std::unique_ptr<YPresetManager> YSignalGenerator::CreatePresetManager() {
    return std::make_unique<YPresetManager>(u"YSignalGenerator"_y,
                                            YPresetOwner::Of([this](YXMLItem& preset) { Store(preset); },
                                                             [this](const YXMLItem& preset) { Load(preset); }));
}
