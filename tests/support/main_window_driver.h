#pragma once

// The program's main window as tests read it: through its widgets, whose
// object names are the control ids.

#include <QPushButton>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <array>
#include <map>
#include <optional>
#include <string>

#include "framework/win_types.h"
#include "reception/board.h"
#include "res/resource.h"
#include "tests/support/controls.h"

namespace main_window {

using reception::Row;

inline QString Name(int id) {
    return QString::number(id);
}

// The bound controls: message, sender, then each row's code, temperature,
// humidity and time.
inline constexpr int kMessage = IDC_EDIT_MESSAGE;
inline constexpr int kSender = IDC_STATIC_SENDER;
struct RowIds {
    int place, temp, humid, time;
};
inline constexpr std::array<RowIds, 3> kRowIds = {{
    {IDC_STATIC_PLACE1, IDC_STATIC_TEMP1, IDC_STATIC_HUMID1, IDC_STATIC_TIME1},
    {IDC_STATIC_PLACE2, IDC_STATIC_TEMP2, IDC_STATIC_HUMID2, IDC_STATIC_TIME2},
    {IDC_STATIC_PLACE3, IDC_STATIC_TEMP3, IDC_STATIC_HUMID3, IDC_STATIC_TIME3},
}};
constexpr const RowIds& IdsOf(Row row) {
    return kRowIds[static_cast<std::size_t>(row)];
}

// Each shown value, what it belongs to (no row: the message) and what it
// tells a screen reader before its first reading. Written out, not taken
// from the resources.
struct Value {
    int id;
    std::optional<Row> row;
    const char* description;
};
inline constexpr Value kValues[] = {
    {kMessage, std::nullopt, "最後に受信したメッセージ"},
    {kSender, std::nullopt, "最後に受信したメッセージの送信元IPアドレス"},
    {IDC_STATIC_PLACE1, Row::One, "場所コード1000の行の場所コード"},
    {IDC_STATIC_TEMP1, Row::One, "場所コード1000の行の温度（℃）"},
    {IDC_STATIC_HUMID1, Row::One, "場所コード1000の行の湿度（％）"},
    {IDC_STATIC_TIME1, Row::One, "場所コード1000の行の時刻"},
    {IDC_STATIC_PLACE2, Row::Two, "場所コード2000の行の場所コード"},
    {IDC_STATIC_TEMP2, Row::Two, "場所コード2000の行の温度（℃）"},
    {IDC_STATIC_HUMID2, Row::Two, "場所コード2000の行の湿度（％）"},
    {IDC_STATIC_TIME2, Row::Two, "場所コード2000の行の時刻"},
    {IDC_STATIC_PLACE3, Row::Three, "その他の場所コードの行の場所コード"},
    {IDC_STATIC_TEMP3, Row::Three, "その他の場所コードの行の温度（℃）"},
    {IDC_STATIC_HUMID3, Row::Three, "その他の場所コードの行の湿度（％）"},
    {IDC_STATIC_TIME3, Row::Three, "その他の場所コードの行の時刻"},
};

// The id of the timer the start button sets; written out, not taken from the
// window's code, so a changed id shows.
inline constexpr UINT_PTR kPollTimer = 12345;

// Control id to the text it shows, in UTF-8 so failures print readably.
using Texts = std::map<int, std::string>;

// One row's code, temperature, humidity and time as shown.
using RowTexts = std::array<std::string, 4>;

// The text of the message field or a label; fails the test for any other id.
std::string ControlText(const QWidget& window, int id);

// The texts of every bound control.
Texts ShownTexts(const QWidget& window);

// What the window shows before its first reading.
Texts OpeningTexts();

// Writes what a reading shows into expected texts: the message and its
// sender, and one row.
void ExpectMessage(Texts& texts, const std::string& message,
                   const std::string& sender = "127.0.0.1");
void ExpectRow(Texts& texts, Row row, const RowTexts& shown);

// Whether the window is the program's main window.
bool IsMainWindow(const QWidget* window);

inline QPushButton* Button(const QWidget& window, int id) {
    return Control<QPushButton>(window, id);
}

// The timer the start button sets; nullptr before the first press.
QTimer* PollTimer(const QWidget& window);

// One expiry of the poll timer, delivered as the toolkit delivers it; fails
// the test when the timer is not there.
void Tick(const QWidget& window);

}  // namespace main_window
