#include <gtest/gtest.h>
#include <locale.h>
#include <malloc.h>

#include <QCoreApplication>
#include <QDialog>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>
#include <array>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/loopback.h"
#include "tests/support/main_window_bench.h"
#include "tests/support/process_locale.h"

// Bursts of what anyone on the network may send, through the real window with
// its reception started: it shows exactly what each datagram should give,
// keeps its number formats, keeps its heap flat and still answers a click.
namespace main_window {
namespace {

using namespace std::string_literals;
using namespace std::chrono_literals;

// The socket's queue, at the default receive buffer, was measured to hold 256
// datagrams of up to 64 bytes, 166 of 256 bytes, 25 of 4 KiB and 3 of 65,507
// bytes. A round of at most 48 datagrams and 64 KiB of payload, or of one
// larger datagram alone, fits with room to spare.
constexpr std::size_t kRoundDatagrams = 48;
constexpr std::size_t kRoundBytes = 64 * 1024;

// How many datagrams of the list each round takes, in order.
std::vector<std::size_t> RoundSizes(std::span<const std::string> payloads) {
    std::vector<std::size_t> sizes;
    std::size_t count = 0;
    std::size_t bytes = 0;
    for (const std::string& payload : payloads) {
        if (count > 0 && (count == kRoundDatagrams || bytes + payload.size() > kRoundBytes)) {
            sizes.push_back(count);
            count = 0;
            bytes = 0;
        }
        ++count;
        bytes += payload.size();
    }
    if (count > 0) {
        sizes.push_back(count);
    }
    return sizes;
}

// The window on the bench, and network text read as UTF-8.
class HostileBurst : public testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(locale.Applied()); }

    // A burst is worked off inside one modal run, which takes its time under
    // valgrind: longer than a watchdog's usual timeout.
    void RunWindow(const std::function<void(QDialog&)>& body) {
        bench.Run(body, std::chrono::minutes(2));
    }

    void SendRound(std::span<const std::string> round) {
        for (const std::string& payload : round) {
            ASSERT_TRUE(bench.Loopback().Sender().SendTo(bench.Loopback().Port(), payload))
                << payload.size() << " bytes";
        }
    }

    // One timer message for a datagram that waits, then what it posted (the
    // paint of what it changed, among others), as the event loop would
    // deliver it but without the loop's timers, of which the running poll
    // timer could take a datagram of its own.
    void TickOne(QDialog& dialog) {
        ASSERT_TRUE(loopback::WaitReadable(Socket())) << "a datagram of the round is lost";
        Tick(dialog);
        QCoreApplication::sendPostedEvents();
    }

    // After a round: nothing waits any more, and a tick changes nothing.
    void ExpectWorkedOff(QDialog& dialog) {
        EXPECT_FALSE(loopback::WaitReadable(Socket(), 0ms)) << "more datagrams than ticks";
        const Texts before = ShownTexts(dialog);
        Tick(dialog);
        EXPECT_EQ(ShownTexts(dialog), before) << "a tick with nothing waiting changed the window";
    }

    // Sends the datagrams in rounds and runs `each` after the tick of each.
    template <class Each>
    void BurstThrough(QDialog& dialog, std::span<const std::string> payloads, Each each) {
        std::size_t next = 0;
        for (const std::size_t size : RoundSizes(payloads)) {
            const auto round = payloads.subspan(next, size);
            ASSERT_NO_FATAL_FAILURE(SendRound(round));
            for (std::size_t i = 0; i < size; ++i, ++next) {
                ASSERT_NO_FATAL_FAILURE(TickOne(dialog));
                each(next);
            }
            ExpectWorkedOff(dialog);
        }
    }

    winsock::SOCKET Socket() const { return bench.Loopback().Socket(); }

    const ScopedUserLocale locale{"C.UTF-8"};
    Bench bench;
};

