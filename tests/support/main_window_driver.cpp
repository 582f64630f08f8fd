/*
 * Reads the main window's widgets into UTF-8 text and builds the expected texts in the same form,
 * so a test can compare two maps keyed by control id. ShownTexts fills the map from the window,
 * while OpeningTexts, ExpectMessage and ExpectRow fill it from given values.
 */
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
    // The id alone does not tell an edit from a label, so each type is tried in turn.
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
    for (const Value& value : kValues) {
        texts[value.id] = ControlText(window, value.id);
    }
    return texts;
}

Texts OpeningTexts() {
    Texts texts;
    ExpectMessage(texts, "", "");
    for (const Row row : reception::kRows) {
        ExpectRow(texts, row, {"0", "0", "0", ""});
    }
    return texts;
}

// Overwrites just these two entries, so a test can start from OpeningTexts and apply reading after
// reading. The same holds for ExpectRow and its four.
void ExpectMessage(Texts& texts, const std::string& message, const std::string& sender) {
    texts[kMessage] = message;
    texts[kSender] = sender;
}

void ExpectRow(Texts& texts, Row row, const RowTexts& shown) {
    const RowIds& ids = IdsOf(row);
    texts[ids.place] = shown[0];
    texts[ids.temp] = shown[1];
    texts[ids.humid] = shown[2];
    texts[ids.time] = shown[3];
}

bool IsMainWindow(const QWidget* window) {
    // The cast gives null for a null window too, so the button is looked up only in an existing
    // dialog.
    return qobject_cast<const QDialog*>(window) != nullptr &&
           Button(*window, IDC_BUTTON_START) != nullptr;
}

QTimer* PollTimer(const QWidget& window) {
    return WindowTimer(window, kPollTimer);
}

void Tick(const QWidget& window) {
    QTimer* timer = PollTimer(window);
    // A failed assertion returns from this function only, before the null timer is used; the
    // caller carries on.
    ASSERT_NE(timer, nullptr) << "the poll timer is not running";
    Fire(*timer);
}

}  // namespace main_window
