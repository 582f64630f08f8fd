// One datagram, as any sender on the network may send it, through the
// receive tick under character sets that behave differently, and on to what
// the window would show and read back when OK is pressed: the board's texts
// with their stand-ins, and its numbers in their display formats.
#include <arpa/inet.h>
#include <locale.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "framework/base/codepage.h"
#include "framework/base/numeric_text.h"
#include "framework/base/stand_ins.h"
#include "reception/datagram.h"
#include "reception/tick.h"

namespace {

// UTF-8 and EUC-JP; one byte as several characters (TSCII); multi-byte;
// single-byte; and last a locale that is not installed, read as UTF-8.
constexpr const char* kLocales[] = {
    "C",
    "ja_JP.UTF-8",
    "ja_JP.EUC-JP",
    "de_DE.UTF-8",
    "ta_IN.TSCII",
    "zh_CN.GB18030",
    "zh_HK.BIG5-HKSCS",
    "ja_JP.SJIS",
    "ko_KR.EUC-KR",
    "ru_RU.KOI8-R",
    "he_IL.ISO-8859-8",
    "th_TH.TIS-620",
    "zz_ZZ.GB18030",
};
constexpr const char* kNotInstalled = "zz_ZZ.GB18030";

// Stops the run with the finding; libFuzzer keeps the input.
void Check(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "finding: %s\n", what);
        std::abort();
    }
}

// The endpoint the tick receives from: it hands out this datagram, from this
// sender, as the socket does, so that a datagram longer than the buffer is
// consumed and lost.
reception::ReceiveOne DeliverOnce(std::string_view datagram, in_addr sender) {
    return [datagram, sender](winsock::SOCKET, std::span<char> buffer, sockaddr_in& from,
                              std::optional<winsock::ArrivalTime>&) {
        std::memcpy(buffer.data(), datagram.data(), std::min(datagram.size(), buffer.size()));
        from.sin_family = AF_INET;
        from.sin_addr = sender;
        return datagram.size() > buffer.size() ? winsock::SOCKET_ERROR
                                               : static_cast<int>(datagram.size());
    };
}

// Values no tick writes, so that a field it touched is seen.
ReadingBoard SentinelBoard() {
    ReadingBoard board;
    board.m_strMessage = u"message";
    board.m_strSender = u"sender";
    board.m_nPlace1 = board.m_nPlace2 = board.m_nPlace3 = -7;
    board.m_dTemp1 = board.m_dTemp2 = board.m_dTemp3 = -7.5;
    board.m_dHumid1 = board.m_dHumid2 = board.m_dHumid3 = -7.5;
    board.m_strTime1 = board.m_strTime2 = board.m_strTime3 = u"time";
    return board;
}

// A text as the window would show it and read it back: nothing left that
// could reorder it or hide, never longer than sent, the same when shown
// again, and nothing lost on the way to UTF-8 and back (no lone surrogate
// halves).
void CheckShownText(const CString& text, std::size_t valueFields, std::size_t readBackLimit) {
    const std::u16string shown = WithStandIns(text.str(), valueFields);
    Check(shown.size() <= text.str().size(), "the stand-ins made the text longer");
    Check(shown.size() <= readBackLimit, "the shown text does not read back");
    Check(std::ranges::none_of(shown, IsDirectionControl), "a direction control is still there");
    Check(WithStandIns(shown, valueFields) == shown && WithStandIns(shown) == shown,
          "showing it again changed the text");
    Check(CString::FromUtf8(text.ToUtf8()) == text, "the text is not well-formed UTF-16");
}

// The longest start of the bytes whose text fits the message box.
CString MessageOf(std::string_view text) {
    for (std::size_t length = text.size();; --length) {
        CString message = UserCharset::Current().ToText(text.substr(0, length));
        if (message.GetLength() <= reception::kMaxMessageChars) {
            return message;
        }
    }
}

// A number as the window shows it, and as the OK button reads it back.
void CheckShownNumbers(const reception::RowValues& row) {
    const std::string place = FormatInteger(row.place);
    Check(ScanInteger(place) == row.place, "a shown code did not read back");
    for (const double value : {row.temp, row.humid}) {
        Check(!std::isnan(value), "a reading is not a number");
        const std::string text = FormatReal(value);
        const std::optional<double> back = ScanReal(text);
        Check(back.has_value(), "a shown real did not read back");
        Check(std::isinf(*back) || FormatReal(*back) == text, "a read-back real shows otherwise");
    }
}

