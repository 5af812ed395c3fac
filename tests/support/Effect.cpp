/*
 * Wraps a hosted plug-in so that changes to it end in a restart and its gain can be measured. Set
 * and SetState call Prepare with the present setup, and Configure gets its restart by going
 * through SetState.
 */
#include "tests/support/Effect.h"

#include <stdexcept>

namespace YTest {

Effect::Effect(const std::string& name, YHostSetup setup, YHostInterface kind)
    : plugin_(YHostedPlugin::Load(PluginPath(name, kind), kind, setup)) {}

Effect& Effect::Set(int index, double position) {
    plugin_->SetParameter(index, position);
    plugin_->Prepare(plugin_->GetSetup());
    return *this;
}

std::string Effect::GetText(const std::string& parameter) const {
    return plugin_->GetParameterText(plugin_->FindParameter(parameter));
}

YXMLItem Effect::GetState() const {
    YXMLItem state;
    state.LoadAutoDetect(plugin_->SaveState());
    return state;
}

Effect& Effect::SetState(const YXMLItem& state) {
    if (!plugin_->LoadState(state.SaveToBuffer()))
        throw std::runtime_error(plugin_->GetName() + " refused the state");
    plugin_->Prepare(plugin_->GetSetup());
    return *this;
}

Effect& Effect::Configure(std::initializer_list<std::pair<const char*, double>> attributes) {
    YXMLItem state = GetState();
    for (const auto& [name, value] : attributes)
        state.SetAttributeDouble(name, value);
    return SetState(state);
}

double Effect::MeasureGain(double frequency, double amplitude) {
    const double rate = plugin_->GetSetup().sampleRate;
    // One second is rendered and the first half dropped, so that the response can settle. At 48000
    // samples a second and 1000 Hz, the 24000 samples left hold 500 whole periods.
    const Signal output = Render(Sine(frequency, amplitude, int(rate), rate))[0];
    return Decibels(std::abs(Component(Tail(output, output.size() / 2), frequency, rate)) / amplitude);
}

} // namespace YTest
