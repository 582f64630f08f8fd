#include <gtest/gtest.h>

#include <QPointer>
#include <QTest>
#include <functional>

#include "framework/data_exchange.h"
#include "test_resources.h"
#include "tests/support/controls.h"
#include "tests/support/run_modal.h"
#include "tests/support/watchdog.h"

namespace {

// Counts how the dialog ends and which way its exchange ran.
class EndingDlg : public CDialog {
  public:
    EndingDlg() : CDialog(IDD_TEST) {}

    int okCalls = 0;
    int cancelCalls = 0;
    int saves = 0;

  protected:
    void OnOK() override {
        ++okCalls;
        CDialog::OnOK();
    }
    void OnCancel() override {
        ++cancelCalls;
        CDialog::OnCancel();
    }
    void DoDataExchange(CDataExchange* pDX) override {
        if (pDX->m_bSaveAndValidate) {
            ++saves;
        }
    }
};

// Presses the key on the control, which first takes the focus.
void Press(QWidget& window, int id, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QWidget* control = Control<QWidget>(window, id);
    ASSERT_NE(control, nullptr);
    control->setFocus();
    ASSERT_EQ(window.focusWidget(), control);
    QTest::keyClick(control, key, modifiers);
}

TEST(ModalTest, EachWayOfEndingGivesItsResult) {
    const struct {
        const char* name;
        std::function<void(QWidget&)> act;
        INT_PTR result;
    } cases[] = {
        {"click OK", [](QWidget& w) { Click(w, IDOK); }, IDOK},
        {"Return in the edit", [](QWidget& w) { Press(w, IDC_MESSAGE, Qt::Key_Return); }, IDOK},
        {"keypad Enter in the edit",
         [](QWidget& w) { Press(w, IDC_MESSAGE, Qt::Key_Enter, Qt::KeypadModifier); }, IDOK},
        {"Return on OK", [](QWidget& w) { Press(w, IDOK, Qt::Key_Return); }, IDOK},
        {"Esc in the edit", [](QWidget& w) { Press(w, IDC_MESSAGE, Qt::Key_Escape); }, IDCANCEL},
        {"Esc on OK", [](QWidget& w) { Press(w, IDOK, Qt::Key_Escape); }, IDCANCEL},
        {"close box", [](QWidget& w) { w.close(); }, IDCANCEL},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EndingDlg dialog;
        EXPECT_EQ(RunModal(dialog, c.act), Ended(c.result));
        const bool ok = c.result == IDOK;
        EXPECT_EQ(dialog.okCalls, ok ? 1 : 0);
        EXPECT_EQ(dialog.cancelCalls, ok ? 0 : 1);
        EXPECT_EQ(dialog.saves, ok ? 1 : 0);
    }
}

TEST(ModalTest, WindowIsGoneWhenDoModalReturns) {
    EndingDlg dialog;
    QPointer<QWidget> window;
    const ModalRun run = RunModal(dialog, [&window](QWidget& w) {
        window = &w;
        Click(w, IDOK);
    });
    EXPECT_EQ(run, Ended(IDOK));
    EXPECT_TRUE(window.isNull());
    EXPECT_EQ(dialog.GetWidget(), nullptr);
}

TEST(ModalTest, SameDialogRunsAgain) {
    EndingDlg dialog;
    EXPECT_EQ(RunModal(dialog, [](QWidget& w) { Click(w, IDOK); }), Ended(IDOK));
    EXPECT_EQ(RunModal(dialog, [](QWidget& w) { w.close(); }), Ended(IDCANCEL));
    EXPECT_EQ(dialog.okCalls, 1);
    EXPECT_EQ(dialog.cancelCalls, 1);
}

TEST(ModalTest, MissingTemplateGivesMinusOne) {
    Watchdog watchdog;
    CDialog dialog(IDD_MISSING);
    EXPECT_EQ(dialog.DoModal(), -1);
}

}  // namespace
