/*
 * Opens dialogs from the test templates and compares the real widgets with what the templates ask
 * for: order, ids, kinds, tab order, font, geometry and window flags. The checks run in scripts
 * that InspectModal calls on the open window, since the widgets exist only then. ChildControls
 * gives the widgets in creation order, so an index into it is also an index into the template's
 * controls. The exact rectangles hold for one font at one scale, while the other checks do not
 * depend on those pixel values.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <string>
#include <vector>

#include "framework/dialog_layout.h"
#include "test_resources.h"
#include "tests/support/controls.h"
#include "tests/support/qt_printers.h"
#include "tests/support/run_modal.h"

namespace {

// The family expected of the dialog font: MS UI Gothic where it is installed, otherwise
// IPAPGothic. Asking the font database lets the font test pass on machines with either.
QString ExpectedFamily() {
    return QFontDatabase::hasFamily("MS UI Gothic") ? QStringLiteral("MS UI Gothic")
                                                    : QStringLiteral("IPAPGothic");
}

// Tells whether the widget is of the Qt class that stands for the kind. An icon has no class to
// compare with here and gives false, so a template that held one would fail the check that calls
// this.
bool IsOfKind(QWidget* widget, ControlKind kind) {
    switch (kind) {
        case ControlKind::PushButton:
            return qobject_cast<QPushButton*>(widget) != nullptr;
        case ControlKind::Label:
            return qobject_cast<QLabel*>(widget) != nullptr;
        case ControlKind::Edit:
            return qobject_cast<QPlainTextEdit*>(widget) != nullptr;
        case ControlKind::Icon:
            break;
    }
    return false;
}

TEST(LayoutTest, ControlsAreCreatedInTemplateOrderWithTheirIdsAndKinds) {
    CDialog dialog(IDD_TEST);
    InspectModal(dialog, [](QWidget& window) {
        const QList<QWidget*> controls = ChildControls(window);
        // An ASSERT, because the loop uses the widget's index on the template's array too.
        ASSERT_EQ(controls.size(), std::ssize(kTestDialog.controls));
        for (qsizetype i = 0; i < controls.size(); ++i) {
            const ControlTemplate& control = kTestDialog.controls[static_cast<std::size_t>(i)];
            // A control without an id has no name.
            EXPECT_EQ(controls[i]->objectName(),
                      control.id == kNoId ? QString() : QString::number(control.id))
                << "control " << i;
            EXPECT_TRUE(IsOfKind(controls[i], control.kind))
                << "control " << i << " is a " << controls[i]->metaObject()->className();
            EXPECT_TRUE(controls[i]->isVisible()) << "control " << i;
        }
    });
}

TEST(LayoutTest, FocusStartsOnTheFirstTabStopAndTabFollowsTemplateOrder) {
    // Three presses go once round the three tab stops: from IDC_MESSAGE, Tab leads to 1, then
    // IDC_START, then back to IDC_MESSAGE, and Backtab takes the same ring the other way.
    const struct {
        Qt::Key key;
        int expected[3];
    } cases[] = {
        {Qt::Key_Tab, {1, IDC_START, IDC_MESSAGE}},
        {Qt::Key_Backtab, {IDC_START, 1, IDC_MESSAGE}},
    };
    for (const auto& c : cases) {
        // A new dialog for each key, so that both rounds begin with the focus the dialog sets
        // itself.
        CDialog dialog(IDD_TEST);
        InspectModal(dialog, [&c](QWidget& window) {
            ASSERT_NE(window.focusWidget(), nullptr);
            EXPECT_EQ(window.focusWidget()->objectName(), QString::number(IDC_MESSAGE));
            for (int expected : c.expected) {
                // The focus widget is asked for again on each pass, as the key has to go to the
                // control that the last one moved to.
                QTest::keyClick(window.focusWidget(), c.key);
                ASSERT_NE(window.focusWidget(), nullptr);
                EXPECT_EQ(window.focusWidget()->objectName(), QString::number(expected))
                    << QTest::toString(c.key);
            }
        });
    }
}

TEST(LayoutTest, DialogFontIsNinePointJapaneseGothic) {
    CDialog dialog(IDD_TEST);
    InspectModal(dialog, [](QWidget& window) {
        // QFontInfo describes the font that was really found, whereas QFont would repeat the one
        // requested. At 96 dots per inch nine points are 9 × 96 / 72 = 12 pixels.
        const QFontInfo info(window.font());
        EXPECT_EQ(info.family(), ExpectedFamily());
        EXPECT_EQ(info.pixelSize(), 12);
        // Menus and message boxes, which have no template, get the same.
        EXPECT_EQ(QApplication::font(), window.font());
    });
    EXPECT_EQ(StandardDialogFont(), QApplication::font()) << "the font before any dialog";
}

TEST(LayoutTest, NoTwoControlsOverlap) {
    for (unsigned id : {IDD_TEST, IDD_SMALL}) {
        CDialog dialog(id);
        InspectModal(dialog, [](QWidget& window) {
            const QList<QWidget*> controls = ChildControls(window);
            for (qsizetype i = 0; i < controls.size(); ++i) {
                EXPECT_TRUE(window.rect().contains(controls[i]->geometry())) << "control " << i;
                // Starting at i + 1 compares each pair once and no control with itself. Edges that
                // merely meet do not intersect: a box at x 14, 77 wide, covers the columns 14 to
                // 90, and its neighbour may begin at 91.
                for (qsizetype j = i + 1; j < controls.size(); ++j) {
                    EXPECT_FALSE(controls[i]->geometry().intersects(controls[j]->geometry()))
                        << "controls " << i << " and " << j;
                }
            }
        });
    }
}

// Every control of both test templates, pinned for IPA P Gothic at 12 pixels,
// the font `make test` installs, at scale 1: base units 7 by 13, so x and
// width are units times 7/4 and y and height units times 13/8, each edge
// rounded on its own (boxes that meet in units meet in pixels). A label
// whose text needs more room than its box takes free room to its right, and
// a line's height: "受信メッセージ" 40 units but 77 px, "Port番号 50001",
// "場所コード:", "時刻:" and the markup label likewise.
TEST(LayoutTest, RectanglesOfTheInstalledFontAtScaleOne) {
    // The first label shows the widening: 40 units are 40 × 7 / 4 = 70 pixels, the text needs 77,
    // and 14 + 77 = 91 is where the edit begins. Rounding the edges separately can make equal
    // widths differ by a pixel: 50 units from 40 run from 70 to 157.5, rounded to 158, which is 88
    // wide, while 50 units from 110 run from 192.5, rounded to 193, to 280, which is 87.
    const struct {
        unsigned id;
        QSize size;
        std::vector<QRect> controls;  // in creation order
    } cases[] = {
        {IDD_TEST,
         QSize(350, 202),
         {
             QRect(14, 23, 77, 13),     // "受信メッセージ"
             QRect(91, 13, 245, 36),    // the edit
             QRect(70, 166, 88, 26),    // OK
             QRect(193, 166, 87, 23),   // the second button
             QRect(14, 59, 90, 13),     // "Port番号 50001"
             QRect(105, 59, 89, 13),    // "送信元IPアドレス"
             QRect(196, 59, 105, 13),   // the sender
             QRect(14, 85, 60, 13),     // "場所コード:"
             QRect(74, 85, 50, 13),     // the code
             QRect(133, 85, 29, 13),    // "温度:"
             QRect(165, 85, 40, 13),    // the temperature
             QRect(208, 85, 14, 13),    // "℃"
             QRect(231, 85, 29, 13),    // "湿度:"
             QRect(263, 85, 38, 13),    // the humidity
             QRect(305, 85, 14, 13),    // "％"
             QRect(44, 111, 29, 13),    // "時刻:"
             QRect(77, 111, 84, 13),    // the time
             QRect(175, 111, 105, 14),  // the markup label
         }},
        {IDD_SMALL, QSize(210, 72), {QRect(14, 13, 29, 13), QRect(61, 36, 88, 23)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("template " + std::to_string(c.id));
        CDialog dialog(c.id);
        InspectModal(dialog, [&c](QWidget& window) {
            // The numbers hold for this font and scale alone, so another set-up stops here with
            // the reason, not with a list of rectangles that differ.
            ASSERT_EQ(QFontInfo(window.font()).family(), "IPAPGothic");
            ASSERT_EQ(window.devicePixelRatioF(), 1.0);
            EXPECT_EQ(window.size(), c.size);
            const QList<QWidget*> controls = ChildControls(window);
            ASSERT_EQ(controls.size(), std::ssize(c.controls));
            for (qsizetype i = 0; i < controls.size(); ++i) {
                EXPECT_EQ(controls[i]->geometry(), c.controls[static_cast<std::size_t>(i)])
                    << "control " << i;
            }
        });
    }
}

TEST(LayoutTest, WindowHasFixedSizeCaptionAndCloseBoxOnly) {
    CDialog dialog(IDD_TEST);
    InspectModal(dialog, [](QWidget& window) {
        EXPECT_EQ(window.windowTitle(), QString::fromUtf16(u"テスト"));
        // Equal minimum and maximum sizes are what keeps the user from resizing the window.
        EXPECT_EQ(window.minimumSize(), window.size());
        EXPECT_EQ(window.maximumSize(), window.size());
        const Qt::WindowFlags flags = window.windowFlags();
        EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
        EXPECT_TRUE(flags.testFlag(Qt::WindowSystemMenuHint));
        EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
        EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
        EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    });
}

TEST(LayoutTest, MessageEditIsReadOnlyAndShowsNoScrollBars) {
    CDialog dialog(IDD_TEST);
    InspectModal(dialog, [](QWidget& window) {
        auto* edit = Control<QPlainTextEdit>(window, IDC_MESSAGE);
        ASSERT_NE(edit, nullptr);
        EXPECT_TRUE(edit->isReadOnly());
        // Far more lines than the 36 pixel high edit can show, so a vertical bar that came when
        // needed would appear. The events are processed first to let the edit react to the new
        // text.
        edit->setPlainText(QString(400, QLatin1Char('x')) + QString(20, QLatin1Char('\n')));
        QCoreApplication::processEvents();
        EXPECT_FALSE(edit->verticalScrollBar()->isVisible());
        EXPECT_FALSE(edit->horizontalScrollBar()->isVisible());
        // The policies are checked as well, since a bar may be hidden merely because the present
        // text does not call for it.
        EXPECT_EQ(edit->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        EXPECT_EQ(edit->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    });
}

}  // namespace
