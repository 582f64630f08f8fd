#pragma once

#include <span>
#include <type_traits>

#include "win_types.h"

class CCmdTarget;

// A static table per class from a message or command identifier to a member
// handler. A class's table names its base's, and lookup walks from the most
// derived class down, so a class overrides its base's entries.

// What a handler may be told; each kind of entry passes on only its own part.
struct MessageArgs {
    UINT id = 0;  // the command identifier, or the timer identifier
};

struct MessageMapEntry {
    UINT message;  // WM_COMMAND or another WM_*
    UINT id;       // the command, for WM_COMMAND entries; 0 otherwise
    void (*call)(CCmdTarget& target, const MessageArgs& args);
};

struct MessageMap {
    const MessageMap* base;  // nullptr at the root
    std::span<const MessageMapEntry> entries;
};

// Anything that a message map can route a command to.
class CCmdTarget {
  public:
    virtual ~CCmdTarget() = default;

    // Runs the handler of the command, if this object's map has one.
    virtual bool OnCmdMsg(UINT id);

  protected:
    virtual const MessageMap* GetMessageMap() const;
    // Runs the first handler for the message (and, for WM_COMMAND, the
    // identifier) along the map chain; false when there is none.
    bool Dispatch(UINT message, const MessageArgs& args);
};

namespace message_map_detail {

template <class Handler>
struct ClassOf;
template <class C, class R, class... A>
struct ClassOf<R (C::*)(A...)> {
    using type = C;
};

template <auto Handler>
using HandlerClass = typename ClassOf<decltype(Handler)>::type;

}  // namespace message_map_detail

// command id -> void Handler()
template <UINT Id, auto Handler>
constexpr MessageMapEntry MapCommand() {
    using T = message_map_detail::HandlerClass<Handler>;
    static_assert(std::is_base_of_v<CCmdTarget, T>);
    return {WM_COMMAND, Id,
            [](CCmdTarget& target, const MessageArgs&) { (static_cast<T&>(target).*Handler)(); }};
}

// WM_TIMER -> void Handler(UINT_PTR nIDEvent)
template <auto Handler>
constexpr MessageMapEntry MapTimer() {
    using T = message_map_detail::HandlerClass<Handler>;
    static_assert(std::is_base_of_v<CCmdTarget, T>);
    return {WM_TIMER, 0, [](CCmdTarget& target, const MessageArgs& args) {
                (static_cast<T&>(target).*Handler)(args.id);
            }};
}
