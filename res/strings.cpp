#include <string_view>

#include "framework/resources.h"
#include "resource.h"

namespace {

struct StringEntry {
    unsigned id;
    std::u16string_view text;
};

constexpr StringEntry kStrings[] = {
    {IDS_ABOUTBOX, u"バージョン情報 Morvane(&A)..."},
    {IDP_SOCKETS_INIT_FAILED, u"Windows ソケットの初期化に失敗しました。"},
    {IDS_DESC_MESSAGE, u"最後に受信したメッセージ"},
    {IDS_DESC_SENDER, u"最後に受信したメッセージの送信元IPアドレス"},
    {IDS_DESC_PLACE1, u"場所コード1000の行の場所コード"},
    {IDS_DESC_TEMP1, u"場所コード1000の行の温度（℃）"},
    {IDS_DESC_HUMID1, u"場所コード1000の行の湿度（％）"},
    {IDS_DESC_TIME1, u"場所コード1000の行の時刻"},
    {IDS_DESC_PLACE2, u"場所コード2000の行の場所コード"},
    {IDS_DESC_TEMP2, u"場所コード2000の行の温度（℃）"},
    {IDS_DESC_HUMID2, u"場所コード2000の行の湿度（％）"},
    {IDS_DESC_TIME2, u"場所コード2000の行の時刻"},
    {IDS_DESC_PLACE3, u"その他の場所コードの行の場所コード"},
    {IDS_DESC_TEMP3, u"その他の場所コードの行の温度（℃）"},
    {IDS_DESC_HUMID3, u"その他の場所コードの行の湿度（％）"},
    {IDS_DESC_TIME3, u"その他の場所コードの行の時刻"},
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
