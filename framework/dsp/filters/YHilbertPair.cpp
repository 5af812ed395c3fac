/*
 * Holds the all-pass frequencies and Qs of four characters and turns them into the two chains of a
 * YHilbertPair. Design replaces coefficients only and does not touch any State.
 */
#include "dsp/filters/YHilbertPair.h"

namespace {

// The frequency is in Hz and does not depend on the sample rate; Design places it anew for each
// rate.
struct AllPass {
    double frequency, q;
};

struct Chains {
    AllPass a[YHilbertPair::kSectionsPerChain], b[YHilbertPair::kSectionsPerChain];
};

/// In the order of YHilbertPair::Character.
constexpr std::array<Chains, 4> kCharacters = {{
    {{{11629.519168, 0.089854}, {13678.52373, 0.282245}, {10391.091572, 0.365443}, {72.411621, 0.289566}},
     {{14284.124297, 0.186869}, {16529.744963, 0.106929}, {15265.468762, 0.432385}, {222.787805, 0.342432}}},
    {{{3653.41648, 0.581283}, {14245.116716, 0.410442}, {90.659485, 0.26767}, {3269.131597, 0.781633}},
     {{5442.672761, 0.558864}, {18588.652068, 0.356319}, {313.151032, 0.308785}, {3217.662235, 0.936966}}},
    {{{3586.494248, 0.576997}, {13956.144219, 0.407778}, {88.003961, 0.278659}, {3450.337761, 0.764502}},
     {{5114.922844, 0.549216}, {18717.670741, 0.344937}, {296.397423, 0.332946}, {3492.548474, 0.966604}}},
    {{{3841.563842, 0.573919}, {13864.172427, 0.427956}, {202.512405, 0.237361}, {3045.122682, 0.791918}},
     {{4423.872157, 0.555974}, {18558.467804, 0.348683}, {592.129864, 0.440726}, {3797.800371, 0.986079}}},
}};

} // namespace

void YHilbertPair::Design(double sampleRate, Character character) {
    // A value outside the table makes at() throw before any section has changed.
    const Chains& chains = kCharacters.at(static_cast<std::size_t>(character));
    for (int i = 0; i < kSectionsPerChain; ++i) {
        // The gain of 0 is a filler, as an all-pass ignores it. Frequencies too high for the rate
        // are limited by Filter::Setup: 18588 Hz at 32000 ends up at 0.4999 of the rate.
        chainA_[i].Setup(YAudioFilters::FilterType::AllPass, 0, chains.a[i].frequency, sampleRate, chains.a[i].q);
        chainB_[i].Setup(YAudioFilters::FilterType::AllPass, 0, chains.b[i].frequency, sampleRate, chains.b[i].q);
    }
}
