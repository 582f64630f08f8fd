/*
 * Checks what the main window presents around its readings: title, icon, accessible descriptions,
 * the picture it paints while minimised, and how far a toolkit translation reaches. The tests hand
 * bench a lambda that receives the dialog, and most assertions run in there. Tests about
 * translations create a ToolkitTranslations first and keep it alive until they end, so it is in
 * place while the window is up.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTest>

#include "framework/icon_data.h"
#include "framework/translations.h"
#include "framework/win_app.h"
#include "tests/support/main_window_bench.h"
#include "tests/support/message_boxes.h"
#include "tests/support/modal_loop.h"
#include "tests/support/popups.h"

namespace main_window {
namespace {

class MainWindowChrome : public testing::Test {
  protected:
    // GoogleTest builds a new fixture object for each test, so no test inherits the bench of the
    // one before it.
    Bench bench;
};

TEST_F(MainWindowChrome, HasTheProgramsTitleAndIconInEverySize) {
    bench.Inspect([](QDialog& window) {
        EXPECT_EQ(window.windowTitle(), "Morvanetic");
        // Lists compare element by element, so an extra size or another order fails as well as a
        // missing size.
        EXPECT_EQ(window.windowIcon().availableSizes(),
                  (QList<QSize>{{48, 48}, {32, 32}, {16, 16}}));
    });
}

TEST_F(MainWindowChrome, ValuesTellScreenReadersWhatTheyAre) {
    bench.Inspect([&](QDialog& window) {
        for (const Value& value : kValues) {
            EXPECT_EQ(bench.ControlOf(value.id).accessibleDescription(),
                      QString::fromUtf8(value.description))
                << value.id;
            // The check above reads the widget's own property; this one asks for the accessible
            // description, so a text that is set but not passed on is caught.
            EXPECT_EQ(bench.AccessibleText(value.id, QAccessible::Description),
                      QString::fromUtf8(value.description))
                << "not what a screen reader hears: " << value.id;
        }
        // The values themselves stay what the controls show.
        EXPECT_EQ(ShownTexts(window), OpeningTexts());
    });
}

// Minimised, the window is its icon on the dialog's background: 32 pixels
// in the middle of the 411 by 353 client area, at (190, 161).
TEST_F(MainWindowChrome, MinimisedItPaintsItsIconInTheMiddle) {
    bench.Inspect([](QDialog& window) {
        // The expected corner depends on this exact size: (411 - 32) / 2 is 189.5 and (353 - 32) /
        // 2 is 160.5, both rounded up to give (190, 161).
        ASSERT_EQ(window.size(), QSize(411, 353));
        const auto render = [&window] {
            QImage image(window.size(), QImage::Format_ARGB32_Premultiplied);
            // Black shows up wherever the window paints nothing, so a background left out cannot
            // match the palette colour.
            image.fill(Qt::black);
            // Without the DrawChildren flag the controls are left out, leaving only the background
            // and what the window paints itself.
            window.render(&image, {}, {}, QWidget::DrawWindowBackground);
            return image;
        };
        const QImage open = render();
        window.setWindowState(Qt::WindowMinimized);
        const QImage minimised = render();
        window.setWindowState(Qt::WindowNoState);

        QImage expected(window.size(), QImage::Format_ARGB32_Premultiplied);
        expected.fill(window.palette().window().color());
        QPainter painter(&expected);
        AfxGetApp()->LoadIcon(IDR_MAINFRAME)->icon.paint(&painter, QRect(190, 161, 32, 32));
        // The painter has to finish before the image it draws on is compared.
        painter.end();
        EXPECT_EQ(minimised, expected);
        // Guards against a window that paints its icon in both states, which would pass the check
        // above.
        EXPECT_NE(open, expected) << "the open window painted the icon too";
    });
}

TEST_F(MainWindowChrome, DraggedMinimisedItShowsItsIcon) {
    const HICON icon = AfxGetApp()->LoadIcon(IDR_MAINFRAME);
    ASSERT_NE(icon, nullptr);
    // This compares handles rather than pictures: the window has to answer with the same handle
    // that LoadIcon returned here.
    EXPECT_EQ(bench.Dlg().SendMessage(WM_QUERYDRAGICON), reinterpret_cast<LRESULT>(icon));
}

// The user's language reaches the toolkit's own texts, and only those.
class TranslatedChrome : public MainWindowChrome {};

TEST_F(TranslatedChrome, MessageFieldsMenuIsInJapanese) {
    const ToolkitTranslations japanese{QLocale(QLocale::Japanese, QLocale::Japan)};
    ASSERT_TRUE(japanese.Loaded()) << "Qt's Japanese translation is not installed";
    bench.Run([](QDialog& window) {
        auto* message = Control<QPlainTextEdit>(window, kMessage);
        ASSERT_NE(message, nullptr);
        message->setFocus();
        QStringList items;
        // Set up before the key press, so that the menu is caught when it opens; closing it keeps
        // it from outliving the check.
        const ExpectModal<QMenu> inMenu([&](QMenu& menu) {
            items = ItemTexts(menu);
            menu.close();
        });
        QTest::keyClick(message, Qt::Key_F10, Qt::ShiftModifier);
        EXPECT_TRUE(inMenu.WaitRan()) << "no menu";
        EXPECT_TRUE(items.join(' ').contains("コピー")) << items.join(' ').toStdString();
    });
}

TEST_F(TranslatedChrome, WindowsStayLeftToRightInARightToLeftLanguage) {
    const ToolkitTranslations hebrew{QLocale(QLocale::Hebrew, QLocale::Israel)};
    ASSERT_TRUE(hebrew.Loaded()) << "Qt's Hebrew translation is not installed";
    // Qt can switch a whole application to right-to-left when such a translation is installed, and
    // windows inherit that direction by default.
    EXPECT_EQ(QApplication::layoutDirection(), Qt::LeftToRight);
    bench.Inspect([](QDialog& window) {
        EXPECT_EQ(window.layoutDirection(), Qt::LeftToRight);
        EXPECT_FALSE(window.isRightToLeft());
    });
}

TEST_F(TranslatedChrome, DataExchangeMessagesStayAsTheyAre) {
    const ToolkitTranslations japanese{QLocale(QLocale::Japanese, QLocale::Japan)};
    ASSERT_TRUE(japanese.Loaded());
    const MessageBoxes boxes;
    bench.Run([](QDialog& window) {
        auto* temperature = Control<QLabel>(window, IDC_STATIC_TEMP1);
        ASSERT_NE(temperature, nullptr);
        temperature->setText("abc");
        Click(window, IDOK);
    });
    // Stops the test when no box came, because front() on an empty container is undefined.
    ASSERT_EQ(boxes.Seen().size(), 1u);
    EXPECT_EQ(boxes.Seen().front().text, "Enter a number.");
}

}  // namespace
}  // namespace main_window
