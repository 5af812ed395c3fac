#pragma once

#include "hosts/vst3/Vst3Controller.h"
#include "hosts/vst3/Vst3Object.h"

#include <chrono>
#include <vector>

class YHostWindow;

/// What a VST 3 view sees of the host's window, with the run loop that drives it on X11.
class YVst3HostFrame final : public Vst3::Object<Vst3::IPlugFrame, Vst3::IRunLoop> {
public:
    using Result = Vst3::Result;

    explicit YVst3HostFrame(YHostWindow& window) : window_(window) {}

    /// Calls the handlers whose descriptors are readable, and the timers that are due.
    void RunOnce();

    Result VST3_CALL resizeView(Vst3::IPlugView* view, Vst3::ViewRect* size) override;
    Result VST3_CALL registerEventHandler(Vst3::IEventHandler* handler, int descriptor) override;
    Result VST3_CALL unregisterEventHandler(Vst3::IEventHandler* handler) override;
    Result VST3_CALL registerTimer(Vst3::ITimerHandler* handler, uint64_t milliseconds) override;
    Result VST3_CALL unregisterTimer(Vst3::ITimerHandler* handler) override;

private:
    using Clock = std::chrono::steady_clock;
    struct Watch {
        Vst3::IEventHandler* handler;
        int descriptor;
    };
    struct Timer {
        Vst3::ITimerHandler* handler;
        std::chrono::milliseconds period;
        Clock::time_point due;
    };

    YHostWindow& window_;
    std::vector<Watch> watches_;
    std::vector<Timer> timers_;
};
