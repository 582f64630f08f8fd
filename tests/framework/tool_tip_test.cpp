#include <gtest/gtest.h>

#include <QLabel>
#include <QPlainTextEdit>
#include <QString>

#include "framework/dialog.h"
#include "framework/qt_text.h"
#include "test_resources.h"
#include "tests/support/controls.h"
#include "tests/support/qt_printers.h"
#include "tests/support/run_modal.h"
#include "tests/support/tool_tips.h"

namespace {

TEST(ToolTipTest, TextIsWorkedOutEachTimeTheTooltipOpens) {
    CDialog dialog(IDD_TEST);
    InspectModal(dialog, [&](QWidget& window) {
        int opened = 0;
        dialog.SetControlToolTip(IDC_TEMP, [&opened] {
            ++opened;
            return FromQString(QString("opened %1").arg(opened));
        });
        QWidget* temperature = Control(window, IDC_TEMP);
        ASSERT_NE(temperature, nullptr);
        EXPECT_EQ(ShownToolTip(*temperature), "opened 1");
        EXPECT_EQ(ShownToolTip(*temperature), "opened 2");
        EXPECT_EQ(opened, 2) << "asked only when it opens";
    });
}

TEST(ToolTipTest, EmptyTextOpensNone) {
    CDialog dialog(IDD_TEST);
    InspectModal(dialog, [&](QWidget& window) {
        CString text = u"now";
        dialog.SetControlToolTip(IDC_TIME, [&text] { return text; });
        QWidget* time = Control(window, IDC_TIME);
        ASSERT_NE(time, nullptr);
        EXPECT_EQ(ShownToolTip(*time), "now");
        text = CString();
        EXPECT_EQ(ShownToolTip(*time), "");
        // Nor does a control that was given none.
        EXPECT_EQ(ShownToolTip(*Control(window, IDC_HUMID)), "");
    });
}

TEST(ToolTipTest, LaterCallReplacesTheEarlierOne) {
    CDialog dialog(IDD_TEST);
    InspectModal(dialog, [&](QWidget& window) {
        dialog.SetControlToolTip(IDC_START, [] { return CString(u"first"); });
        dialog.SetControlToolTip(IDC_START, [] { return CString(u"second"); });
        EXPECT_EQ(ShownToolTip(*Control(window, IDC_START)), "second");
    });
}

// Direction controls in a tooltip show as stand-ins and reorder nothing, as
// they do in the controls.
TEST(ToolTipTest, DirectionControlsTakeNoEffect) {
    CDialog dialog(IDD_TEST);
    InspectModal(dialog, [&](QWidget& window) {
        const CString withOverride = u"\u202E51:01 time";
        dialog.SetControlToolTip(IDC_TIME, [&] { return withOverride; });
        const QString shown = ShownToolTip(*Control(window, IDC_TIME));
        EXPECT_FALSE(shown.contains(QChar(0x202E))) << "the override reached the toolkit";
        EXPECT_EQ(shown, ToShownQString(withOverride));
        EXPECT_TRUE(shown.endsWith("51:01 time"));
    });
}

// A tooltip lays out no wider than a screen: a long line shows in pieces,
// broken after a space near the end of a piece, and a character of two units
// is never cut.
TEST(ToolTipTest, LongLinesShowWholeInPieces) {
    CDialog dialog(IDD_TEST);
    InspectModal(dialog, [&](QWidget& window) {
        const QString emoji = QString::fromUtf16(u"\U0001F600");
        const struct {
            QString text;
            QString shown;
        } cases[] = {
            {QString(64, u'a'), QString(64, u'a')},
            {QString(65, u'a'), QString(64, u'a') + "\n" + "a"},
            {QString(40, u'a') + " " + QString(40, u'b'),
             QString(40, u'a') + " \n" + QString(40, u'b')},
            {QString(63, u'a') + emoji + "z", QString(63, u'a') + "\n" + emoji + "z"},
        };
        for (const auto& c : cases) {
            dialog.SetControlToolTip(IDC_TIME, [&] { return FromQString(c.text); });
            EXPECT_EQ(ShownToolTip(*Control(window, IDC_TIME)), c.shown) << c.text.size();
        }
    });
}

// The mouse over the message box is over its viewport, a child of its own.
TEST(ToolTipTest, EditShowsItsTooltipOverItsText) {
    CDialog dialog(IDD_TEST);
    InspectModal(dialog, [&](QWidget& window) {
        dialog.SetControlToolTip(IDC_MESSAGE, [] { return CString(u"message"); });
        auto* edit = Control<QPlainTextEdit>(window, IDC_MESSAGE);
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(ShownToolTip(*edit->viewport()), "message");
        EXPECT_EQ(ShownToolTip(*edit), "message");
    });
}

}  // namespace