// A datagram and what the window shows after its tick.
struct Crafted {
    const char* name;
    std::string payload;
    // The message field afterwards; none when the datagram changes nothing.
    std::optional<std::string> message;
    // The row it writes, if any, and that row's code, temperature, humidity
    // and time.
    std::optional<Row> row = std::nullopt;
    RowTexts shown = {};
};

Crafted Dropped(const char* name, std::string payload) {
    return {name, std::move(payload), std::nullopt};
}
Crafted MessageOnly(const char* name, std::string payload, std::string message) {
    return {name, std::move(payload), std::move(message)};
}
Crafted Reading(const char* name, std::string payload, Row row, RowTexts shown) {
    std::string message = payload;
    return {name, std::move(payload), std::move(message), row, std::move(shown)};
}

// U+FFFD in UTF-8: the stand-in for bytes that are no character and for
// direction controls.
const std::string kFffd = "\xEF\xBF\xBD";

std::vector<Crafted> CraftedDatagrams() {
    return {
        // Lengths.
        Dropped("Empty", ""),
        MessageOnly("OneByte", "7", "7"),
        MessageOnly("OnlyCommas", ",,,,,", ",,,,,"),
        MessageOnly("TwoFields", "1000,5", "1000,5"),
        {"FillsTheBuffer",
         "3000,1,2," + std::string(247, 'z'),
         "3000,1,2," + std::string(246, 'z'),
         Row::Three,
         {"3000", "1", "2", std::string(246, 'z')}},
        Dropped("OneByteTooLong", "1000,9,9," + std::string(248, 'y')),
        Reading("AfterTheTooLong", "1000,1,1,a", Row::One, {"1000", "1", "1", "a"}),
        Dropped("FourKiB", "2000,9,9," + std::string(4096 - 9, 'y')),
        Dropped("Largest", "1000,9,9," + std::string(65507 - 9, 'y')),
        Reading("AfterTheLargest", "1000,2,2,b", Row::One, {"1000", "2", "2", "b"}),

        // Zero bytes.
        MessageOnly("ZeroByteFirst",
                    "\0"s
                    "1000,9,9,x",
                    ""),
        {"ZeroByteInTheTime",
         "2000,5,6,ab\0cd,ef"s,
         "2000,5,6,ab",
         Row::Two,
         {"2000", "5", "6", "ab"}},
        MessageOnly("ZeroByteCutsTheFields", "1000,5\0,6,7"s, "1000,5"),
        MessageOnly("ZeroBytesOnly", std::string(16, '\0'), ""),

        // Bytes that are no UTF-8 character.
        {"LoneContinuationBytes",
         "3001,1,2,\x80\xBF",
         "3001,1,2," + kFffd + kFffd,
         Row::Three,
         {"3001", "1", "2", kFffd + kFffd}},
        {"TruncatedAtTheEnd",
         "3002,1,2,ab\xE6\x99",
         "3002,1,2,ab" + kFffd,
         Row::Three,
         {"3002", "1", "2", "ab" + kFffd}},
        {"Overlong",
         "3003,1,2,\xC0\xAF",
         "3003,1,2," + kFffd + kFffd,
         Row::Three,
         {"3003", "1", "2", kFffd + kFffd}},
        {"Surrogate",
         "3004,1,2,\xED\xA0\x80",
         "3004,1,2," + kFffd + kFffd + kFffd,
         Row::Three,
         {"3004", "1", "2", kFffd + kFffd + kFffd}},
        {"BeyondUnicode",
         "3005,1,2,\xF4\x90\x80\x80",
         "3005,1,2," + kFffd + kFffd + kFffd + kFffd,
         Row::Three,
         {"3005", "1", "2", kFffd + kFffd + kFffd + kFffd}},
        {"InvalidBeforeTheCode",
         "\xFF"s
         "1000,1,2,3",
         kFffd + "1000,1,2,3",
         Row::Three,
         {"0", "1", "2", "3"}},
        Reading("FullWidthDigits", "\xEF\xBC\x91\xEF\xBC\x90\xEF\xBC\x90\xEF\xBC\x90,1,2,zen",
                Row::Three, {"0", "1", "2", "zen"}),

        // Direction controls and right-to-left letters.
        {"MarksEmbeddingsIsolates",
         "1000,1,2,\xD8\x9C"
         "a\xE2\x80\xAA"
         "b\xE2\x81\xA9",
         "1000,1,2," + kFffd + "a" + kFffd + "b" + kFffd,
         Row::One,
         {"1000", "1", "2", kFffd + "a" + kFffd + "b" + kFffd}},
        {"RightToLeftTime",
         "2000,3,4,\xD7\x90\xD7\x91 12:00",
         "2000,3,4,\xD7\x90\xD7\x91 12:00",
         Row::Two,
         {"2000", "3", "4", "\xD7\x90\xD7\x91 12:00"}},

        // Numbers outside every range.
        Reading("CodeAboveTheRange", "99999999999999999999,1,2,big", Row::Three,
                {"2147483647", "1", "2", "big"}),
        Reading("CodeBelowTheRange", "-99999999999999999999,1,2,small", Row::Three,
                {"-2147483648", "1", "2", "small"}),
        Reading("BeyondADouble", "2000,1e400,-1e400,t", Row::Two, {"2000", "inf", "-inf", "t"}),
        Reading("BelowTheSmallest", "2000,1e-400,-1e-400,tiny", Row::Two,
                {"2000", "0", "-0", "tiny"}),
        Reading("Subnormal", "3006,4.9e-324,-2.2250738585072014e-308,d", Row::Three,
                {"3006", "4.94065645841247e-324", "-2.2250738585072e-308", "d"}),
        Reading("LargestDouble", "1000,1.7976931348623157e308,-1.7976931348623157e308,max",
                Row::One, {"1000", "1.79769313486232e+308", "-1.79769313486232e+308", "max"}),
        Reading("LongDigitRun", "1000," + std::string(200, '9') + ",0.5,long", Row::One,
                {"1000", "1e+200", "0.5", "long"}),
        Reading("HexInfinityNan", "0x3E8,0x10,inf,nan", Row::Three, {"0", "0", "0", "nan"}),
        Reading("ExponentWithoutDigits", "2000,5e,1e+,x", Row::Two, {"2000", "5", "1", "x"}),
        Reading("NoHumidityOrTemperatureLimits", "1000,-273.16,12345.678,x", Row::One,
                {"1000", "-273.16", "12345.678", "x"}),

        // Line ends, separators and control characters. The message field's
        // document breaks the line at a line end, a separator and at its own
        // frame marks, and its plain text has a space for a no-break space;
        // labels keep every one as sent.
        {"CrLfAfterTheTime",
         "1000,1,2,10:15\r\n",
         "1000,1,2,10:15\n",
         Row::One,
         {"1000", "1", "2", "10:15\r\n"}},
        {"WhiteSpaceBeforeTheCode",
         "\t\n\v\f\r 2000,3,4,ws",
         "\t\n\v\f\n 2000,3,4,ws",
         Row::Two,
         {"2000", "3", "4", "ws"}},
        {"LoneCarriageReturn",
         "1000,1,2,a\rb",
         "1000,1,2,a\nb",
         Row::One,
         {"1000", "1", "2", "a\rb"}},
        {"NoBreakSpace",
         "1000,1,2,a\xC2\xA0z",
         "1000,1,2,a z",
         Row::One,
         {"1000", "1", "2", "a\xC2\xA0z"}},
        {"LineAndParagraphSeparators",
         "1000,1,2,a\xE2\x80\xA8z\xE2\x80\xA9y",
         "1000,1,2,a\nz\ny",
         Row::One,
         {"1000", "1", "2", "a\xE2\x80\xA8z\xE2\x80\xA9y"}},
        {"TextFrameMarks",
         "1000,1,2,\xEF\xB7\x90z\xEF\xB7\x91",
         "1000,1,2,\nz\n",
         Row::One,
         {"1000", "1", "2", "\xEF\xB7\x90z\xEF\xB7\x91"}},
        Reading("OtherControlCharacters", "3007,1,2,\x01\x07\x08\t\x1B[31mred\x7F", Row::Three,
                {"3007", "1", "2", "\x01\x07\x08\t\x1B[31mred\x7F"}),

        // Text that looks like markup or a format.
        Reading("Markup", "1000,1,2,<b>bold</b>&amp;<br>&x", Row::One,
                {"1000", "1", "2", "<b>bold</b>&amp;<br>&x"}),
        Reading("FormatDirectives", "%s%n%x,%d,%f,%n%s%p%%", Row::Three,
                {"0", "0", "0", "%n%s%p%%"}),
    };
}

