/*
 * Checks that characters which steer the direction of text are made visible, each as one U+FFFD,
 * while other characters pass unchanged. The two tables give both sides of the line, and each
 * entry is tried with the predicate as well as with the replacement.
 */
#include "framework/base/direction_controls.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>

namespace {

constexpr char16_t kDirectionControls[] = {
    u'\u200E', u'\u200F', u'\u061C',                        // marks
    u'\u202A', u'\u202B', u'\u202C', u'\u202D', u'\u202E',  // embeddings, overrides
    u'\u2066', u'\u2067', u'\u2068', u'\u2069',             // isolates
};

// Their neighbours in the code charts, other invisible format characters,
// the stand-in itself and the halves of a surrogate pair.
constexpr char16_t kOthers[] = {
    u'\u061B', u'\u061D', u'\u200B', u'\u200C', u'\u200D', u'\u2029',
    u'\u202F', u'\u2065', u'\u206A', u'\uFEFF', u'\uFFFE', u'\uFFFD',
    u'A',      u'\u05D0', u'\u0627', u'\0',     u'\xD83D', u'\xDE00',
};

TEST(DirectionControls, EachShowsAsOneStandIn) {
    for (const char16_t control : kDirectionControls) {
        SCOPED_TRACE(static_cast<unsigned>(control));
        EXPECT_TRUE(IsDirectionControl(control));
        const std::u16string text = std::u16string(u"10:15 ") + control + u"time";
        EXPECT_EQ(WithDirectionControlsShown(text), u"10:15 \uFFFDtime");
    }
}

TEST(DirectionControls, EverythingElseShowsAsSent) {
    std::u16string text;
    for (const char16_t other : kOthers) {
        SCOPED_TRACE(static_cast<unsigned>(other));
        EXPECT_FALSE(IsDirectionControl(other));
        text += other;
    }
    // Checked as one string, so the two surrogate halves at the end stand together as a pair and
    // must stay whole.
    EXPECT_EQ(WithDirectionControlsShown(text), text);
}

TEST(DirectionControls, ARunOfThemKeepsItsLength) {
    // The array has no closing zero, so its length is passed.
    const std::u16string run(kDirectionControls, std::size(kDirectionControls));
    EXPECT_EQ(WithDirectionControlsShown(u"\u202E" + run + u"1000"),
              std::u16string(run.size() + 1, u'\uFFFD') + u"1000");
}

}  // namespace
