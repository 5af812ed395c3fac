/*
 * Keeps a wave table in step with its settings, along two paths. MarkChanged flags a change, and
 * UpdateIfChanged then either rebuilds under the lock at once or, under a realtime scope, copies
 * the settings into a job for the shared worker. The job's state says who may touch it: it leaves
 * Idle when UpdateInBackground queues it, and returns there when TakeBuiltTable has dealt with the
 * result. The two rebuild counts tell whether a table that comes back is still newer than the last
 * direct rebuild.
 */
#include "dsp/generator/YSignalGenerator.h"

#include "base/threads/YLock.h"
#include "base/threads/YRealtimeScope.h"
#include "base/xml/YStoreContext.h"
#include "dsp/generator/YWaveBuildWorker.h"
#include "dsp/generator/YWaveBuilder.h"
#include "presets/YPresetManager.h"

#include <algorithm>
#include <mutex>

YSignalGenerator::YSignalGenerator() : YSignalGenerator(std::make_shared<YWaveBuilder>()) {}

YSignalGenerator::YSignalGenerator(std::shared_ptr<YWaveBuilder> builder)
    : builder_(std::move(builder)), ownLock_(std::make_unique<YLock>()), lock_(ownLock_.get()),
      worker_(YWaveBuildWorker::Get()), job_(std::make_unique<YWaveBuildJob>()) {
    worker_->Add(*job_);
    Reset();
}

YSignalGenerator::~YSignalGenerator() {
    // Has to happen in the body: the worker holds a plain pointer to the job, and job_ is freed as
    // soon as the members go.
    worker_->Remove(*job_);
}

// Delegating first gives the copy its own builder, lock and registered job, so that the assignment
// has a lock to take.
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
    // A table that the worker is still building for the other one is rebuilt here.
    changed_ = other.changed_.load() || other.job_->state.load() != YWaveBuildJob::State::Idle;
    return *this;
}

void YSignalGenerator::SetLock(YLock* lock) {
    // Owners set the same lock again at every restart, while an editor may be reading it.
    if (YLock* const chosen = lock ? lock : ownLock_.get(); chosen != lock_)
        lock_ = chosen;
}

void YSignalGenerator::Reset() {
    const YMutexLocker locker(lock_);
    mode = Mode::Normal;
    envelopeDepth = steps.depth = customSampleDepth = smoothness = 0;
    steps.baseLowest = true;
    hasCustomSample = false;
    operations.Reset();
    harmonics.Reset();
    // A synthesis still waiting could otherwise replace the fresh harmonics and, with a pitched
    // sample, switch the mode back to Harmonics.
    harmonicsRequested_ = false;
    UpdateWaveform();
}

void YSignalGenerator::UpdateWaveform() {
    const YMutexLocker locker(lock_);
    // Serialize loads the shape without a range check, and the builder turns it into an index. The
    // harmonics do not use it.
    if (mode == Mode::Normal)
        shape = std::clamp<double>(shape, 0, kGeneratorShapeCount - 1);
    builder_->Build(*this, table_);
    speedRatio_ = scaleA / scaleB;
    // Outdates a job that is under way: handed over at count 4, it no longer matches a count of 5,
    // and TakeBuiltTable drops its table.
    ++rebuildCount_;
}

void YSignalGenerator::MarkChanged(bool synthesizeHarmonics) {
    // Written before changed_, which the update clears first, so whoever sees the change also sees
    // the request.
    harmonicsRequested_ = synthesizeHarmonics;
    changed_ = true;
}

bool YSignalGenerator::UpdateIfChanged() {
    using State = YWaveBuildJob::State;
    if (YRealtimeScope::IsActive())
        return UpdateInBackground();
    // The common case, decided without the lock: no change is marked and no job is out.
    if (!changed_ && job_->state.load(std::memory_order_acquire) == State::Idle)
        return false;
    const YMutexLocker locker(lock_);
    // Settings that the worker was given before the deadline went away are built here, unless it is done with them.
    const bool handedOver =
        job_->state.load(std::memory_order_acquire) != State::Idle && jobRebuildCount_ == rebuildCount_;
    // Cleared before the settings are read, so that a change marked during the rebuild is left for
    // the next call.
    if (!changed_.exchange(false)) {
        if (TakeBuiltTable())
            return true;
        // A job from before the last direct rebuild has nothing to add, as the table is already
        // newer.
        if (!handedOver)
            return false;
    }
    if (harmonicsRequested_.exchange(false))
        AnalyzeSamplePitch();
    UpdateWaveform();
    // Now older than the table, if the worker has finished it.
    TakeBuiltTable();
    return true;
}

bool YSignalGenerator::UpdateInBackground() {
    using State = YWaveBuildJob::State;
    const State state = job_->state.load(std::memory_order_acquire);
    // While the worker owns the job, its settings must not be written. changed_ stays set, so the
    // change is handed over in a later block.
    if (state == State::Queued || state == State::Building || (state == State::Idle && !changed_))
        return false;
    // The lock is the owner's, which the audio thread mostly holds already. Another holder means next block.
    const std::unique_lock locker(*lock_, std::try_to_lock);
    if (!locker.owns_lock())
        return false;
    // Comes before the handover, because it returns the job to Idle and only then may its settings
    // be overwritten.
    const bool taken = TakeBuiltTable();
    if (!changed_.exchange(false))
        return taken;
    if (harmonicsRequested_.exchange(false))
        AnalyzeSamplePitch();
    // The worker calls the builder directly, past the clamp in UpdateWaveform.
    if (mode == Mode::Normal)
        shape = std::clamp<double>(shape, 0, kGeneratorShapeCount - 1);
    job_->settings = static_cast<const YSignalGeneratorSettings&>(*this);
    // Kept aside until the table arrives, so that the speed and the table change together.
    jobSpeedRatio_ = scaleA / scaleB;
    jobRebuildCount_ = rebuildCount_;
    // Comes after the writes to the job: the release makes them visible to the worker's acquire
    // when it claims the job.
    job_->state.store(State::Queued, std::memory_order_release);
    worker_->Wake();
    return taken;
}

bool YSignalGenerator::TakeBuiltTable() {
    using State = YWaveBuildJob::State;
    if (job_->state.load(std::memory_order_acquire) != State::Ready)
        return false;
    const bool latest = jobRebuildCount_ == rebuildCount_;
    if (latest) {
        table_ = job_->table;
        speedRatio_ = jobSpeedRatio_;
    }
    // A dropped table frees the job too; otherwise the job could take no new settings.
    job_->state.store(State::Idle, std::memory_order_release);
    return latest;
}

void YSignalGenerator::AnalyzeWaveform(std::span<const float, YWaveTable::Size> cycle) {
    const YMutexLocker locker(lock_);
    TakeHarmonics(cycle);
    UpdateWaveform();
}

void YSignalGenerator::TakeHarmonics(std::span<const float, YWaveTable::Size> cycle) {
    builder_->Analyze(cycle, harmonics);
    mode = Mode::Harmonics;
}

void YSignalGenerator::AnalyzeSamplePitch() {
    const YMutexLocker locker(lock_);
    const bool analysed = sampleAnalysis.Analyze(harmonics.samplePosition);
    if (analysed)
        TakeHarmonics(sampleAnalysis.GetPeriod().GetChannel(0).first<YWaveTable::Size>());
    // The argument is what the sample leaves over: a sampleRatio of 0.3 gives 0.7, and without a
    // pitch it is 1. The sample's harmonics have to be in place by now.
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