TEST_F(HostileBurst, CraftedDatagramsShowAsTabled) {
    const std::vector<Crafted> crafted = CraftedDatagrams();
    std::vector<std::string> payloads;
    for (const Crafted& datagram : crafted) {
        payloads.push_back(datagram.payload);
    }
    RunWindow([&](QDialog& dialog) {
        Click(dialog, IDC_BUTTON_START);
        Texts expected = OpeningTexts();
        BurstThrough(dialog, payloads, [&](std::size_t index) {
            const Crafted& datagram = crafted[index];
            if (datagram.message) {
                ExpectMessage(expected, *datagram.message);
            }
            if (datagram.row) {
                ExpectRow(expected, *datagram.row, datagram.shown);
            }
            EXPECT_EQ(ShownTexts(dialog), expected) << "after " << datagram.name;
        });
    });
}

// What C's printf writes in the C locale, as the window's own formats are
// meant to: the oracle is the C library, not the code under test.
template <class Value>
std::string Printf(const char* format, Value value) {
    const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t{});
    const locale_t before = uselocale(c);
    std::array<char, 64> text{};
    std::snprintf(text.data(), text.size(), format, value);
    uselocale(before);
    freelocale(c);
    return text.data();
}

// Whether the text is what C's "%d" writes for some int: the one that strtol
// reads from it.
bool IsIntegerForm(const std::string& text) {
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(text.c_str(), &end, 10);
    return !text.empty() && *end == '\0' && errno == 0 && value >= INT_MIN && value <= INT_MAX &&
           Printf("%d", static_cast<int>(value)) == text;
}

