#pragma once

#include <array>

/// Pulls a pitch towards the nearest note of a scale, once for each block. Pitches are fractional note numbers.
/// Real-time safe.
class YAutoTuner {
public:
    static constexpr int NoNote = -1;
    /// Of note 60, in Hz: 440 * 2^(1/4).
    static constexpr double ReferenceFrequency = 523.2511306011972;

    static double FrequencyToNote(double frequency);
    static double NoteToFrequency(double note);

    // Update must follow a change of these three.
    double speed = 0.5; ///< How soon the correction sets in on a new note, 0..1.
    double depth = 0.5; ///< At 0 only slow drift is removed, at 1 vibrato too.
    double sampleRate = 0;
    /// The scale, from C.
    std::array<bool, 12> allowedNotes{true, true, true, true, true, true, true, true, true, true, true, true};

    void Update();
    /// Forgets the pitch heard so far, as at the start.
    void Reset();

    /// The nearest note of the scale, or NoNote.
    int FindNote(double note) const;
    /// Corrects the pitch that held for a number of samples, and returns the result.
    double Process(double note, int sampleCount);
    /// The same for a pitch in Hz, where 0 means that there is none. Returns a note number.
    double ProcessFrequency(double frequency, int sampleCount);

    double GetInputNote() const { return inputNote_; }
    double GetOutputNote() const { return outputNote_; }
    /// The note of the scale that the pitch is pulled to, or NoNote.
    int GetTargetNote() const { return targetNote_; }
    /// The corrected pitch in Hz.
    double GetFrequency() const { return NoteToFrequency(outputNote_); }

private:
    int targetNote_ = NoNote;
    double inputNote_ = NoNote, outputNote_ = NoNote;
    double weight_ = 0, rise_ = 1;      ///< How far the correction has set in, and its growth per sample.
    double offset_ = 0, smoothing_ = 0; ///< The smoothed deviation, and its time constant in samples.
};
