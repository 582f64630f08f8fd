#include "message_map.h"

bool CCmdTarget::OnCmdMsg(UINT id) {
    return Dispatch(WM_COMMAND, MessageArgs{.id = id});
}

const MessageMap* CCmdTarget::GetMessageMap() const {
    static constexpr MessageMap kMap{nullptr, {}};
    return &kMap;
}

bool CCmdTarget::Dispatch(UINT message, const MessageArgs& args) {
    for (const MessageMap* map = GetMessageMap(); map != nullptr; map = map->base) {
        for (const MessageMapEntry& entry : map->entries) {
            if (entry.message == message && (message != WM_COMMAND || entry.id == args.id)) {
                entry.call(*this, args);
                return true;
            }
        }
    }
    return false;
}
