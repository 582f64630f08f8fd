/*
 * Keeps the strings shown or spoken to the user in one constant table and finds them by
 * identifier. The search runs from the top and stops at the first match, so a second entry under
 * the same identifier would never be reached. Some texts carry %1 to %4, which are returned as
 * they stand for the caller to fill in.
 */
#include <string_view>

#include "framework/resources.h"
#include "resource.h"

namespace {

// The text is a view of a literal, which lives as long as the program, so nothing here owns or
// copies characters.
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
    {IDS_DESC_ARRIVAL, u"%1。受信: %2"},
    {IDS_TIP_ARRIVAL, u"受信: %1（%2）"},
    {IDS_AGE_SECONDS, u"%1秒前"},
    {IDS_AGE_MINUTES, u"%1分前"},
    {IDS_AGE_HOURS, u"%1時間前"},
    {IDS_AGE_DAYS, u"%1日前"},
    {kIdsToolTipMoreLines, u"…ほか%1行"},
    {IDS_RECEIVING, u"受信中: 2秒ごとに1件"},
    {IDS_PORT_IN_USE,
     u"ポート50001を開けませんでした。別のプログラムがすでにポート50001を使っています。"
     u"そのプログラムが終了し、このプログラムを起動し直すまで、"
     u"このウィンドウには受信データが表示されません。"},
    {IDS_PORT_FAILED,
     u"ポート50001を開けませんでした（%1）。このウィンドウには受信データが表示されません。"},
    {IDS_NAME_ROW1, u"場所コード1000の行"},
    {IDS_NAME_ROW2, u"場所コード2000の行"},
    {IDS_NAME_ROW3, u"その他の場所コードの行"},
    {IDS_NAME_PLACE, u"%1の場所コード"},
    {IDS_NAME_TEMP, u"%1の温度"},
    {IDS_NAME_HUMID, u"%1の湿度"},
    {IDS_NAME_TIME, u"%1の時刻"},
    {IDS_NAME_SENDER, u"送信元IPアドレス"},
    {IDS_UNIT_TEMP, u"℃"},
    {IDS_UNIT_HUMID, u"％"},
    {IDS_NAME_ARRIVAL, u"%1受信"},
    {IDS_DESC_MESSAGE_AGE, u"%1。%2"},
    {IDS_SAY_ROW, u"場所コード%1: %2 ℃、%3 ％、%4"},
    {IDS_SAY_MESSAGE, u"受信: %1"},
};

}  // namespace

// The returned view stays valid for the whole run, since it points into the literals of the table.
std::u16string_view FindStringResource(unsigned id) {
    for (const StringEntry& entry : kStrings) {
        if (entry.id == id) {
            return entry.text;
        }
    }
    // An unknown identifier gives an empty view, not an error: a string left out of the table
    // shows up only as missing text.
    return {};
}
