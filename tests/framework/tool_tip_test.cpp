#include <gtest/gtest.h>

#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QString>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <functional>

#include "framework/dialog.h"
#include "framework/qt_text.h"
#include "test_resources.h"
#include "tests/support/controls.h"
#include "tests/support/qt_printers.h"
#include "tests/support/run_modal.h"
#include "tests/support/timers.h"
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

// The tooltip's window, while one shows.
QWidget* ToolTipWindow() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == QLatin1String("qtooltip_label") && window->isVisible()) {
            return window;
        }
    }
    return nullptr;
}

// Whatever the text, the tooltip fits the screen it opens on; a line too wide
// shows whole in pieces, broken after a space near the end or where a line
// may break, and never inside a number or a character of two units; blank
// lines stay; lines beyond the screen's height are counted, not dropped
// silently.
TEST(ToolTipTest, FitsTheScreenAndShowsEveryCharacter) {
    CDialog dialog(IDD_TEST);
    InspectModal(dialog, [&](QWidget& window) {
        const QString emoji = QString::fromUtf16(u"\U0001F600");
        const QString wide = QString(300, u'漢');
        const QString number = QString(70, u'あ') + "1234567890" + QString(70, u'あ');
        const struct {
            const char* name;
            QString text;
        } cases[] = {
            {"long run", QString(600, u'a')},
            {"tabs", QString(200, u'\t') + "END"},
            {"wide characters", wide},
            {"two-unit characters", QString(20, u'a') + emoji.repeated(150) + "z"},
            {"blank lines", "\n\n\n10:15"},
            {"spaces", QString(40, u'a') + " " + QString(40, u'b') + QString(300, u' ') + "c"},
            {"number among Japanese", number},
        };
        QWidget* time = Control(window, IDC_TIME);
        ASSERT_NE(time, nullptr);
        const QSize screen = time->screen()->geometry().size();
        for (const auto& c : cases) {
            dialog.SetControlToolTip(IDC_TIME, [&] { return FromQString(c.text); });
            const QString shown = ShownToolTip(*time);
            QString unbroken = shown;
            EXPECT_EQ(unbroken.remove(u'\n'), QString(c.text).remove(u'\n')) << c.name;
            EXPECT_GE(shown.count(u'\n'), c.text.count(u'\n')) << c.name << ": lines lost";
            const QWidget* tip = ToolTipWindow();
            ASSERT_NE(tip, nullptr) << c.name;
            EXPECT_LE(tip->width(), screen.width()) << c.name;
            EXPECT_LE(tip->height(), screen.height()) << c.name;
            for (const QString& line : shown.split(u'\n')) {
                EXPECT_FALSE(!line.isEmpty() && line.front().isLowSurrogate()) << c.name;
            }
        }
        // Exactly: blank lines kept, a line broken after its space, a number whole.
        dialog.SetControlToolTip(IDC_TIME, [] { return CString(u"\n\n\n10:15"); });
        EXPECT_EQ(ShownToolTip(*time), "\n\n\n10:15");
        const QString a(40, u'a'), b(40, u'b');
        dialog.SetControlToolTip(IDC_TIME, [&] { return FromQString(a + " " + b); });
        EXPECT_EQ(ShownToolTip(*time), a + " \n" + b);
        dialog.SetControlToolTip(IDC_TIME, [&] { return FromQString(number); });
        EXPECT_TRUE(ShownToolTip(*time).contains("1234567890"));

        // More lines than the screen holds: as many as it holds, the last of
        // which counts those that follow.
        const QString many = QString(200, u'\n') + "X";
        dialog.SetControlToolTip(IDC_TIME, [&] { return FromQString(many); });
        const QStringList lines = ShownToolTip(*time).split(u'\n');
        ASSERT_GT(lines.size(), 10);
        EXPECT_LT(lines.size(), 201);
        EXPECT_EQ(lines.back(), QString("... %1 more").arg(201 - (lines.size() - 1)));
        const QWidget* tip = ToolTipWindow();
        ASSERT_NE(tip, nullptr);
        EXPECT_LE(tip->height(), screen.height());
        EXPECT_GT(tip->height(), screen.height() * 3 / 4) << "room left unused";
    });
}

