#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <cmath>
#include <string>
#include <utility>

#include "framework/dialog_layout.h"
#include "framework/qt_text.h"
#include "test_resources.h"
#include "tests/support/controls.h"
#include "tests/support/qt_printers.h"
#include "tests/support/run_modal.h"

namespace {

QString ExpectedFamily() {
    return QFontDatabase::hasFamily("MS UI Gothic") ? QStringLiteral("MS UI Gothic")
                                                    : QStringLiteral("IPAPGothic");
}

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

// Dialog units to pixels with the base units of the dialog's font, each edge
// rounded to nearest on its own, so that boxes that meet in units meet in
// pixels.
QRect DialogUnitRect(const QFont& font, int x, int y, int cx, int cy) {
    const QFontMetrics metrics(font);
    const int baseX = static_cast<int>(std::lround(
        metrics.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz") / 52.0));
    const int baseY = metrics.height();
    const auto px = [baseX](int units) {
        return static_cast<int>(std::lround(units * baseX / 4.0));
    };
    const auto py = [baseY](int units) {
        return static_cast<int>(std::lround(units * baseY / 8.0));
    };
    return QRect(QPoint(px(x), py(y)), QPoint(px(x + cx) - 1, py(y + cy) - 1));
}

TEST(LayoutTest, ControlsAreCreatedInTemplateOrderWithTheirIdsAndKinds) {
    CDialog dialog(IDD_TEST);
    InspectModal(dialog, [](QWidget& window) {
        const QList<QWidget*> controls = ChildControls(window);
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
    const struct {
        Qt::Key key;
        int expected[3];
    } cases[] = {
        {Qt::Key_Tab, {1, IDC_START, IDC_MESSAGE}},
        {Qt::Key_Backtab, {IDC_START, 1, IDC_MESSAGE}},
    };
    for (const auto& c : cases) {
        CDialog dialog(IDD_TEST);
        InspectModal(dialog, [&c](QWidget& window) {
            ASSERT_NE(window.focusWidget(), nullptr);
            EXPECT_EQ(window.focusWidget()->objectName(), QString::number(IDC_MESSAGE));
            for (int expected : c.expected) {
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
        const QFontInfo info(window.font());
        EXPECT_EQ(info.family(), ExpectedFamily());
        EXPECT_EQ(info.pixelSize(), 12);
        // Menus and message boxes, which have no template, get the same.
        EXPECT_EQ(QApplication::font(), window.font());
    });
    EXPECT_EQ(StandardDialogFont(), QApplication::font()) << "the font before any dialog";
}

// A static text that does not fit its box may take room to its right and
// below; its top left corner, and every other control, is where the template
// puts it.
TEST(LayoutTest, ControlsSitWhereTheirDialogUnitsPutThem) {
    for (const auto& [id, templ] :
         {std::pair{IDD_TEST, &kTestDialog}, {IDD_SMALL, &kSmallDialog}}) {
        CDialog dialog(id);
        InspectModal(dialog, [templ](QWidget& window) {
            const QFont& font = window.font();
            EXPECT_EQ(window.size(), DialogUnitRect(font, 0, 0, templ->cx, templ->cy).size());
            const QList<QWidget*> controls = ChildControls(window);
            ASSERT_EQ(controls.size(), std::ssize(templ->controls));
            for (qsizetype i = 0; i < controls.size(); ++i) {
                const ControlTemplate& c = templ->controls[static_cast<std::size_t>(i)];
                SCOPED_TRACE("control " + std::to_string(i) + " (" +
                             ToQString(c.text).toStdString() + ")");
                const QRect expected = DialogUnitRect(font, c.x, c.y, c.cx, c.cy);
                const QRect actual = controls[i]->geometry();
                if (c.kind == ControlKind::Label && !c.text.empty()) {
                    EXPECT_EQ(actual.topLeft(), expected.topLeft());
                    EXPECT_GE(actual.height(), expected.height());
                    EXPECT_GE(actual.width(), expected.width());
                } else {
                    EXPECT_EQ(actual, expected);
                }
            }
        });
    }
}

TEST(LayoutTest, NoTwoControlsOverlap) {
    for (unsigned id : {IDD_TEST, IDD_SMALL}) {
        CDialog dialog(id);
        InspectModal(dialog, [](QWidget& window) {
            const QList<QWidget*> controls = ChildControls(window);
            for (qsizetype i = 0; i < controls.size(); ++i) {
                EXPECT_TRUE(window.rect().contains(controls[i]->geometry())) << "control " << i;
                for (qsizetype j = i + 1; j < controls.size(); ++j) {
                    EXPECT_FALSE(controls[i]->geometry().intersects(controls[j]->geometry()))
                        << "controls " << i << " and " << j;
                }
            }
        });
    }
}

// Pinned for IPA P Gothic at 12 pixels, the font `make test` installs, at
// scale 1: base units 7 by 13. The three labels are wider than their boxes in
// units, as their texts need.
TEST(LayoutTest, RectanglesOfTheInstalledFontAtScaleOne) {
    const struct {
        qsizetype index;  // in creation order
        QRect rect;
    } cases[] = {
        {0, QRect(14, 23, 77, 13)},    // "受信メッセージ", 40 units: 70 px
        {1, QRect(91, 13, 245, 36)},   // the edit
        {2, QRect(70, 166, 88, 26)},   // OK
        {3, QRect(193, 166, 87, 23)},  // the second button
        {4, QRect(14, 59, 90, 13)},    // "Port番号 50001", 46 units: 80 px
        {7, QRect(14, 85, 60, 13)},    // "場所コード:", 31 units: 54 px
    };
    CDialog dialog(IDD_TEST);
    InspectModal(dialog, [&cases](QWidget& window) {
        ASSERT_EQ(QFontInfo(window.font()).family(), "IPAPGothic");
        ASSERT_EQ(window.devicePixelRatioF(), 1.0);
        EXPECT_EQ(window.size(), QSize(350, 202));
        const QList<QWidget*> controls = ChildControls(window);
        ASSERT_EQ(controls.size(), std::ssize(kTestDialog.controls));
        for (const auto& c : cases) {
            EXPECT_EQ(controls[c.index]->geometry(), c.rect) << "control " << c.index;
        }
    });
}

TEST(LayoutTest, WindowHasFixedSizeCaptionAndCloseBoxOnly) {
    CDialog dialog(IDD_TEST);
    InspectModal(dialog, [](QWidget& window) {
        EXPECT_EQ(window.windowTitle(), QString::fromUtf16(u"テスト"));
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
        edit->setPlainText(QString(400, QLatin1Char('x')) + QString(20, QLatin1Char('\n')));
        QCoreApplication::processEvents();
        EXPECT_FALSE(edit->verticalScrollBar()->isVisible());
        EXPECT_FALSE(edit->horizontalScrollBar()->isVisible());
        EXPECT_EQ(edit->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        EXPECT_EQ(edit->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    });
}

}  // namespace