void CheckTick(std::string_view datagram, in_addr sender, const char* locale) {
    setenv("LC_ALL", locale, 1);
    ReadingBoard board = SentinelBoard();
    const ReadingBoard before = board;
    std::array<char, reception::kRecvBufSize> recvBuf{};
    const bool changed = reception::RunReceiveTick(board, winsock::INVALID_SOCKET, recvBuf, nullptr,
                                                   DeliverOnce(datagram, sender));

    const bool taken = !datagram.empty() && datagram.size() <= reception::kRecvBufSize;
    Check(changed == taken, "the tick's result does not say whether it took the datagram");
    if (!changed) {
        Check(board == before, "a tick that took nothing wrote the board");
        return;
    }

    // Up to the first zero byte, and no more than the message box holds.
    std::string_view text = datagram.substr(0, reception::kRecvBufSize - 1);
    text = text.substr(0, text.find('\0'));
    Check(board.m_strMessage == MessageOf(text),
          "the message is not the longest start of the datagram that fits");
    Check(board.m_strMessage.GetLength() <= 255, "the message is longer than its box takes");
    CheckShownText(board.m_strMessage, reception::kNumberFields, reception::kMaxMessageChars);
    char dotted[16];
    const auto* octet = reinterpret_cast<const unsigned char*>(&sender.s_addr);
    std::snprintf(dotted, sizeof dotted, "%u.%u.%u.%u", octet[0], octet[1], octet[2], octet[3]);
    Check(board.m_strSender == CString::FromUtf8(dotted), "the sender is not dotted decimal");

    const std::optional<reception::Reading> reading = reception::DecodeReading(text);
    const reception::Row chosen =
        reading ? reception::RowForCode(reading->code) : reception::Row::Three;
    for (const reception::Row row : reception::kRows) {
        const reception::RowValues shown = reception::ValuesOf(board, row);
        if (!reading || row != chosen) {
            Check(shown == reception::ValuesOf(before, row),
                  "a row the datagram did not choose changed");
            continue;
        }
        Check(shown.place == reading->code, "the row shows another code");
        Check(shown.time == UserCharset::Current().ToText(reading->time),
              "the row shows another time");
        CheckShownText(shown.time, 0, std::u16string::npos);
        CheckShownNumbers(shown);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Number reading must not follow the process's locale, which the toolkit
    // sets from the user's: a decimal comma here.
    setlocale(LC_ALL, "de_DE.UTF-8");
    // A locale that is missing would be read as UTF-8 and try nothing new.
    for (const char* name : kLocales) {
        const locale_t locale = newlocale(LC_CTYPE_MASK, name, nullptr);
        if (locale != nullptr) {
            freelocale(locale);
        }
        if ((locale != nullptr) != (std::strcmp(name, kNotInstalled) != 0)) {
            std::fprintf(stderr, "locale %s is %s (tools/install-deps.sh makes the others)\n", name,
                         locale != nullptr ? "installed" : "not installed");
            std::exit(1);
        }
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view datagram(reinterpret_cast<const char*>(data), size);
    // Any sender address; the first bytes are as good a choice as any.
    in_addr sender{};
    std::memcpy(&sender.s_addr, data, std::min(size, sizeof sender.s_addr));
    for (const char* locale : kLocales) {
        CheckTick(datagram, sender, locale);
    }
    // The same bytes taken as UTF-16, lone surrogate halves and all, as
    // shown text: each unit as it is, or one stand-in for a code point.
    std::u16string units(size / 2, u'\0');
    std::memcpy(units.data(), data, units.size() * sizeof(char16_t));
    for (const std::size_t valueFields : {std::size_t{0}, std::size_t{3}}) {
        const std::u16string shown = WithStandIns(units, valueFields);
        Check(shown.size() <= units.size(), "the stand-ins made the text longer");
        Check(std::ranges::none_of(shown, IsDirectionControl),
              "a direction control is still there");
        Check(WithStandIns(shown, valueFields) == shown, "showing it again changed the text");
    }
    return 0;
}
