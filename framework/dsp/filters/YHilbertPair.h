#pragma once

#include "dsp/filters/BiquadChain.h"

#include <array>

/// Two chains of four all-pass sections whose outputs lie about a quarter period apart over the audio band.
/// One design serves any number of channels, each with its own State. Real-time safe.
class YHilbertPair {
public:
    /// The designs differ in how closely, and over which band, they keep the quarter period.
    enum class Character { Clean, Soft, Rough, Ugly };

    static constexpr int kSectionsPerChain = 4;

    struct State {
        std::array<YBiquadState, kSectionsPerChain> a{}, b{};

        void Reset() { *this = {}; }
    };

    struct Outputs {
        double a, b;
    };

    void Design(double sampleRate, Character character = Character::Clean);

    /// Either output may be the input.
    void Process(State& state, const float* input, float* outputA, float* outputB, int count) const {
        ProcessBiquadPair(chainA_, {state.a.data(), input, outputA}, chainB_, {state.b.data(), input, outputB}, count);
    }

    Outputs Process(State& state, double sample) const {
        Outputs outputs{sample, sample};
        for (int i = 0; i < kSectionsPerChain; ++i)
            outputs = {chainA_[i].Process(state.a[i], outputs.a), chainB_[i].Process(state.b[i], outputs.b)};
        return outputs;
    }

private:
    std::array<YAudioFilters::Filter, kSectionsPerChain> chainA_, chainB_;
};