// An open tooltip is worked out again each second, and on request after an
// exchange; its timer runs only while it is open.
TEST(ToolTipTest, OpenTooltipFollowsItsTextWhileItStaysOpen) {
    CDialog dialog(IDD_TEST);
    InspectModal(dialog, [&](QWidget& window) {
        QString text = "first";
        dialog.SetControlToolTip(IDC_TEMP, [&] { return FromQString(text); });
        QWidget* temperature = Control(window, IDC_TEMP);
        ASSERT_NE(temperature, nullptr);
        const auto runningTimers = [&window] {
            int running = 0;
            for (const QTimer* timer : window.findChildren<QTimer*>()) {
                running += timer->isActive() ? 1 : 0;
            }
            return running;
        };
        EXPECT_EQ(runningTimers(), 0) << "with no tooltip open";
        EXPECT_EQ(ShownToolTip(*temperature), "first");
        QTimer* refresh = temperature->findChild<QTimer*>();
        ASSERT_NE(refresh, nullptr);
        EXPECT_TRUE(refresh->isActive());
        EXPECT_EQ(runningTimers(), 1);

        text = "second";
        Fire(*refresh);
        EXPECT_TRUE(QToolTip::isVisible());
        EXPECT_TRUE(QToolTip::text().contains("second"));
        text = "third";
        EXPECT_TRUE(dialog.UpdateData(false));
        EXPECT_TRUE(QToolTip::text().contains("third")) << "the display direction refreshes it";

        // The pointer leaves: it closes, and its timer stops.
        PointerLeaves(*temperature);
        EXPECT_FALSE(refresh->isActive());
        EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000));
        text = "fourth";
        EXPECT_TRUE(dialog.UpdateData(false));
        EXPECT_FALSE(QToolTip::isVisible()) << "a closed tooltip opened again";
        EXPECT_EQ(runningTimers(), 0);
    });
}

// Esc with a tooltip open closes the tooltip only; the toolkit has hidden it
// by the time the dialog would see the key. Closed by Esc or a click, it
// stays closed until the pointer has left.
TEST(ToolTipTest, EscapeOrAClickClosesTheTooltipUntilThePointerLeaves) {
    const struct {
        const char* name;
        std::function<void(QWidget& control)> close;
    } closings[] = {
        {"Esc",
         [](QWidget& control) {
             QTest::keyClick(control.window()->focusWidget(), Qt::Key_Escape);
         }},
        {"click", [](QWidget& control) { QTest::mouseClick(&control, Qt::LeftButton); }},
    };
    for (const auto& closing : closings) {
        CDialog dialog(IDD_TEST);
        const ModalRun run = RunModal(dialog, [&](QDialog& window) {
            dialog.SetControlToolTip(IDC_TEMP, [] { return CString(u"open"); });
            QWidget* temperature = Control(window, IDC_TEMP);
            ASSERT_NE(temperature, nullptr);
            ASSERT_EQ(ShownToolTip(*temperature), "open");
            closing.close(*temperature);
            EXPECT_TRUE(window.isVisible()) << closing.name << " ended the dialog";
            EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000));

            // The pointer rests on: neither a hover nor an exchange opens it.
            const QPoint inside = temperature->rect().center();
            QHelpEvent rest(QEvent::ToolTip, inside, temperature->mapToGlobal(inside));
            QApplication::sendEvent(temperature, &rest);
            EXPECT_TRUE(dialog.UpdateData(false));
            EXPECT_FALSE(QToolTip::isVisible()) << closing.name;
            // Once the pointer has left, a hover opens it again.
            PointerLeaves(*temperature);
            EXPECT_EQ(ShownToolTip(*temperature), "open") << closing.name;
            PointerLeaves(*temperature);
            // With none open, Esc is the dialog's again.
            QTest::keyClick(window.focusWidget(), Qt::Key_Escape);
        });
        EXPECT_EQ(run, Ended(IDCANCEL)) << closing.name;
    }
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
