#include <string_view>

#include "framework/resources.h"
#include "resource.h"

namespace {

struct StringEntry {
    unsigned id;
    std::u16string_view text;
};

constexpr StringEntry kStrings[] = {
    {IDP_SOCKETS_INIT_FAILED, u"Windows ソケットの初期化に失敗しました。"},
};

}  // namespace

std::u16string_view FindStringResource(unsigned id) {
    for (const StringEntry& entry : kStrings) {
        if (entry.id == id) {
            return entry.text;
        }
    }
    return {};
}
