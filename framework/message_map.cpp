/*
 * Turns a message or command into a handler call; a command is wrapped as WM_COMMAND and takes the
 * same table walk.
 */
#include "message_map.h"

bool CCmdTarget::OnCmdMsg(UINT id) {
    MessageArgs args{.id = id};
    return Dispatch(WM_COMMAND, args);
}

const MessageMap* CCmdTarget::GetMessageMap() const {
    static constexpr MessageMap kMap{nullptr, {}};
    return &kMap;
}

bool CCmdTarget::Dispatch(UINT message, MessageArgs& args) {
    for (const MessageMap* map = GetMessageMap(); map != nullptr; map = map->base) {
        for (const MessageMapEntry& entry : map->entries) {
            // Only commands compare identifiers: other entries hold 0, which a timer's id need not
            // equal.
            if (entry.message == message && (message != WM_COMMAND || entry.id == args.id)) {
                entry.call(*this, args);
                return true;
            }
        }
    }
    return false;
}
