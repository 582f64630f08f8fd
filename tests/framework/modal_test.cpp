/*
 * Checks the ways a modal dialog can end: the result DoModal gives, the handler it passes through
 * and whether the data exchange saves. EndingDlg counts the calls and hands them on to CDialog, so
 * the dialog still closes normally. The parameterized test runs once for each ending in
 * DialogEndings.
 */
#include <gtest/gtest.h>

#include <QPointer>
#include <QTest>
#include <functional>

#include "framework/data_exchange.h"
#include "test_resources.h"
#include "tests/support/case_name.h"
#include "tests/support/controls.h"
#include "tests/support/dialog_endings.h"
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
        // The exchange also has a direction that fills the controls, so only a run that saves is
        // counted.
        if (pDX->m_bSaveAndValidate) {
            ++saves;
        }
    }
};

class ModalEnding : public testing::TestWithParam<DialogEnding> {};

TEST_P(ModalEnding, GivesItsResultThroughOnOkOrOnCancel) {
    const DialogEnding& ending = GetParam();
    EndingDlg dialog;
    EXPECT_EQ(RunModal(dialog, ending.end), Ended(ending.result));
    // An ending by OK is one OnOK with one save and no OnCancel; any other is one OnCancel and
    // saves nothing.
    const bool ok = ending.result == IDOK;
    EXPECT_EQ(dialog.okCalls, ok ? 1 : 0);
    EXPECT_EQ(dialog.cancelCalls, ok ? 0 : 1);
    EXPECT_EQ(dialog.saves, ok ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Ways, ModalEnding, testing::ValuesIn(DialogEndings(IDC_MESSAGE)),
                         CaseName());

TEST(ModalTest, WindowIsGoneWhenDoModalReturns) {
    EndingDlg dialog;
    // A QPointer becomes null when its widget is destroyed, so it can be tested after the window
    // has gone.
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
    // DoModal is called without RunModal here, so the test brings its own watchdog.
    Watchdog watchdog;
    CDialog dialog(IDD_MISSING);
    EXPECT_EQ(dialog.DoModal(), -1);
}

}  // namespace
