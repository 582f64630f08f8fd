#include <gtest/gtest.h>

#include <QDialog>
#include <QImage>
#include <QLabel>
#include <string>

#include "tests/support/main_window_bench.h"
#include "tests/support/qt_printers.h"

// A value, sender or time too long for its box shows its leading characters
// and "…", so that it never reads as another value; only the display is cut.
namespace main_window {
namespace {

// Whether the window's label looks exactly like one of the toolkit's own
// plain labels showing `text` in the same box, font and palette.
bool LooksLike(QWidget& window, QLabel& label, const QString& text) {
    QLabel reference(&window);
    reference.setTextFormat(Qt::PlainText);
    reference.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    reference.setFont(label.font());
    reference.setGeometry(label.geometry());
    reference.setText(text);
    return reference.grab().toImage() == label.grab().toImage();
}

TEST(ClippedValues, ShowTheLeadingCharactersThatFitAndAnEllipsis) {
    const struct {
        const char* payload;
        int id;
        QString whole;
        QString displayed;  // with the template's font
    } cases[] = {
        {"1000,123456789.123456,45,10:15", IDC_STATIC_TEMP1, "123456789.123456", "123…"},
        {"1000,123456789.123456,45,10:15", IDC_STATIC_HUMID1, "45", "45"},
        {"1000,1e+300,-0.000123456789012345,10:15:30.1234", IDC_STATIC_TEMP1, "1e+300", "1e+…"},
        {"1000,1e+300,-0.000123456789012345,10:15:30.1234", IDC_STATIC_HUMID1,
         "-0.000123456789012345", "-0.0…"},
        {"1000,1e+300,-0.000123456789012345,10:15:30.1234", IDC_STATIC_TIME1, "10:15:30.1234",
         "10:15:30.1…"},
        // Line ends and spaces at the end are not cut off; lines hidden below are.
        {"1000,1,2,10:15\n  ", IDC_STATIC_TIME1, "10:15\n  ", "10:15\n  "},
        {"1000,1,2,10:15\nmore", IDC_STATIC_TIME1, "10:15\nmore", "10:15…"},
        {"1000,1,2,\n\n\n10:15", IDC_STATIC_TIME1, "\n\n\n10:15", "…"},
    };
    for (const auto& c : cases) {
        Bench bench;
        bench.Run([&](QDialog& window) {
            bench.Start();
            bench.SendAndTick(c.payload);
            auto* label = Control<QLabel>(window, c.id);
            ASSERT_NE(label, nullptr);
            EXPECT_TRUE(LooksLike(window, *label, c.displayed)) << c.payload << " " << c.id;
            // The text itself stays whole: the tooltip, a screen reader and
            // the read-back have it.
            EXPECT_EQ(bench.Text(c.id), c.whole.toStdString());
            const QString tip = bench.ToolTipOf(c.id);
            EXPECT_EQ(tip.endsWith("\n" + c.whole), c.displayed != c.whole) << c.payload;
            const QString name = bench.AccessibleText(c.id, QAccessible::Name);
            EXPECT_TRUE(name.contains(c.whole) && !name.contains(u'…')) << name.toStdString();
            bench.Leave();
        });
    }
}

// The display follows each new text of the same label, cut or whole.
TEST(ClippedValues, FollowTheLabelsLaterTexts) {
    const struct {
        const char* payload;
        QString displayed;
    } readings[] = {
        {"1000,123456789.123456,45,10:15", "123…"},
        {"1000,23.5,45,10:15", "23.5"},
        {"1000,1e+300,45,10:15", "1e+…"},
    };
    Bench bench;
    bench.Run([&](QDialog& window) {
        bench.Start();
        auto* label = Control<QLabel>(window, IDC_STATIC_TEMP1);
        ASSERT_NE(label, nullptr);
        for (const auto& r : readings) {
            bench.SendAndTick(r.payload);
            EXPECT_TRUE(LooksLike(window, *label, r.displayed)) << r.payload;
        }
        bench.Leave();
    });
}

TEST(ClippedValues, OkReadsBackTheWholeText) {
    Bench bench;
    const ModalRun run = bench.Run([&](QDialog& window) {
        bench.Start();
        bench.SendAndTick("1000,123456789.123456,-0.000123456789012345,10:15\nmore");
        Click(window, IDOK);
    });
    ASSERT_EQ(run, Ended(IDOK)) << "what the window showed did not read back";
    bench.Inspect([&](QDialog&) {
        EXPECT_EQ(bench.Text(IDC_STATIC_TEMP1), "123456789.123456");
        EXPECT_EQ(bench.Text(IDC_STATIC_HUMID1), "-0.000123456789012345");
        EXPECT_EQ(bench.Text(IDC_STATIC_TIME1), "10:15\nmore");
    });
}

}  // namespace
}  // namespace main_window