// Whether the text is what C's "%.15g" writes for some double that is not a
// NaN, with a full stop: the one that strtod reads from it.
bool IsRealForm(const std::string& text) {
    const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t{});
    char* end = nullptr;
    const double value = strtod_l(text.c_str(), &end, c);
    freelocale(c);
    return !text.empty() && *end == '\0' && !std::isnan(value) && Printf("%.15g", value) == text;
}

TEST(NumberForms, TellTheDisplayFormatsFromOtherTexts) {
    for (const char* text : {"0", "-1", "2147483647", "-2147483648"}) {
        EXPECT_TRUE(IsIntegerForm(text)) << text;
    }
    for (const char* text : {"", "+1", "01", "-0", "1.0", " 1", "2147483648", "1e3"}) {
        EXPECT_FALSE(IsIntegerForm(text)) << text;
    }
    for (const char* text : {"0", "-0", "23.5", "1e-05", "1e+200", "-4.94065645841247e-324",
                             "123456789012345", "1.23456789012346e+15", "inf", "-inf"}) {
        EXPECT_TRUE(IsRealForm(text)) << text;
    }
    for (const char* text : {"", "23,5", "23.50", "1e-5", "1E+200", "+1", "0.1234567890123456",
                             "1234567890123456", "nan", "-nan", "infinity", " 1", "1 "}) {
        EXPECT_FALSE(IsRealForm(text)) << text;
    }
}

