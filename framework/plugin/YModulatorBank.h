#pragma once

#include "base/YObject.h"

class YStoreContext;
struct YTransport;

/// What the adapter asks of a product's modulators, always under its state lock. The bank's constructor adds its host
/// parameters and joins the MIDI chain.
class YModulatorBank : public YObject {
public:
    virtual void InitProcessing(double sampleRate) = 0;
    /// Once for each host block. Answers whether a modulator runs, which shortens the sub-blocks.
    virtual bool BeginBlock() = 0;
    /// Before the effect's sub-block, for which it sets the targets. The side chain is at `inputs + kMaxChannels`, and
    /// is silent where there is none.
    virtual void Process(const YTransport& transport, const float* const* inputs, int count, int channelCount) = 0;
    /// Comes after the effect's keys.
    virtual void Store(YStoreContext& context) = 0;
    /// After a full randomisation of the parameters.
    virtual void GenerateRandomSettings() = 0;
    /// The user has moved a parameter.
    virtual void Learn(int parameterIndex, double position) = 0;
    /// The parameters have been renumbered.
    virtual void ResolveLinks() = 0;
};
