#pragma once

#include "base/xml/YXMLItem.h"
#include "tests/support/PluginFiles.h"
#include "tests/support/Signals.h"

namespace YTest {

/// A built plug-in in the test host, with the short cuts that tests of its sound need. `->` reaches the host.
class Effect {
public:
    explicit Effect(const std::string& name, YHostSetup setup = {}, YHostInterface kind = YHostInterface::VST2);

    YHostedPlugin* operator->() const { return plugin_.get(); }
    YHostedPlugin& operator*() const { return *plugin_; }

    /// Moves a parameter to a position and restarts the plug-in, so that nothing glides or rings on from before.
    /// `->SetParameter` does not restart.
    Effect& Set(int index, double position);
    Effect& Set(const std::string& parameter, double position) {
        return Set(plugin_->FindParameter(parameter), position);
    }
    std::string GetText(const std::string& parameter) const;

    YXMLItem GetState() const;
    /// Both restart the plug-in too. The second loads the present state with these attributes of its root changed.
    Effect& SetState(const YXMLItem& state);
    Effect& Configure(std::initializer_list<std::pair<const char*, double>> attributes);

    YChannels Render(const YChannels& sound) { return plugin_->Render(sound); }
    /// The same signal on every channel.
    YChannels Render(const Signal& signal) { return plugin_->Render(YChannels(1, signal)); }
    /// The steady gain of the first channel for a sine, in decibels.
    double MeasureGain(double frequency, double amplitude = 0.1);

private:
    std::unique_ptr<YHostedPlugin> plugin_;
};

} // namespace YTest
