/*
 * Opens the main window's menus by mouse, keyboard and accessibility and checks where each one
 * appears, which item it starts on and what choosing an item leads to. Each test runs its body
 * inside `bench.Run` and sets up the handler for a menu or About box before sending the input that
 * opens it, since the input may not return until the menu has closed. Handlers pass what they saw
 * back through captured variables, and the body then asks `Ran` or `WaitRan` whether they were
 * called at all. Tests that close the window also check the result of the run once it has ended.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "tests/support/case_name.h"
#include "tests/support/main_window_bench.h"
#include "tests/support/modal_loop.h"
#include "tests/support/popups.h"

namespace main_window {
namespace {

// The item's text as set, not as drawn: the ampersand marks the mnemonic and has to be there,
// because items are compared and looked up by their full text.
const QString kAboutEntry = QStringLiteral("バージョン情報 Morvane(&A)...");

// A right click as the desktop delivers it, through the window, so that
// mouse presses travel up from the control under the pointer.
void RightClick(QDialog& dialog, QPoint at) {
    // Given the window rather than a widget, Qt itself finds the child under `at`. A click sent to
    // the dialog widget would skip the labels, buttons and message field whose handling is being
    // tested.
    QTest::mouseClick(dialog.windowHandle(), Qt::RightButton, {}, at);
}

// The geometry is relative to the control's parent, so the centre is in the dialog's coordinates
// only for a direct child. A missing control is recorded as a failure and gives (0, 0); ASSERT
// cannot be used in a function that returns a value.
QPoint CentreOf(const QDialog& dialog, int id) {
    const QWidget* control = Control(dialog, id);
    EXPECT_NE(control, nullptr) << "no control " << id;
    return control != nullptr ? control->geometry().center() : QPoint();
}

// The About box, once it opens over the window: closed with its OK after
// `check` ran in it. Menus that open meanwhile are left to the test.
class AboutBoxWatch : public ExpectModal<QDialog> {
  public:
    explicit AboutBoxWatch(std::function<void(QDialog& about)> check = {})
        : ExpectModal<QDialog>([check = std::move(check)](QDialog& about) {
              // The OK click closes the box, so the title and the caller's `check` come before it,
              // while the box is still open.
              EXPECT_EQ(about.windowTitle(), "Morvanetic");
              if (check) {
                  check(about);
              }
              Click(about, IDOK);
          }) {}
};

// The item a menu opened from the keyboard starts on.
const QAction* FirstEnabledItem(const QMenu& menu) {
    // Goes in menu order, and gives null when every item is a separator or disabled.
    for (const QAction* action : menu.actions()) {
        if (!action->isSeparator() && action->isEnabled()) {
            return action;
        }
    }
    return nullptr;
}

// Nothing opens over the window while the event loop turns a few times.
void ExpectNothingOpens() {
    const NoModalOpens nothing;
    // The wait processes events, so a menu or box that the input only queued gets its chance to
    // open while the guard above is still alive.
    QTest::qWait(50);
}

class MainWindowMenus : public testing::Test {
  protected:
    // GoogleTest builds a new fixture for each test, so each one works with a bench of its own.
    Bench bench;
};

// The right-click popup is opened from where the pointer is.
struct ClickPlace {
    // CaseName makes this the last part of the test's name, as in
    // `Places/RightClickPopup.<test>/SenderLabel`, so it must be unique in its table and hold only
    // letters, digits or underscores.
    const char* name;
    // A function rather than a point, because the table is built before any dialog exists whose
    // controls could be measured.
    std::function<QPoint(const QDialog&)> at;  // client coordinates
};

// The two labels show that a right click on plain text reaches the window as one on its bare
// surface does.
const ClickPlace kSurfacePlaces[] = {
    {"WindowSurface", [](const QDialog&) { return QPoint(4, 4); }},
    {"SenderLabel", [](const QDialog& d) { return CentreOf(d, IDC_STATIC_SENDER); }},
    {"TemperatureLabel", [](const QDialog& d) { return CentreOf(d, IDC_STATIC_TEMP2); }},
};

class RightClickPopup : public MainWindowMenus, public testing::WithParamInterface<ClickPlace> {};

TEST_P(RightClickPopup, OffersAboutAtThePointerAndOpensItAfterClosing) {
    bench.Run([&](QDialog& dialog) {
        const QPoint at = GetParam().at(dialog);
        // Set as the popup handler's last act, so that the About box's handler can tell that the
        // choice came first.
        bool chosen = false;
        const ExpectModal<QMenu> inPopup([&](QMenu& menu) {
            EXPECT_EQ(ItemTexts(menu), QStringList{"About"});
            EXPECT_EQ(menu.geometry().topLeft(), dialog.mapToGlobal(at));
            EXPECT_EQ(menu.font(), dialog.font()) << "not the dialogs' font";
            // A menu opened by the mouse starts on no item.
            QTest::qWait(20);
            // Checked after the short wait, because a selection made by a queued event would not
            // show yet if this were asked at once.
            EXPECT_EQ(menu.activeAction(), nullptr);
            ChooseItem(menu, "About");
            chosen = true;
        });
        const AboutBoxWatch about([&](QDialog&) {
            EXPECT_TRUE(chosen);
            EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "opened inside the popup";
        });
        RightClick(dialog, at);
        // The popup has to be over by the time the click returns, so `Ran` is enough here. The
        // About box may open later, from the event loop, and is waited for.
        EXPECT_TRUE(inPopup.Ran()) << "no popup";
        EXPECT_TRUE(about.WaitRan()) << "no About box";
        EXPECT_TRUE(dialog.isVisible());
    });
}

INSTANTIATE_TEST_SUITE_P(Places, RightClickPopup, testing::ValuesIn(kSurfacePlaces), CaseName());

TEST_F(MainWindowMenus, DismissedPopupDoesNothing) {
    bench.Run([&](QDialog& dialog) {
        const Texts before = ShownTexts(dialog);
        const ExpectModal<QMenu> inPopup(
            [](QMenu& popup) { QTest::keyClick(&popup, Qt::Key_Escape); });
        RightClick(dialog, QPoint(4, 4));
        EXPECT_TRUE(inPopup.Ran());
        ExpectNothingOpens();
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(ShownTexts(dialog), before);
    });
}

TEST_F(MainWindowMenus, ButtonsAndTheMessageFieldKeepTheirRightClicks) {
    bench.Run([&](QDialog& dialog) {
        // The start button's press would leave a poll timer behind, which the last check of this
        // test looks for.
        for (const int id : {IDOK, IDC_BUTTON_START}) {
            SCOPED_TRACE(id);
            RightClick(dialog, CentreOf(dialog, id));
            ExpectNothingOpens();
        }
        // The message field opens its own menu, without the window's entry.
        const ExpectModal<QMenu> inPopup([&](QMenu& menu) {
            EXPECT_FALSE(ItemTexts(menu).contains("About"));
            // Joined into one string to search for a part of an item's text; `contains` on the
            // list itself, as in the line above, matches whole items only.
            EXPECT_TRUE(ItemTexts(menu).join(' ').contains("Copy")) << "not the field's own menu";
            EXPECT_EQ(menu.font().family(), dialog.font().family()) << "not the dialogs' font";
            menu.close();
        });
        RightClick(dialog, CentreOf(dialog, kMessage));
        EXPECT_TRUE(inPopup.Ran());
        EXPECT_EQ(PollTimer(dialog), nullptr) << "a right click pressed the start button";
    });
}

// The keyboard's ways to ask for a context menu: Shift+F10, and the Menu key,
// for which the desktop's toolkit sends the request itself.
struct MenuRequest {
    const char* name;
    std::function<void(QWidget& focused)> ask;
};

const MenuRequest kMenuRequests[] = {
    {"ShiftF10",
     [](QWidget& focused) { QTest::keyClick(&focused, Qt::Key_F10, Qt::ShiftModifier); }},
    {"MenuKey",
     [](QWidget& focused) {
         QTest::keyClick(&focused, Qt::Key_Menu);
         const QPoint pointer = QCursor::pos();
         // The request carries the pointer's place, not the button's. The test that expects the
         // popup at the start button's centre therefore needs the window to go by the focused
         // control.
         QContextMenuEvent request(QContextMenuEvent::Keyboard, focused.mapFromGlobal(pointer),
                                   pointer);
         QApplication::sendEvent(&focused, &request);
     }},
};

class KeyboardPopup : public MainWindowMenus, public testing::WithParamInterface<MenuRequest> {};

TEST_P(KeyboardPopup, OpensTheSamePopupAtTheFocusedButton) {
    bench.Run([&](QDialog& dialog) {
        QWidget* start = Button(dialog, IDC_BUTTON_START);
        // Leaves only this lambda, not the whole test: the code after `bench.Run` would still be
        // run.
        ASSERT_NE(start, nullptr);
        start->setFocus();
        const ExpectModal<QMenu> inPopup([&](QMenu& menu) {
            EXPECT_EQ(ItemTexts(menu), QStringList{"About"});
            // `rect()` is in the button's own coordinates, as `mapToGlobal` needs; `geometry()`
            // would add the button's offset in its parent a second time.
            EXPECT_EQ(menu.geometry().topLeft(), start->mapToGlobal(start->rect().center()));
            ChooseItem(menu, "About");
        });
        const AboutBoxWatch about;
        GetParam().ask(*start);
        EXPECT_TRUE(inPopup.Ran()) << "no popup";
        EXPECT_TRUE(about.WaitRan()) << "no About box";
        // The button has the focus, so a key it took for a press would have started polling.
        EXPECT_EQ(PollTimer(dialog), nullptr) << "the key pressed the button";
    });
}

TEST_P(KeyboardPopup, OpensTheMessageFieldsOwnMenuThere) {
    bench.Run([&](QDialog& dialog) {
        auto* message = Control<QPlainTextEdit>(dialog, kMessage);
        ASSERT_NE(message, nullptr);
        message->setFocus();
        const ExpectModal<QMenu> inPopup([](QMenu& menu) {
            EXPECT_FALSE(ItemTexts(menu).contains("About"));
            EXPECT_TRUE(ItemTexts(menu).join(' ').contains("Copy"));
            menu.close();
        });
        GetParam().ask(*message);
        // The field's menu pops up without a loop of its own.
        EXPECT_TRUE(inPopup.WaitRan()) << "no popup";
    });
}

TEST_P(KeyboardPopup, MessageFieldsOwnMenuStartsOnItsFirstItemThatCanBeChosen) {
    // Select All is enabled only when the field holds text. The reading is scripted before the
    // run, and the single tick after `Start` brings it into the field.
    bench.Script().Deliver({.bytes = "1000,23.5,45,10:15", .arrival = {}});
    bench.Run([&](QDialog& dialog) {
        bench.Start();
        bench.Tick();
        auto* message = Control<QPlainTextEdit>(dialog, kMessage);
        ASSERT_NE(message, nullptr);
        message->setFocus();
        const ExpectModal<QMenu> inPopup([](QMenu& menu) {
            // Copy needs a selection; Select All is the first that can be chosen.
            EXPECT_TRUE(QTest::qWaitFor([&] { return menu.activeAction() != nullptr; }, 1000));
            EXPECT_EQ(menu.activeAction(), FirstEnabledItem(menu));
            // The comparison above would also hold if both sides were null, so the item is checked
            // by its text as well. The null test comes first to guard the call to `text()`.
            EXPECT_TRUE(menu.activeAction() != nullptr &&
                        menu.activeAction()->text().contains("Select All"));
            menu.close();
        });
        GetParam().ask(*message);
        EXPECT_TRUE(inPopup.WaitRan()) << "no popup";
    });
}

TEST_P(KeyboardPopup, StartsOnItsFirstItemSoThatOneEnterChoosesIt) {
    bench.Run([&](QDialog& dialog) {
        QWidget* start = Button(dialog, IDC_BUTTON_START);
        ASSERT_NE(start, nullptr);
        start->setFocus();
        const ExpectModal<QMenu> inPopup([&](QMenu& menu) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return menu.activeAction() != nullptr; }, 1000));
            // Return acts on the active item, so it is sent only after the wait for one. No arrow
            // key comes before it, which is the point of the test.
            QTest::keyClick(&menu, Qt::Key_Return);
        });
        const AboutBoxWatch about;
        GetParam().ask(*start);
        EXPECT_TRUE(inPopup.Ran()) << "no popup";
        EXPECT_TRUE(about.WaitRan()) << "no About box";
    });
}

INSTANTIATE_TEST_SUITE_P(Requests, KeyboardPopup, testing::ValuesIn(kMenuRequests), CaseName());

// The window menu: the desktop's title-bar menu is out of reach, so the
// window keeps its own.
struct MenuKey {
    const char* name;
    Qt::Key key;
};

const MenuKey kWindowMenuKeys[] = {{"AltSpace", Qt::Key_Space}, {"AltHyphen", Qt::Key_Minus}};

class WindowMenu : public MainWindowMenus, public testing::WithParamInterface<MenuKey> {};

TEST_P(WindowMenu, EndsWithTheAboutEntryThatOpensTheAboutBox) {
    bench.Run([&](QDialog& dialog) {
        const ExpectModal<QMenu> inMenu([&](QMenu& menu) {
            // Compares the whole list, so an extra item or another order fails too.
            EXPECT_EQ(ItemTexts(menu), (QStringList{"&Close", "-", kAboutEntry}));
            EXPECT_EQ(menu.geometry().topLeft(), dialog.mapToGlobal(QPoint(0, 0)));
            ChooseItem(menu, kAboutEntry);
        });
        const AboutBoxWatch about;
        // Sent to the control with the focus, as a real key press would be, so it has to find its
        // way from there to the window.
        QTest::keyClick(dialog.focusWidget(), GetParam().key, Qt::AltModifier);
        EXPECT_TRUE(inMenu.Ran()) << "no window menu";
        EXPECT_TRUE(about.WaitRan()) << "no About box";
        EXPECT_TRUE(dialog.isVisible());
    });
}

TEST_P(WindowMenu, CloseEndsTheWindowAsTheCloseBoxDoes) {
    const ModalRun run = bench.Run([&](QDialog& dialog) {
        const ExpectModal<QMenu> inMenu([](QMenu& menu) { ChooseItem(menu, "&Close"); });
        QTest::keyClick(dialog.focusWidget(), GetParam().key, Qt::AltModifier);
        EXPECT_TRUE(inMenu.Ran()) << "no window menu";
        EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog.isVisible(); }, 5000));
    });
    // IDCANCEL alone would not prove that the menu closed the window: `RunModal` ends a window
    // left open with the same code, and tells the two apart by `leftOpen`.
    EXPECT_EQ(run, Ended(IDCANCEL));
}

TEST_P(WindowMenu, StartsOnCloseSoThatOneEnterCloses) {
    const ModalRun run = bench.Run([&](QDialog& dialog) {
        const ExpectModal<QMenu> inMenu([](QMenu& menu) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return menu.activeAction() != nullptr; }, 1000));
            // The wait may time out with no active item, so null is ruled out before the text is
            // read.
            EXPECT_TRUE(menu.activeAction() != nullptr && menu.activeAction()->text() == "&Close");
            QTest::keyClick(&menu, Qt::Key_Return);
        });
        QTest::keyClick(dialog.focusWidget(), GetParam().key, Qt::AltModifier);
        EXPECT_TRUE(inMenu.Ran()) << "no window menu";
        EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog.isVisible(); }, 5000));
    });
    EXPECT_EQ(run, Ended(IDCANCEL));
}

INSTANTIATE_TEST_SUITE_P(Keys, WindowMenu, testing::ValuesIn(kWindowMenuKeys), CaseName());

// Voice control and automation choose an item through its accessible press
// action, which the menu's own keys and clicks do not see.
void PressThroughAccessibility(QMenu& menu, const QString& text) {
    QAccessibleInterface* readable = QAccessible::queryAccessibleInterface(&menu);
    ASSERT_NE(readable, nullptr);
    // The position in the list doubles as the accessible child's index, which works because
    // separators count in both: in the window menu `&Close` is 0, the separator 1 and the About
    // entry 2. An unknown text gives -1 and stops at the next check.
    const qsizetype index = ItemTexts(menu).indexOf(text);
    ASSERT_GE(index, 0) << "no item " << text.toStdString();
    QAccessibleInterface* item = readable->child(static_cast<int>(index));
    ASSERT_NE(item, nullptr);
    ASSERT_NE(item->actionInterface(), nullptr);
    item->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

struct AccessiblePress {
    const char* name;
    std::function<void(QDialog& dialog)> open;
    QString item;
    // Chooses the expected outcome: true for a window that ends with IDCANCEL, false for an About
    // box over a window that stays.
    bool closesTheWindow;
};

const AccessiblePress kAccessiblePresses[] = {
    {"PopupAbout",
     [](QDialog& dialog) { QTest::keyClick(dialog.focusWidget(), Qt::Key_F10, Qt::ShiftModifier); },
     "About", false},
    {"WindowMenuAbout",
     [](QDialog& dialog) { QTest::keyClick(dialog.focusWidget(), Qt::Key_Minus, Qt::AltModifier); },
     kAboutEntry, false},
    {"WindowMenuClose",
     [](QDialog& dialog) { QTest::keyClick(dialog.focusWidget(), Qt::Key_Minus, Qt::AltModifier); },
     "&Close", true},
};

// GoogleTest finds this by the argument's namespace, so it has to stay beside the struct. Without
// it, a case would be printed as its raw bytes.
void PrintTo(const AccessiblePress& press, std::ostream* os) {
    *os << press.name;
}

class AccessibleMenuPress : public MainWindowMenus,
                            public testing::WithParamInterface<AccessiblePress> {};

TEST_P(AccessibleMenuPress, RunsTheCommandAndClosesTheMenu) {
    const ModalRun run = bench.Run([&](QDialog& dialog) {
        bool closed = false;
        const ExpectModal<QMenu> inMenu([&](QMenu& menu) {
            PressThroughAccessibility(menu, GetParam().item);
            // Waited for inside the handler, where the menu is at hand; the body reads only the
            // flag.
            closed = QTest::qWaitFor([&] { return !menu.isVisible(); }, 1000);
        });
        // Armed only for items that lead to an About box, and before `open`, so that it is in
        // place when the box appears. It stays empty for Close, and the body then waits for the
        // window to go instead.
        std::optional<AboutBoxWatch> about;
        if (!GetParam().closesTheWindow) {
            about.emplace();
        }
        GetParam().open(dialog);
        EXPECT_TRUE(inMenu.Ran()) << "no menu";
        EXPECT_TRUE(closed) << "the menu stayed open";
        if (about) {
            EXPECT_TRUE(about->WaitRan()) << "no About box";
        } else {
            EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog.isVisible(); }, 5000));
        }
    });
    // After an About item the window is still open when the body ends, so how that run ends says
    // nothing about the item.
    if (GetParam().closesTheWindow) {
        EXPECT_EQ(run, Ended(IDCANCEL));
    }
}

INSTANTIATE_TEST_SUITE_P(Items, AccessibleMenuPress, testing::ValuesIn(kAccessiblePresses),
                         CaseName());

}  // namespace
}  // namespace main_window
