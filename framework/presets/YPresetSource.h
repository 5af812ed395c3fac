#pragma once

/// What the plug-in model asks of a preset manager. All of it may read files.
class YPresetSource {
public:
    /// Loads the preset `step` places from the current one.
    virtual bool LoadRelativePreset(int step) = 0;
    /// Loads a random mix of presets. Answers a measure of the variety it had, or 0 when nothing was loaded.
    virtual int RandomizeWithPresets() = 0;
    /// Which preset is current; -1 for none. Part of the stored state.
    virtual int GetCurrentPresetIndex() const = 0;
    virtual void SetCurrentPresetIndex(int index) = 0;

protected:
    ~YPresetSource() = default;
};
