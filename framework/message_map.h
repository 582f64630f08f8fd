#pragma once

#include <span>
#include <type_traits>

#include "geometry.h"
#include "win_types.h"

class CCmdTarget;
class CWnd;

// A static table per class from a message or command identifier to a member
// handler. A class's table names its base's, and lookup walks from the most
// derived class down, so a class overrides its base's entries.

// What a handler may be told, and what it answers; each kind of entry passes
// on only its own part.
struct MessageArgs {
    UINT id = 0;             // the command (WM_COMMAND, WM_SYSCOMMAND) or the timer
    LPARAM lParam = 0;       // WM_SYSCOMMAND's parameter
    UINT flags = 0;          // mouse messages: the MK_* keys and buttons held
    CPoint point = {};       // mouse messages: client coordinates; WM_CONTEXTMENU: screen
    CWnd* window = nullptr;  // WM_CONTEXTMENU: the window it was asked on
    LRESULT result = 0;      // what the handler returns, for messages that answer
};

struct MessageMapEntry {
    UINT message;  // WM_COMMAND or another WM_*
    UINT id;       // the command, for WM_COMMAND entries; 0 otherwise
    void (*call)(CCmdTarget& target, MessageArgs& args);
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
    bool Dispatch(UINT message, MessageArgs& args);
};

namespace message_map_detail {

template <class Handler>
struct ClassOf;
template <class C, class R, class... A>
struct ClassOf<R (C::*)(A...)> {
    using type = C;
};

template <class C, class R, class... A>
struct ClassOf<R (C::*)(A...) const> {
    using type = C;
};

template <auto Handler>
using HandlerClass = typename ClassOf<decltype(Handler)>::type;

// The target as the class the handler belongs to.
template <auto Handler>
HandlerClass<Handler>& Self(CCmdTarget& target) {
    static_assert(std::is_base_of_v<CCmdTarget, HandlerClass<Handler>>);
    return static_cast<HandlerClass<Handler>&>(target);
}

}  // namespace message_map_detail

// command id -> void Handler()
template <UINT Id, auto Handler>
constexpr MessageMapEntry MapCommand() {
    using message_map_detail::Self;
    return {WM_COMMAND, Id, [](CCmdTarget& t, MessageArgs&) { (Self<Handler>(t).*Handler)(); }};
}

// WM_TIMER -> void Handler(UINT_PTR nIDEvent)
template <auto Handler>
constexpr MessageMapEntry MapTimer() {
    using message_map_detail::Self;
    return {WM_TIMER, 0,
            [](CCmdTarget& t, MessageArgs& args) { (Self<Handler>(t).*Handler)(args.id); }};
}

// WM_SYSCOMMAND -> void Handler(UINT nID, LPARAM lParam)
template <auto Handler>
constexpr MessageMapEntry MapSysCommand() {
    using message_map_detail::Self;
    return {WM_SYSCOMMAND, 0, [](CCmdTarget& t, MessageArgs& args) {
                (Self<Handler>(t).*Handler)(args.id, args.lParam);
            }};
}

// WM_PAINT -> void Handler()
template <auto Handler>
constexpr MessageMapEntry MapPaint() {
    using message_map_detail::Self;
    return {WM_PAINT, 0, [](CCmdTarget& t, MessageArgs&) { (Self<Handler>(t).*Handler)(); }};
}

// WM_QUERYDRAGICON -> HICON Handler(): the cursor to drag the minimised window by
template <auto Handler>
constexpr MessageMapEntry MapQueryDragIcon() {
    using message_map_detail::Self;
    return {WM_QUERYDRAGICON, 0, [](CCmdTarget& t, MessageArgs& args) {
                args.result = reinterpret_cast<LRESULT>((Self<Handler>(t).*Handler)());
            }};
}

// WM_RBUTTONDOWN -> void Handler(UINT nFlags, CPoint point)
template <auto Handler>
constexpr MessageMapEntry MapRButtonDown() {
    using message_map_detail::Self;
    return {WM_RBUTTONDOWN, 0, [](CCmdTarget& t, MessageArgs& args) {
                (Self<Handler>(t).*Handler)(args.flags, args.point);
            }};
}

// WM_CONTEXTMENU -> void Handler(CWnd* pWnd, CPoint screenPoint)
template <auto Handler>
constexpr MessageMapEntry MapContextMenu() {
    using message_map_detail::Self;
    return {WM_CONTEXTMENU, 0, [](CCmdTarget& t, MessageArgs& args) {
                (Self<Handler>(t).*Handler)(args.window, args.point);
            }};
}
