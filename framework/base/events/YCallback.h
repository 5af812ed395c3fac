#pragma once

#include "base/events/YEventBase.h"
#include "base/events/YEventParams.h"

#include <concepts>
#include <type_traits>

/// The kind of handler that takes every record.
struct YHandlerNoAdditionals {};

/// A list of handlers that are called at once, in the order in which they were added:
///
///     button.clicked.Add(this, [this](const YOnNotifyParams& params) { ... });
///     button.clicked.Add(this, [this] { ... });
///     button.clicked.Add(this, &Editor::OnClick);
///
/// A handler goes when its target does. A Kind other than the default chooses the records that a handler takes.
template <class Params = YOnNotifyParams, class Kind = YHandlerNoAdditionals>
class YCallback : public YEventBase {
public:
    template <std::derived_from<YEventTarget> Target, class Handler>
    void Add(Target* target, Handler handler) {
        AddHandler(target, Bind(target, std::move(handler)));
    }
    /// Without a target: for a handler that uses only what outlives the event.
    template <class Handler>
    void Add(Handler handler) {
        AddHandler(nullptr, Bind(this, std::move(handler)));
    }
    /// The handler takes the records that `kind.Matches`, after `kind.Prepare` has completed them.
    template <std::derived_from<YEventTarget> Target, class Handler>
    void Add(const Kind& kind, Target* target, Handler handler) {
        AddHandler(
            target,
            [kind, call = Bind(target, std::move(handler))](void* record) mutable {
                kind.Prepare(*static_cast<Params*>(record));
                call(record);
            },
            [kind](const void* record) { return kind.Matches(*static_cast<const Params*>(record)); });
    }

    bool HasHandlerFor(const Params& params) const { return YEventBase::HasHandlerFor(&params); }

    /// False when no handler took the record. Handlers may answer by writing to it.
    bool Call(Params& params) const { return CallHandlers(&params); }
    bool Call(const Params& params = {}) const {
        Params copy = params;
        return CallHandlers(&copy);
    }

private:
    template <class Target, class Handler>
    static auto Bind([[maybe_unused]] Target* target, Handler handler) {
        if constexpr (std::is_member_function_pointer_v<Handler>)
            return [target, handler](void* record) { Invoke(handler, record, target); };
        else
            return [handler = std::move(handler)](void* record) mutable { Invoke(handler, record); };
    }

    template <class Handler, class... Object>
    static void Invoke(Handler& handler, [[maybe_unused]] void* record, Object*... object) {
        if constexpr (std::is_invocable_v<Handler&, Object*..., Params&>)
            std::invoke(handler, object..., *static_cast<Params*>(record));
        else
            std::invoke(handler, object...);
    }
};
