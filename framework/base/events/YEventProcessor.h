#pragma once

#include "base/YObject.h"

#include <vector>

class YEventBase;

/// The queue of posted events. Any thread posts; the GUI thread processes.
class YEventProcessor : public YObject {
public:
    YEventProcessor();
    ~YEventProcessor() override;
    YEventProcessor(const YEventProcessor&) = delete;
    YEventProcessor& operator=(const YEventProcessor&) = delete;

    /// The one that the window system drains.
    static YEventProcessor& GetGlobal();

    /// Dispatches in the order of posting until the queue is empty, so also what the handlers post.
    /// A handler's exception passes through, and the rest stays queued.
    void ProcessEvents();
    bool HasEvents() const;

private:
    friend class YEventBase;

    /// One entry for each pending record, oldest first. Guarded by the framework lock.
    std::vector<YEventBase*> queue_;
};
