#include <gtest/gtest.h>

#include <QDialog>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QPlainTextEdit>
#include <QRawFont>
#include <QTextBlock>
#include <QTextLayout>
#include <string>

#include "tests/support/main_window_bench.h"
#include "tests/support/needs.h"
#include "tests/support/process_locale.h"

// With the fonts the package suggests installed, what IPA P Gothic lacks
// draws as glyphs in the message field: the toolkit falls back on them by
// itself, no font is named for it.
namespace main_window {
namespace {

struct Sample {
    const char* what;
    std::string text;  // UTF-8
    char32_t lacked;   // a character of it that the Gothic has no glyph for
};

const Sample kSamples[] = {
    {"a kanji beyond JIS X 0208 (U+20BB7)", "\xF0\xA0\xAE\xB7", U'\U00020BB7'},
    {"a Hangul word", "\xED\x95\x9C\xEA\xB5\xAD\xEC\x96\xB4", U'\uD55C'},
    {"an emoji (U+1F321)", "\xF0\x9F\x8C\xA1", U'\U0001F321'},
};

bool SuggestedFontsInstalled() {
    const QStringList families = QFontDatabase::families();
    return families.contains("Noto Sans CJK JP") && families.contains("Noto Color Emoji");
}

TEST(FallbackGlyphs, WhatTheGothicLacksDrawsInTheMessageField) {
    if (!SuggestedFontsInstalled()) {
        END_TEST_FOR_LACK_OF(
            "the suggested fonts (packages fonts-noto-cjk, fonts-noto-color-emoji)");
    }
    const ScopedUserLocale locale("C.UTF-8");
    ASSERT_TRUE(locale.Applied());
    Bench bench;
    bench.Run([&](QDialog& dialog) {
        bench.Start();
        auto* field = Control<QPlainTextEdit>(dialog, kMessage);
        ASSERT_NE(field, nullptr);
        for (const Sample& sample : kSamples) {
            SCOPED_TRACE(sample.what);
            bench.SendAndTick(sample.text);
            ASSERT_EQ(ControlText(dialog, kMessage), sample.text);
            // Else the check below would not need the fallback.
            EXPECT_FALSE(QRawFont::fromFont(field->font()).supportsCharacter(sample.lacked));

            // The layout the field painted its text with; glyph 0 is the
            // missing glyph's box.
            field->grab();
            const QTextBlock block = field->document()->firstBlock();
            ASSERT_NE(block.layout(), nullptr);
            const QList<QGlyphRun> runs = block.layout()->glyphRuns(0, block.length());
            ASSERT_FALSE(runs.isEmpty());
            for (const QGlyphRun& run : runs) {
                for (const quint32 glyph : run.glyphIndexes()) {
                    EXPECT_NE(glyph, 0u) << "a box in " << run.rawFont().familyName().toStdString();
                }
            }
        }
    });
}

}  // namespace
}  // namespace main_window
