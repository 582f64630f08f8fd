/*
 * Checks that text which looks like markup reaches the user character for character in labels, the
 * edit, tool tips and message boxes. The dialog tests put the text in through the framework and
 * look at the Qt widgets inside the callback given to InspectModal. The label test also compares
 * pixels, because a widget may hold the right string and still draw it differently. The message
 * box test looks at the recorded box once the call has returned.
 */
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <algorithm>
#include <cstdlib>

#include "bound_dialog.h"
#include "framework/data_exchange.h"
#include "framework/message_box.h"
#include "framework/qt_text.h"
#include "test_resources.h"
#include "tests/support/controls.h"
#include "tests/support/message_boxes.h"
#include "tests/support/qt_printers.h"
#include "tests/support/run_modal.h"
#include "tests/support/tool_tips.h"
#include "tests/support/watchdog.h"

namespace {

// Would be bold "x" and " & y" as markup, and lose its ampersand as a
// mnemonic.
const QString kMarkup = QStringLiteral("<b>x</b> & y");

// The width of the ink of an image, in its pixels: what differs from the
// colour of its top left corner.
int InkWidth(const QImage& image) {
    const QRgb background = image.pixel(0, 0);
    int left = image.width();
    int right = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != background) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    // Both ends are inclusive, so ink in columns 5 to 9 gives 5. An image of one colour keeps the
    // starting values, so a blank one 60 pixels wide gives -60.
    return right - left + 1;
}

// The label as drawn, against the same text drawn literally in its font.
void ExpectDrawnLiterally(QLabel& label) {
    const QImage shown = label.grab().toImage();
    // Same pixel size and same ratio as the grab, so both widths count device pixels and can be
    // compared at any scale.
    QImage literal(shown.size(), QImage::Format_RGB32);
    literal.setDevicePixelRatio(shown.devicePixelRatio());
    literal.fill(Qt::white);
    {
        // The inner block ends the painter before the image is read.
        QPainter painter(&literal);
        painter.setFont(label.font());
        painter.setPen(Qt::black);
        // This overload takes the baseline, so the ascent puts the line at the top of the image.
        // It knows neither tags nor mnemonics, which makes it the reference.
        painter.drawText(QPointF(2, QFontMetrics(label.font()).ascent()), label.text());
    }
    // Only widths are compared, so the text may start at another place in the label; one pixel is
    // left for rounding. Swallowed tags would narrow the ink by far more.
    EXPECT_LE(std::abs(InkWidth(shown) - InkWidth(literal)), 1)
        << "shown " << InkWidth(shown) << " px, literal " << InkWidth(literal) << " px";
}

TEST(PlainTextTest, LabelShowsMarkupLiterally) {
    BoundDlg dialog;
    dialog.m_strSender = FromQString(kMarkup);
    InspectModal(dialog, [](QWidget& window) {
        // The first label gets its text from the bound member, the second from the dialog
        // template, so both ways in are covered.
        for (int id : {IDC_SENDER, IDC_MARKUP}) {
            SCOPED_TRACE(id);
            auto* label = Control<QLabel>(window, id);
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->text(), kMarkup);
            EXPECT_EQ(label->textFormat(), Qt::PlainText);
            ExpectDrawnLiterally(*label);
        }
    });
}

TEST(PlainTextTest, EditShowsMarkupLiterally) {
    BoundDlg dialog;
    dialog.m_strMessage = FromQString(kMarkup);
    InspectModal(dialog, [](QWidget& window) {
        auto* edit = Control<QPlainTextEdit>(window, IDC_MESSAGE);
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->toPlainText(), kMarkup);
    });
}

// A tooltip reads any text that looks like markup as markup, unless told.
TEST(PlainTextTest, ToolTipShowsMarkupLiterally) {
    // Declared before the dialog and so destroyed after it, as the tool tip callbacks hold
    // references to these elements. The samples add an attribute, entities, a line end and double
    // spaces, which markup would change or collapse.
    const QString texts[] = {
        kMarkup,
        "<p style='color:red'>red</p>",
        "&lt;escaped&gt; &amp;",
        "first line\n<i>second</i>  with  spaces",
    };
    CDialog dialog(IDD_TEST);
    InspectModal(dialog, [&](QWidget& window) {
        QWidget* sender = Control(window, IDC_SENDER);
        ASSERT_NE(sender, nullptr);
        for (const QString& text : texts) {
            dialog.SetControlToolTip(IDC_SENDER, [&text] { return FromQString(text); });
            EXPECT_EQ(ShownToolTip(*sender), text);
        }
    });
}

TEST(PlainTextTest, MessageBoxShowsMarkupLiterally) {
    const Watchdog watchdog;
    const MessageBoxes boxes;
    EXPECT_EQ(AfxMessageBox(FromQString(kMarkup)), IDOK);
    // Stops the test here if no box was recorded, since the next lines index the first one.
    ASSERT_EQ(boxes.Seen().size(), 1u);
    EXPECT_EQ(boxes.Seen()[0].text, kMarkup);
    EXPECT_EQ(boxes.Seen()[0].format, Qt::PlainText);
}

}  // namespace