// Random bytes, weighted to the bytes a reading is made of so that many of
// them get as far as the fields. Some are longer than the buffer.
std::vector<std::string> RandomDatagrams(std::mt19937& random, std::size_t count) {
    static constexpr std::string_view kReadingBytes = ",,,0123456789.+-eE \t\r\n";
    std::uniform_int_distribution<std::size_t> length(0, 300);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<std::size_t> readingByte(0, kReadingBytes.size() - 1);
    std::vector<std::string> datagrams(count);
    for (std::string& datagram : datagrams) {
        datagram.resize(length(random));
        for (char& c : datagram) {
            c = byte(random) < 128 ? kReadingBytes[readingByte(random)]
                                   : static_cast<char>(byte(random));
        }
    }
    return datagrams;
}

// A fixed seed: a failure comes back on every run.
constexpr std::mt19937::result_type kSeed = 20260501;

void ExpectNumbersInTheirForms(const QWidget& window) {
    for (const RowIds& row : kRowIds) {
        const std::string place = ControlText(window, row.place);
        EXPECT_TRUE(IsIntegerForm(place)) << "code \"" << place << '"';
        for (const int id : {row.temp, row.humid}) {
            const std::string real = ControlText(window, id);
            EXPECT_TRUE(IsRealForm(real)) << "control " << id << " \"" << real << '"';
        }
    }
}

TEST_F(HostileBurst, RandomBytesLeaveTheWindowUpAndTheReadingsAfterThemExact) {
    constexpr int kRounds = 10;
    constexpr std::size_t kRandomPerRound = 40;
    // One valid reading per row after each round's random bytes, and what
    // its row then shows.
    struct Valid {
        std::string payload;
        Row row;
        std::array<std::string, 3> shown;  // code, temperature, humidity
    };
    const Valid valid[] = {
        {"1000,23.5,45,", Row::One, {"1000", "23.5", "45"}},
        {"2000,-0.125,1e-05,", Row::Two, {"2000", "-0.125", "1e-05"}},
        {"-7,12345.678901234,99.9,", Row::Three, {"-7", "12345.678901234", "99.9"}},
    };
    std::mt19937 random(kSeed);
    RunWindow([&](QDialog& dialog) {
        Click(dialog, IDC_BUTTON_START);
        for (int round = 0; round < kRounds; ++round) {
            SCOPED_TRACE("round " + std::to_string(round));
            std::vector<std::string> sent = RandomDatagrams(random, kRandomPerRound);
            const std::string time = "after round " + std::to_string(round);
            for (const Valid& reading : valid) {
                sent.push_back(reading.payload + time);
            }
            ASSERT_EQ(RoundSizes(sent).size(), 1U);
            BurstThrough(dialog, sent, [&](std::size_t) {
                ASSERT_TRUE(dialog.isVisible());
                ExpectNumbersInTheirForms(dialog);
            });
            EXPECT_EQ(ControlText(dialog, kMessage), sent.back());
            EXPECT_EQ(ControlText(dialog, kSender), "127.0.0.1");
            for (const Valid& reading : valid) {
                const RowIds& ids = IdsOf(reading.row);
                EXPECT_EQ(ControlText(dialog, ids.place), reading.shown[0]);
                EXPECT_EQ(ControlText(dialog, ids.temp), reading.shown[1]);
                EXPECT_EQ(ControlText(dialog, ids.humid), reading.shown[2]);
                EXPECT_EQ(ControlText(dialog, ids.time), time);
            }
        }
    });
}

// Bytes that the allocator has handed out and not got back, mapped blocks
// included.
std::size_t HeapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// Whether mallinfo2 sees this process's blocks: the allocators of the
// sanitizers and of valgrind are not glibc's, and it sees none of theirs.
bool HeapIsVisible() {
    constexpr std::size_t kProbe = 64 * 1024;
    const std::size_t before = HeapInUse();
    void* volatile probe = std::malloc(kProbe);
    const bool seen = HeapInUse() >= before + kProbe;
    std::free(probe);
    return seen;
}

// glibc's per-thread cache keeps freed blocks, several of each size, counted
// as in use; ctest runs this executable with the cache off, so that the heap
// in use is the heap that is held.
bool ThreadCacheIsOff() {
    const char* tunables = std::getenv("GLIBC_TUNABLES");
    return tunables != nullptr &&
           std::string_view(tunables).find("glibc.malloc.tcache_count=0") != std::string_view::npos;
}

