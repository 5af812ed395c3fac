#pragma once

/// Added to signals and coefficients so that decaying values never reach the slow denormal range (-300 dB).
inline constexpr float kDenormalGuard = 1e-15f;
