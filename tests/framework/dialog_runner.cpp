/*
 * Drives a modal dialog from a test: a zero-delay timer is started before DoModal blocks, so its
 * call, and with it the script, runs inside the dialog's own event loop. InspectModal builds on
 * RunModal by wrapping the script in one that also ends the dialog. The conversions between
 * CString and QString copy the text as UTF-16.
 */
#include "dialog_runner.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QStringView>
#include <QTest>
#include <QTimer>

#include "tests/support/watchdog.h"

INT_PTR RunModal(CDialog& dialog, const std::function<void(QWidget& window)>& script) {
    Watchdog watchdog;
    // Held here, so that a DoModal that returns at once leaves no call behind.
    QTimer start;
    start.setSingleShot(true);
    QObject::connect(&start, &QTimer::timeout, [&dialog, &script] {
        QWidget* window = dialog.GetWidget();
        if (window == nullptr || QApplication::activeModalWidget() != window) {
            ADD_FAILURE() << "the dialog is not the open modal window";
            return;
        }
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        script(*window);
    });
    start.start(0);
    return dialog.DoModal();
}

void InspectModal(CDialog& dialog, const std::function<void(QWidget& window)>& script) {
    const INT_PTR result = RunModal(dialog, [&dialog, &script](QWidget& window) {
        script(window);
        // A failed ASSERT in the script returns from the script alone, so the dialog is still
        // ended here.
        dialog.EndDialog(IDCANCEL);
    });
    EXPECT_EQ(result, IDCANCEL);
}

QString ToQString(const CString& text) {
    return ToQString(std::u16string_view(text.str()));
}

QString ToQString(std::u16string_view text) {
    return QStringView(text.data(), static_cast<qsizetype>(text.size())).toString();
}

CString ToCString(const QString& text) {
    return CString(std::u16string(reinterpret_cast<const char16_t*>(text.utf16()),
                                  static_cast<std::size_t>(text.size())));
}
