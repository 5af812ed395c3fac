/*
 * Gives the utility's parameters their indices and access to the table they point into; the effect
 * inherits both.
 */
#pragma once

#include "plugin/parameters/YParameterSpec.h"

/// The utility's parameter table, and the indices of its rows.
struct YUtilityParameters {
    // Unnumbered, so inserting one shifts those after it: insert the table row at the same place.
    enum {
        kBasic,
        kVolume,
        kGain,
        kPanorama,
        kPanoramaLeft,
        kPanoramaRight,
        kInvertLeft,
        kInvertRight,
        kSwap,
        kDCBlocker,
        kDCQuality,
        kDCAttenuation,
        kDelay,
        kDelaySamples,
        kDelayTime,
        kRMS,
        kRMSLength,
        kRMSHold,
        kEnvelope,
        kAttack,
        kRelease,
        kMath,
        kAdd,
        kExp,
        kLog,
        kBase,
        kExpression,
        kExpressionText,
        kParam1,
        kParam2,
        kCoder,
        kCoderMode,
    };

    static std::span<const YParameterSpec> GetTable();
};
