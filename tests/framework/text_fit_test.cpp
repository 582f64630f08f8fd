// Run once per scale factor; each run's screen comes from an offscreen
// configuration file, and MORVANETIC_EXPECTED_SCALE names its scale.
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRawFont>
#include <cmath>
#include <cstdlib>
#include <ostream>
#include <string>

#include "framework/qt_text.h"
#include "res/main_dialog.h"
#include "test_resources.h"
#include "tests/support/controls.h"
#include "tests/support/qt_printers.h"
#include "tests/support/run_modal.h"

namespace {

// Ties the id that opens a dialog to the table it is built from, so a test can hold the live
// controls against their rows.
struct TemplateCase {
    unsigned id;
    const DialogTemplate* templ;
};

// GoogleTest finds this by argument-dependent lookup and prints the id in messages instead of the
// bytes of the struct.
void PrintTo(const TemplateCase& c, std::ostream* os) {
    *os << "template " << c.id;
}

const TemplateCase kTemplates[] = {
    {IDD_TEST, &kTestDialog},
    {IDD_SMALL, &kSmallDialog},
    {IDD_PROGRAM_MAIN, &kMainDialog},
};

// The fallback is accepted only where the first family is not installed.
QString ExpectedFamily() {
    return QFontDatabase::hasFamily("MS UI Gothic") ? QStringLiteral("MS UI Gothic")
                                                    : QStringLiteral("IPAPGothic");
}

// The controls that show a template text, with that text.
QList<std::pair<QWidget*, QString>> TextControls(QWidget& window, const DialogTemplate& templ) {
    QList<std::pair<QWidget*, QString>> result;
    const QList<QWidget*> controls = ChildControls(window);
    // Controls and rows are paired by position, so ChildControls must give them in template order.
    // A differing count is reported, and the loop then stops at the shorter of the two.
    EXPECT_EQ(controls.size(), std::ssize(templ.controls));
    for (qsizetype i = 0; i < controls.size() && i < std::ssize(templ.controls); ++i) {
        const QString text = ToQString(templ.controls[static_cast<std::size_t>(i)].text);
        // Rows without text have no ink to measure. Of the 18 rows of kTestControls, 13 remain,
        // and the edit is not among them.
        if (!text.isEmpty()) {
            result.append({controls[i], text});
        }
    }
    return result;
}

// Where the text's ink falls, in device pixels of the whole dialog drawn at
// the window's scale with a margin around it, when the control's text is
// drawn as the control draws it but without clipping.
constexpr int kMargin = 40;

QRect InkOf(QWidget& window, QWidget& control, const QString& text) {
    const qreal scale = window.devicePixelRatioF();
    // The margin goes on both sides, so that ink which leaves the window is still caught. A window
    // 300 wide becomes 380, which at scale 1.5 is 570 device pixels.
    const QSize logical = window.size() + QSize(2 * kMargin, 2 * kMargin);
    QImage image(QSize(static_cast<int>(std::ceil(logical.width() * scale)),
                       static_cast<int>(std::ceil(logical.height() * scale))),
                 QImage::Format_RGB32);
    // From here on the painter takes logical coordinates and scales them itself. Without it the
    // text would be drawn at scale 1 and its ink measured in the wrong unit.
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setFont(control.font());
        painter.setPen(Qt::black);
        const QPoint origin = control.mapTo(&window, QPoint(0, 0)) + QPoint(kMargin, kMargin);
        if (auto* label = qobject_cast<QLabel*>(&control)) {
            const int m = label->margin();
            // Text starts inside the label's margin, so the box is narrowed by it on each side
            // before it is moved to the label's place in the image.
            const QRect box = label->contentsRect().adjusted(m, m, -m, -m).translated(origin);
            const int wrap = label->wordWrap() ? Qt::TextWordWrap : 0;
            painter.drawText(box, static_cast<int>(label->alignment()) | wrap | Qt::TextDontClip,
                             text);
        } else {
            // Whatever is not a label is drawn as a push button: centred, with an ampersand taken
            // as a mnemonic mark. A label's text goes without that flag, so its ampersands stay.
            painter.drawText(QRect(origin, control.size()),
                             Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextDontClip, text);
        }
    }
    // Starts null and grows with each pixel that is not white, faint edges of smoothed glyphs
    // included. It stays null if nothing was drawn, which the caller tests for.
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        // Format_RGB32 holds 32 bits for each pixel, so a line can be read as QRgb values.
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(line[x]) != 255) {
                ink |= QRect(x, y, 1, 1);
            }
        }
    }
    return ink;
}

// The device pixels that the control covers, any part of them.
QRect DevicePixelsOf(QWidget& window, QWidget& control) {
    const qreal scale = window.devicePixelRatioF();
    const QPoint origin = control.mapTo(&window, QPoint(0, 0)) + QPoint(kMargin, kMargin);
    // Rounded outwards, so a pixel covered in part counts. At scale 1.25 a control from 53 to 83
    // runs from 66.25 to 103.75 and takes pixels 66 to 103.
    const int left = static_cast<int>(std::floor(origin.x() * scale));
    const int top = static_cast<int>(std::floor(origin.y() * scale));
    const int right = static_cast<int>(std::ceil((origin.x() + control.width()) * scale));
    const int bottom = static_cast<int>(std::ceil((origin.y() + control.height()) * scale));
    // This QRect constructor takes the last pixel inside, not the one past it, hence the -1.
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

std::string Describe(const QRect& r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) +
           "x" + std::to_string(r.height());
}

