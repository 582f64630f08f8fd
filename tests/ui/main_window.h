#pragma once

// The main window as the tests see it: through its widgets, whose object
// names are the control ids.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>
#include <array>
#include <functional>
#include <map>
#include <string>

#include "framework/dialog.h"
#include "res/resource.h"
#include "tests/support/watchdog.h"

namespace main_window {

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
inline constexpr std::array<RowIds, 3> kRows = {{
    {IDC_STATIC_PLACE1, IDC_STATIC_TEMP1, IDC_STATIC_HUMID1, IDC_STATIC_TIME1},
    {IDC_STATIC_PLACE2, IDC_STATIC_TEMP2, IDC_STATIC_HUMID2, IDC_STATIC_TIME2},
    {IDC_STATIC_PLACE3, IDC_STATIC_TEMP3, IDC_STATIC_HUMID3, IDC_STATIC_TIME3},
}};

// Control id to the text it shows, in UTF-8 so failures print readably.
using Texts = std::map<int, std::string>;

inline std::string ControlText(const QWidget& window, int id) {
    if (const auto* edit = window.findChild<QPlainTextEdit*>(Name(id))) {
        return edit->toPlainText().toStdString();
    }
    if (const auto* label = window.findChild<QLabel*>(Name(id))) {
        return label->text().toStdString();
    }
    ADD_FAILURE() << "no text control " << id;
    return {};
}

inline Texts ShownTexts(const QWidget& window) {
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

// What the window shows before its first reading.
inline Texts OpeningTexts() {
    Texts texts{{kMessage, ""}, {kSender, ""}};
    for (const RowIds& row : kRows) {
        texts[row.place] = "0";
        texts[row.temp] = "0";
        texts[row.humid] = "0";
        texts[row.time] = "";
    }
    return texts;
}

inline bool IsMainWindow(const QWidget* window) {
    return qobject_cast<const QDialog*>(window) != nullptr &&
           window->findChild<QPushButton*>(Name(IDC_BUTTON_START)) != nullptr;
}

inline QPushButton* Button(const QWidget& window, int id) {
    return window.findChild<QPushButton*>(Name(id));
}

inline void Click(const QWidget& window, int id) {
    QPushButton* button = Button(window, id);
    ASSERT_NE(button, nullptr) << "no button " << id;
    QTest::mouseClick(button, Qt::LeftButton);
}

inline QTimer* PollTimer(const QWidget& window) {
    return window.findChild<QTimer*>(Name(12345));
}

// One expiry of the poll timer, delivered as the toolkit delivers it.
inline void Tick(const QWidget& window) {
    QTimer* timer = PollTimer(window);
    ASSERT_NE(timer, nullptr) << "the poll timer is not running";
    QTimerEvent expiry(timer->timerId());
    QCoreApplication::sendEvent(timer, &expiry);
}

// Runs `body` with the modal window as soon as a modal loop runs. Arm a
// Watchdog first. A body whose loop never came is dropped with this object.
class InModalLoop {
  public:
    explicit InModalLoop(std::function<void(QWidget&)> body) : m_body(std::move(body)) {
        m_timer.setSingleShot(true);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            m_ran = true;
            QWidget* modal = QApplication::activeModalWidget();
            if (modal == nullptr) {
                ADD_FAILURE() << "no modal window is open";
                return;
            }
            m_body(*modal);
        });
        m_timer.start(0);
    }
    InModalLoop(const InModalLoop&) = delete;
    InModalLoop& operator=(const InModalLoop&) = delete;

    bool Ran() const { return m_ran; }

  private:
    std::function<void(QWidget&)> m_body;
    QTimer m_timer;
    bool m_ran = false;
};

// Names parameterised cases by their `name` field.
struct CaseName {
    template <class Case>
    std::string operator()(const testing::TestParamInfo<Case>& tested) const {
        return tested.param.name;
    }
};

struct ModalRun {
    INT_PTR result = 0;
    // The body did not close the window, so the run cancelled it.
    bool leftOpen = false;
};

// Runs the dialog modally with `body` inside its loop; a window the body
// leaves open is cancelled afterwards.
inline ModalRun RunModal(CDialog& dlg, const std::function<void(QDialog&)>& body) {
    ModalRun run;
    const Watchdog watchdog;
    const InModalLoop inLoop([&](QWidget& modal) {
        auto* dialog = qobject_cast<QDialog*>(&modal);
        if (dialog == nullptr) {
            ADD_FAILURE() << "the modal window is not a dialog";
            return;
        }
        body(*dialog);
        if (dialog->isVisible()) {
            run.leftOpen = true;
            dlg.EndDialog(IDCANCEL);
        }
    });
    run.result = dlg.DoModal();
    EXPECT_TRUE(inLoop.Ran()) << "the dialog ran no modal loop";
    return run;
}

}  // namespace main_window
