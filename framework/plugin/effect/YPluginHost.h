#pragma once

#include "plugin/effect/YPluginCallData.h"

#include <functional>
#include <memory>

class YAudioEffectPlugin;
struct YPluginDescription;

/// The host's end of the command interface. It owns the effect behind an exported function, and hears its messages.
class YAudioEffectPluginHost {
public:
    ~YAudioEffectPluginHost();
    YAudioEffectPluginHost(const YAudioEffectPluginHost&) = delete;
    YAudioEffectPluginHost& operator=(const YAudioEffectPluginHost&) = delete;

    intptr_t Send(YEffectCommand command, YPluginCallData data = {}) const {
        return function_(effect_, int32_t(command), &data);
    }
    YAudioEffectPlugin& GetPluginObject() const;
    YPluginDescription& GetDescription() const { return *description_; }

    /// Runs on the thread that the effect sends from, which may be the audio thread.
    std::function<void(YHostMessage message, int argument)> onMessage;

private:
    friend class YPluginSystem;
    explicit YAudioEffectPluginHost(YPluginInterfaceFunction function) : function_(function) {}
    static intptr_t HostCallback(void* host, int32_t code, YPluginCallData* data);

    YPluginInterfaceFunction function_;
    void* effect_ = nullptr;
    YPluginDescription* description_ = nullptr;
};

class YPluginSystem {
public:
    enum class Result { Created = 0, NoFunction = 4, NotOpened = 5, NoDescription = 6 };

    /// Makes the effect behind `function`, and the host that owns it. A failure leaves nothing allocated.
    static Result CreatePlugin(YPluginInterfaceFunction function, std::unique_ptr<YAudioEffectPluginHost>& host);
};
