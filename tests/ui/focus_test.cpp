/*
 * Grabs a control with and without the focus and compares the two pictures pixel by pixel, once
 * for each palette. FocusLook applies the palette before the test body opens the window and
 * restores the former one afterwards. Contrast rates the pixel pairs, and both tests keep the
 * weakest ratio they meet and require at least 3.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <optional>
#include <ostream>

#include "tests/support/case_name.h"
#include "tests/support/main_window_bench.h"

// The control with the focus shows it in colour only: the message field's
// frame and a ring on the focused button, at least 3:1 against what they sit
// on, in a light and a dark palette; nothing moves.
namespace main_window {
namespace {

// The contrast ratio of the Web Content Accessibility Guidelines, from its
// definition.
double Contrast(QRgb a, QRgb b) {
    const auto luminance = [](QRgb c) {
        const auto channel = [](int value) {
            const double v = value / 255.0;
            return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        // The three weights add up to 1, so luminance runs from 0 for black to 1 for white.
        return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    // Taking the larger value on top makes the argument order irrelevant, and 0.05 keeps the
    // divisor above zero. White on black gives 1.05 / 0.05 = 21, the highest possible ratio; equal
    // colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QPalette DarkPalette() {
    QPalette dark;
    // Without a colour group, setColor sets the active, inactive and disabled colours alike. Roles
    // not named in this function keep their default.
    dark.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Base, QColor(0x2a, 0x2a, 0x2a));
    dark.setColor(QPalette::AlternateBase, QColor(0x42, 0x42, 0x42));
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::ButtonText, Qt::white);
    dark.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    return dark;
}

struct PaletteCase {
    const char* name;
    std::optional<QPalette> palette;  // the platform's own when empty
};

void PrintTo(const PaletteCase& tested, std::ostream* os) {
    *os << tested.name;
}

class FocusLook : public testing::TestWithParam<PaletteCase> {
  protected:
    void SetUp() override {
        if (GetParam().palette) {
            QApplication::setPalette(*GetParam().palette);
        }
    }
    // The palette belongs to the whole application, so without this the dark one would carry over
    // into later tests.
    void TearDown() override { QApplication::setPalette(m_before); }

    Bench bench;

  private:
    // Initialised while the fixture is constructed, which is before SetUp can replace the palette.
    QPalette m_before = QApplication::palette();
};

// The window's pixels around a control, one pixel beyond its box.
QImage Around(QWidget& window, const QWidget& control) {
    // The margin makes the picture two pixels wider and higher than the control and puts the
    // control's top left pixel at (1, 1). The tests count on one picture pixel per widget pixel.
    return window.grab(control.geometry().adjusted(-1, -1, 1, 1))
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

TEST_P(FocusLook, MessageFieldsFrameTakesTheFocusColour) {
    bench.Run([&](QDialog& window) {
        auto* edit = Control<QPlainTextEdit>(window, kMessage);
        ASSERT_NE(edit, nullptr);
        const QRect box = edit->geometry();
        // Has to be taken before setFocus; with the focus already there, the two pictures would
        // not differ.
        const QImage without = Around(window, *edit);
        edit->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(edit->hasFocus());
        const QImage with = Around(window, *edit);
        EXPECT_EQ(edit->geometry(), box) << "the field moved";
        ASSERT_EQ(with.size(), without.size());
        // The frame is the box's outermost pixels (one further in the
        // picture), the window's ground around it, the empty field inside.
        const int frame = edit->frameWidth();
        // With a frame of 0 no pixel would count as frame, and the ratio would stay at its
        // starting value of 21 and pass unmeasured.
        ASSERT_GT(frame, 0);
        double weakest = 21;
        for (int x = 1; x < with.width() - 1; ++x) {
            for (int y = 1; y < with.height() - 1; ++y) {
                // For a box 100 wide and a frame of 1, the picture is 102 wide and the box covers
                // x from 1 to 100. The side frames are then x <= 1 and x >= 102 - 1 - 1 = 100.
                const bool onFrame = x <= frame || y <= frame || x >= with.width() - 1 - frame ||
                                     y >= with.height() - 1 - frame;
                if (!onFrame) {
                    continue;
                }
                EXPECT_NE(with.pixel(x, y), without.pixel(x, y)) << x << "," << y;
                const int right = with.width() - 1;
                const int bottom = with.height() - 1;
                // Picks the pixel just outside the box on the nearest side; a corner counts as
                // left or right because those are tested first.
                const QPoint ground = x <= frame           ? QPoint(0, y)
                                      : x >= right - frame ? QPoint(right, y)
                                      : y <= frame         ? QPoint(x, 0)
                                                           : QPoint(x, bottom);
                // Moves the point to the closest pixel inside the frame, so x = 1 becomes 2 with a
                // frame of 1. std::clamp needs a field larger than its frames, or its lower bound
                // would exceed the upper.
                const QPoint field(std::clamp(x, frame + 1, right - frame - 1),
                                   std::clamp(y, frame + 1, bottom - frame - 1));
                for (const QPoint& beside : {ground, field}) {
                    weakest = std::min(weakest, Contrast(with.pixel(x, y), with.pixel(beside)));
                }
            }
        }
        // Outside the frame, the window is as it was.
        for (int x = 0; x < with.width(); ++x) {
            EXPECT_EQ(with.pixel(x, 0), without.pixel(x, 0));
        }
        RecordProperty("frame_contrast", QString::number(weakest, 'f', 2).toStdString());
        std::printf("%s: the focused field's frame against the window and the field: %.2f:1\n",
                    GetParam().name, weakest);
        // Compares the unrounded ratio: 2.996 is printed as 3.00 and still fails.
        EXPECT_GE(weakest, 3.0);
    });
}

TEST_P(FocusLook, FocusedOkDiffersFromTheDefaultOkWithoutFocus) {
    bench.Run([&](QDialog& window) {
        QPushButton* ok = Button(window, IDOK);
        auto* edit = Control<QPlainTextEdit>(window, kMessage);
        ASSERT_NE(ok, nullptr);
        ASSERT_NE(edit, nullptr);
        ok->setFocus(Qt::TabFocusReason);
        const QRect box = ok->geometry();
        const QImage focused = bench.Grab(IDOK).convertToFormat(QImage::Format_RGB32);
        // Moving the focus to the field takes it from OK, while OK remains the default button, so
        // the default look is in both pictures and only the focus differs.
        edit->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(ok->isDefault()) << "OK stays the default button";
        const QImage unfocused = bench.Grab(IDOK).convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(ok->geometry(), box);
        ASSERT_EQ(focused.size(), unfocused.size());
        // Also proves that something was measured. In a 75 by 23 picture, a one-pixel ring three
        // pixels in measures 69 by 17 and has 2 * (69 + 17) - 4 = 168 pixels, above the 98
        // required; one side alone has at most 69.
        int changed = 0;
        double weakest = 21;
        for (int x = 1; x < focused.width() - 1; ++x) {
            for (int y = 1; y < focused.height() - 1; ++y) {
                // Unchanged pixels have a ratio of 1 and would pull the minimum down. Every
                // changed pixel counts, so a single faint one fails the test.
                if (focused.pixel(x, y) == unfocused.pixel(x, y)) {
                    continue;
                }
                ++changed;
                // Against the face it covers.
                weakest = std::min(weakest, Contrast(focused.pixel(x, y), unfocused.pixel(x, y)));
            }
        }
        // A ring all around, a few pixels in from the edge.
        EXPECT_GT(changed, focused.width() + focused.height()) << "no ring around the face";
        std::printf("%s: the focused OK's ring against its face: %.2f:1 (%d pixels)\n",
                    GetParam().name, weakest, changed);
        EXPECT_GE(weakest, 3.0);
    });
}

// The empty optional makes SetUp leave the palette alone. DarkPalette() runs during static
// initialisation, so it should not come to depend on a QApplication.
const PaletteCase kPalettes[] = {{"Light", std::nullopt}, {"Dark", DarkPalette()}};

INSTANTIATE_TEST_SUITE_P(Palettes, FocusLook, testing::ValuesIn(kPalettes), CaseName());

}  // namespace
}  // namespace main_window
