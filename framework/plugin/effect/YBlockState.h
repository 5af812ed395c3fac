#pragma once

#include <array>
#include <atomic>

/// The most channels that an effect is given. Side-chain channels follow at this offset among the inputs.
inline constexpr int kMaxChannels = 8;

/// What the plug-in and its effect share while processing. What is not atomic is guarded by the effect's lock.
struct YBlockState {
    /// 7.10.0, a byte each.
    static constexpr int kCurrentVersion = 0x070A00;

    /// Modulated delay lines read by sinc interpolation. A change is followed by `InitProcessing`.
    std::atomic<bool> sincInterpolation = false;
    /// An editor is open, so displays are worth feeding.
    std::atomic<bool> displaysActive = false;
    /// Jumps of an oscillator's shape are smoothed.
    bool removeClicks = true;
    /// The channels are mid and side instead of left and right.
    std::atomic<bool> midSide = false;
    /// The version of the settings last loaded.
    int version = kCurrentVersion;
    /// By channel, the gain that a dynamics effect applied in this block, for the meter; 1 is no reduction.
    std::array<double, kMaxChannels> gainReduction{1, 1, 1, 1, 1, 1, 1, 1};
};
