#pragma once

#include "plugin/YAudioPlugin.h"

#include <memory>

class YControl;
class YProgressWindow;

/// Shows a plug-in's long run, such as the automatic gain, in a progress window over `owner`, and keeps the windows
/// alive while it waits. The audio goes on meanwhile.
class YProgressWindowSink final : public YProgressSink {
public:
    explicit YProgressWindowSink(YControl& owner);
    ~YProgressWindowSink();

    void Begin(const YString& text, int stepCount) override;
    void Wait(int step, int milliseconds) override;
    void End() override;

private:
    YControl& owner_;
    std::unique_ptr<YProgressWindow> window_;
};
