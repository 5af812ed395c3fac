/*
 * Connects a host object to the effect behind one exported function, and relays the effect's
 * messages to `onMessage`. Creation sends Connect, GetDescription and Opened in that order, and
 * the caller gets the host only once all three have gone through.
 */
#include "plugin/effect/YPluginHost.h"

YAudioEffectPluginHost::~YAudioEffectPluginHost() {
    // Cleared first, so that a message sent while the effect is being destroyed finds no handler.
    onMessage = nullptr;
    if (effect_)
        Send(YEffectCommand::Destroy);
}

YAudioEffectPlugin& YAudioEffectPluginHost::GetPluginObject() const {
    return *reinterpret_cast<YAudioEffectPlugin*>(Send(YEffectCommand::GetObject));
}

intptr_t YAudioEffectPluginHost::HostCallback(void* object, int32_t code, YPluginCallData* data) {
    const auto message = YHostMessage(code);
    if (message < YHostMessage::SettingsChanged || message > YHostMessage::RepaintEditor)
        return -1;
    if (const auto& handler = static_cast<YAudioEffectPluginHost*>(object)->onMessage)
        handler(message, data ? data->Get<int>(0) : 0);
    return 0;
}

YPluginSystem::Result YPluginSystem::CreatePlugin(YPluginInterfaceFunction function,
                                                  std::unique_ptr<YAudioEffectPluginHost>& result) {
    if (!function)
        return Result::NoFunction;
    std::unique_ptr<YAudioEffectPluginHost> host(new YAudioEffectPluginHost(function));
    const auto connection = YPluginCallData::Of(host.get(), &YAudioEffectPluginHost::HostCallback);
    // The pointer is stored before the description is asked for, so a failure there still sends
    // Destroy through the destructor.
    host->effect_ = reinterpret_cast<void*>(host->Send(YEffectCommand::Connect, connection));
    if (!host->effect_)
        return Result::NotOpened;
    host->description_ = reinterpret_cast<YPluginDescription*>(host->Send(YEffectCommand::GetDescription));
    if (!host->description_)
        return Result::NoDescription;
    host->Send(YEffectCommand::Opened);
    result = std::move(host);
    return Result::Created;
}
