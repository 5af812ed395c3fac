#pragma once

#include "base/YObject.h"
#include "base/text/YString.h"

class YEventProcessor;

// Any copyable struct can be an event's record. Where it has a `processor`, posting fills that in, so that a handler
// can tell a posted record from a direct call.

struct YOnNotifyParams {
    YObject* sender = nullptr;
    YEventProcessor* processor = nullptr;
};

template <class Item>
struct YOnItemParams {
    YObject* sender = nullptr;
    Item item{};
    YEventProcessor* processor = nullptr;
};

struct YOnStringParams {
    YObject* sender = nullptr;
    YString text{};
    YEventProcessor* processor = nullptr;
};
