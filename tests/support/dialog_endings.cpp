/*
 * Builds a table that pairs each way of ending a dialog with the result expected for it. Nothing
 * happens to a window until a test calls an entry's action, which goes through Click, Press or
 * close.
 */
#include "dialog_endings.h"

#include <gtest/gtest.h>

#include <QTest>

#include "tests/support/controls.h"

namespace {

void Press(QWidget& window, int id, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QWidget* control = Control(window, id);
    ASSERT_NE(control, nullptr) << "no control " << id;
    control->setFocus();
    // keyClick delivers to the widget it is given, focused or not, so this check is what proves
    // the control took the focus.
    ASSERT_EQ(window.focusWidget(), control);
    QTest::keyClick(control, key, modifiers);
}

}  // namespace

std::vector<DialogEnding> DialogEndings(std::optional<int> edit) {
    std::vector<DialogEnding> endings = {
        {"OkButton", [](QWidget& w) { Click(w, IDOK); }, IDOK},
        {"EnterOnOk", [](QWidget& w) { Press(w, IDOK, Qt::Key_Return); }, IDOK},
        {"EscapeOnOk", [](QWidget& w) { Press(w, IDOK, Qt::Key_Escape); }, IDCANCEL},
        {"CloseBox", [](QWidget& w) { w.close(); }, IDCANCEL},
    };
    if (edit) {
        // Captured by value, since the actions outlive this call.
        const int id = *edit;
        endings.insert(
            endings.end(),
            {
                {"EnterInTheEdit", [id](QWidget& w) { Press(w, id, Qt::Key_Return); }, IDOK},
                {"KeypadEnterInTheEdit",
                 [id](QWidget& w) { Press(w, id, Qt::Key_Enter, Qt::KeypadModifier); }, IDOK},
                {"EscapeInTheEdit", [id](QWidget& w) { Press(w, id, Qt::Key_Escape); }, IDCANCEL},
            });
    }
    return endings;
}
