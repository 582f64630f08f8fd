#include "main_window_driver.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>

#include "framework/qt_text.h"
#include "tests/support/timers.h"

namespace main_window {

// What shows, less the layer's own marks, which take no room.
std::string ControlText(const QWidget& window, int id) {
    if (const auto* edit = Control<QPlainTextEdit>(window, id)) {
        return FromShownQString(edit->toPlainText()).ToUtf8();
    }
    if (const auto* label = Control<QLabel>(window, id)) {
        return FromShownQString(label->text()).ToUtf8();
    }
    ADD_FAILURE() << "no text control " << id;
    return {};
}

Texts ShownTexts(const QWidget& window) {
    Texts texts;
    for (const int id : {kMessage, kSender}) {
        texts[id] = ControlText(window, id);
    }
    for (const RowIds& row : kRows) {
        for (const int id : {row.place, row.temp, row.humid, row.time}) {
            texts[id] = ControlText(window, id);
        }
    }
    return texts;
}

Texts OpeningTexts() {
    Texts texts{{kMessage, ""}, {kSender, ""}};
    for (const RowIds& row : kRows) {
        texts[row.place] = "0";
        texts[row.temp] = "0";
        texts[row.humid] = "0";
        texts[row.time] = "";
    }
    return texts;
}

bool IsMainWindow(const QWidget* window) {
    return qobject_cast<const QDialog*>(window) != nullptr &&
           Button(*window, IDC_BUTTON_START) != nullptr;
}

QTimer* PollTimer(const QWidget& window) {
    return WindowTimer(window, kPollTimer);
}

void Tick(const QWidget& window) {
    QTimer* timer = PollTimer(window);
    ASSERT_NE(timer, nullptr) << "the poll timer is not running";
    Fire(*timer);
}

}  // namespace main_window
