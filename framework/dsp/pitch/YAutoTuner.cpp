/*
 * Pulls a note towards the nearest allowed one, with notes as fractional semitones. Process
 * smooths the distance to the target and takes away a growing share of it, starting afresh
 * whenever the target changes. Update derives the rates for this from speed, depth and the sample
 * rate.
 */
#include "dsp/pitch/YAutoTuner.h"

#include <algorithm>
#include <cmath>
#include <limits>

double YAutoTuner::FrequencyToNote(double frequency) {
    return frequency > 0 ? 12 * std::log2(frequency / ReferenceFrequency) + 60
                         : -std::numeric_limits<double>::infinity();
}

double YAutoTuner::NoteToFrequency(double note) {
    return ReferenceFrequency * std::exp2((note - 60) / 12);
}

void YAutoTuner::Update() {
    // At speed 1 the weight is full after one sample, at speed 0 after a little over a second.
    rise_ = 1 / (std::pow(1 - speed, 4) * sampleRate + 1);
    smoothing_ = std::pow(1 - depth, 4) * sampleRate;
}

void YAutoTuner::Reset() {
    targetNote_ = NoNote;
    inputNote_ = outputNote_ = NoNote;
    weight_ = offset_ = 0;
}

int YAutoTuner::FindNote(double note) const {
    // Written as a negation so that NaN is refused too; the upper bound keeps the cast to int in
    // range.
    if (!(note >= -0.5 && note < 1e6))
        return NoNote;

    int candidate = static_cast<int>(std::floor(note + 0.5));
    // The search widens on alternate sides, the nearer one first: 60.3 tries 60, 61, 59, 62, 58.
    int direction = candidate < note ? 1 : -1;
    for (int distance = 1; distance <= 12; ++distance) {
        // The search can step down to -6, and adding 12 keeps the index from going negative.
        if (allowedNotes[(candidate + 12) % 12])
            return std::max(candidate, NoNote);
        candidate += distance * direction;
        direction = -direction;
    }
    return NoNote;
}

double YAutoTuner::Process(double note, int sampleCount) {
    const int target = FindNote(note);
    if (target != targetNote_)
        weight_ = offset_ = 0;
    targetNote_ = target;
    inputNote_ = outputNote_ = note;
    if (target == NoNote)
        return outputNote_;

    const double keep = smoothing_ > 1e-50 ? std::exp(-sampleCount / smoothing_) : 0;
    offset_ = keep * offset_ + (1 - keep) * (note - target);
    // Uses the weight from before this call, so the first call after a change of target returns
    // the note unchanged.
    outputNote_ = note - weight_ * offset_;
    weight_ = std::min(weight_ + sampleCount * rise_, 1.0);
    return outputNote_;
}

double YAutoTuner::ProcessFrequency(double frequency, int sampleCount) {
    return Process(FrequencyToNote(frequency), sampleCount);
}