TEST_F(HostileBurst, HeapStaysFlatOverRoundsOfTheSameDatagrams) {
    if (!HeapIsVisible()) {
        GTEST_SKIP() << "this build's allocator is not glibc's, so mallinfo2 cannot see the heap";
    }
    if (!ThreadCacheIsOff()) {
        GTEST_SKIP() << "needs GLIBC_TUNABLES=glibc.malloc.tcache_count=0, as ctest sets it";
    }
    // The first rounds fill the toolkit's caches (glyphs, layouts); after
    // them the same datagrams must not cost another byte that stays.
    constexpr int kWarmUpRounds = 3;
    constexpr int kMeasuredRounds = 50;
    // Less than one lost block per round would keep over the measured rounds;
    // ten times what the heap was seen to move without any.
    constexpr std::size_t kSlack = 1024;
    std::vector<std::string> round;
    for (const Crafted& datagram : CraftedDatagrams()) {
        if (datagram.payload.size() <= 256) {
            round.push_back(datagram.payload);
        }
    }
    std::mt19937 random(kSeed);
    for (std::string& datagram : RandomDatagrams(random, kRoundDatagrams - round.size())) {
        round.push_back(std::move(datagram));
    }
    ASSERT_EQ(RoundSizes(round).size(), 1U);

    std::size_t afterWarmUp = 0;
    std::size_t atEnd = 0;
    RunWindow([&](QDialog& dialog) {
        Click(dialog, IDC_BUTTON_START);
        for (int pass = 0; pass < kWarmUpRounds + kMeasuredRounds; ++pass) {
            BurstThrough(dialog, round, [](std::size_t) {});
            if (pass == kWarmUpRounds - 1) {
                afterWarmUp = HeapInUse();
            }
        }
        atEnd = HeapInUse();
    });
    EXPECT_LE(atEnd, afterWarmUp + kSlack)
        << "the heap grew by " << (atEnd - afterWarmUp) << " bytes over " << kMeasuredRounds
        << " rounds of the same " << round.size() << " datagrams";
}

// A click as the window system delivers it: posted, to be handled on the
// event loop's next turn.
void PostClick(QWidget& button) {
    const QPointF inside = QRectF(button.rect()).center();
    const QPointF global = button.mapToGlobal(inside);
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        const Qt::MouseButtons held =
            type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        QCoreApplication::postEvent(
            &button, new QMouseEvent(type, inside, global, Qt::LeftButton, held, Qt::NoModifier));
    }
}

TEST_F(HostileBurst, AClickIsHandledOnTheNextTurnWhileAFullRoundWaits) {
    std::vector<std::string> round;
    for (std::size_t i = 0; i < kRoundDatagrams; ++i) {
        round.push_back("1000,1,2,waiting " + std::to_string(i));
    }
    RunWindow([&](QDialog& dialog) {
        Click(dialog, IDC_BUTTON_START);
        QTimer* timer = PollTimer(dialog);
        ASSERT_NE(timer, nullptr);
        ASSERT_NO_FATAL_FAILURE(SendRound(round));
        ASSERT_TRUE(loopback::WaitReadable(Socket()));
        // Long enough that a restarted timer shows in its remaining time.
        QTest::qWait(300);
        const int remainingBefore = timer->remainingTime();

        // The next turn brings the timer's expiry and then the user's click.
        QCoreApplication::postEvent(timer, new QTimerEvent(timer->timerId()));
        PostClick(*Button(dialog, IDC_BUTTON_START));
        QCoreApplication::processEvents();

        EXPECT_GT(timer->remainingTime(), remainingBefore) << "the click was not handled";
        EXPECT_EQ(ControlText(dialog, kMessage), round.front()) << "one datagram per tick";
        EXPECT_TRUE(loopback::WaitReadable(Socket(), 0ms)) << "the rest still waits";
    });
}

}  // namespace
}  // namespace main_window