TEST(TextFitTest, ScreenHasTheScaleOfThisRun) {
    const char* expected = std::getenv("MORVANETIC_EXPECTED_SCALE");
    CDialog dialog(IDD_TEST);
    InspectModal(dialog, [expected](QWidget& window) {
        // With the variable unset, a plain run expects scale 1.
        EXPECT_EQ(window.devicePixelRatioF(), expected ? std::strtod(expected, nullptr) : 1.0);
    });
}

// Adds nothing to its base; it only carries the template case to the TEST_P bodies.
class TemplateTextTest : public testing::TestWithParam<TemplateCase> {};

TEST_P(TemplateTextTest, InkOfEveryTextStaysInsideItsControl) {
    CDialog dialog(GetParam().id);
    InspectModal(dialog, [](QWidget& window) {
        // The lambda needs no capture, as GetParam is static.
        for (const auto& [control, text] : TextControls(window, *GetParam().templ)) {
            const QRect ink = InkOf(window, *control, text);
            const QRect box = DevicePixelsOf(window, *control);
            // Comes before the containment check, so a text that draws nothing is reported as that
            // and not as ink outside the box.
            ASSERT_FALSE(ink.isNull()) << text.toStdString() << " leaves no ink";
            EXPECT_TRUE(box.contains(ink))
                << text.toStdString() << ": ink " << Describe(ink) << " outside the control "
                << Describe(box) << " (device pixels, scale " << window.devicePixelRatioF()
                << ", font " << QFontInfo(control->font()).family().toStdString() << " "
                << QFontInfo(control->font()).pixelSize() << " px)";
        }
    });
}

// The font's own glyphs, not another family's picked for a missing one.
TEST_P(TemplateTextTest, EveryCharacterIsInTheJapaneseGothicItself) {
    CDialog dialog(GetParam().id);
    InspectModal(dialog, [](QWidget& window) {
        for (const auto& [control, text] : TextControls(window, *GetParam().templ)) {
            // A raw font is one single font and knows no fallback, so a glyph borrowed from
            // another family can't hide a missing one.
            const QRawFont font = QRawFont::fromFont(control->font());
            EXPECT_EQ(font.familyName(), ExpectedFamily()) << text.toStdString();
            // Goes by code point, so a character stored as a surrogate pair is looked up once and
            // whole.
            for (uint c : text.toUcs4()) {
                EXPECT_TRUE(font.supportsCharacter(c))
                    << text.toStdString() << ": U+" << std::hex << c;
            }
        }
    });
}

// Whether a value shows whole, for the window to say what its box cuts off.
TEST(TextFitTest, ControlsTellWhetherTheirWholeTextShows) {
    // The expected values rest on the boxes in kTestControls: IDC_TEMP is 23 by 8 dialog units, so
    // a second line fails there, while IDC_MESSAGE is 140 by 22. A change to those sizes can turn
    // a result around.
    const struct {
        int id;
        QString text;
        bool fits;
    } cases[] = {
        {IDC_TEMP, "0", true},
        {IDC_TEMP, "23.5", true},
        {IDC_TEMP, "123456789.123457", false},
        {IDC_TEMP, "1\n2", false},
        {IDC_TIME, "10:15", true},
        {IDC_TIME, "2026-12-22T10:15:02+09:00", false},
        {IDC_MESSAGE, "1000,23.5,45,10:15", true},
        // Two lines show whole in the message box; a third is cut off.
        {IDC_MESSAGE, "1000,23.5,45,10:15\n2000,1,2,3", true},
        {IDC_MESSAGE, "1000\n2000\n3000", false},
        {IDC_MESSAGE, QString(200, u'9'), false},
    };
    // One dialog serves all rows, each of which replaces the text the row before left in the
    // control.
    CDialog dialog(IDD_TEST);
    InspectModal(dialog, [&](QWidget& window) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.text.toStdString());
            QWidget* control = Control(window, c.id);
            ASSERT_NE(control, nullptr);
            if (auto* label = qobject_cast<QLabel*>(control)) {
                label->setText(c.text);
                // What the measure lets through, the control shows inside its box.
                if (c.fits) {
                    // Checks the verdict by drawing, independently of ControlTextFits.
                    EXPECT_TRUE(
                        DevicePixelsOf(window, *label).contains(InkOf(window, *label, c.text)));
                }
            } else {
                // The rows may name only labels and the edit; for another kind of control this
                // cast gives null.
                qobject_cast<QPlainTextEdit*>(control)->setPlainText(c.text);
            }
            EXPECT_EQ(dialog.ControlTextFits(c.id), c.fits);
            CString shown;
            // Even a text that is cut off on screen must read back whole, with its length as the
            // result: 3 for "1\n2".
            EXPECT_EQ(dialog.GetDlgItemText(c.id, shown), c.text.size());
            EXPECT_EQ(ToQString(shown), c.text);
        }
    });
}

INSTANTIATE_TEST_SUITE_P(Templates, TemplateTextTest, testing::ValuesIn(kTemplates),
                         [](const testing::TestParamInfo<TemplateCase>& param) {
                             // Gives names such as Template200. GoogleTest wants them unique, so
                             // no id may stand twice in kTemplates.
                             return "Template" + std::to_string(param.param.id);
                         });

}  // namespace
