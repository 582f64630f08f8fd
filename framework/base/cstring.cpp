/*
 * Converts between UTF-8 bytes and the UTF-16 units that CString holds, in both directions without
 * ever failing on malformed input. On the way in, AssignUtf8 copies ASCII runs whole and hands
 * everything else to DecodeOne, whose code point AppendUtf16 stores as one or two units. On the
 * way out, ToUtf8 joins surrogate pairs and AppendUtf8 writes one to four bytes. What has no valid
 * form becomes U+FFFD.
 */
#include "cstring.h"

#include <algorithm>
#include <cstddef>

namespace {

constexpr char32_t kReplacement = U'\uFFFD';

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0U) == 0x80U;
}

// Decodes the sequence at the start of `bytes`. An ill-formed sequence yields
// U+FFFD for its longest valid prefix (at least one byte), so that one bad
// byte never swallows the good text after it.
char32_t DecodeOne(std::string_view bytes, std::size_t& length) {
    // The first byte is read unchecked, so `bytes` must not be empty; AssignUtf8 calls this only
    // while bytes are left.
    const auto lead = static_cast<unsigned char>(bytes[0]);
    length = 1;
    if (lead < 0x80U) {
        return lead;
    }
    std::size_t needed = 0;
    char32_t code = 0;
    unsigned char low = 0x80U;   // range of the second byte, which excludes
    unsigned char high = 0xBFU;  // overlong forms, surrogates and > U+10FFFF
    if (lead >= 0xC2U && lead <= 0xDFU) {
        needed = 1;
        code = lead & 0x1FU;
    } else if (lead >= 0xE0U && lead <= 0xEFU) {
        needed = 2;
        code = lead & 0x0FU;
        // E0 80 80 would be an overlong form and ED A0 80 a surrogate, so the second byte alone is
        // enough to refuse them.
        low = lead == 0xE0U ? 0xA0U : 0x80U;
        high = lead == 0xEDU ? 0x9FU : 0xBFU;
    } else if (lead >= 0xF0U && lead <= 0xF4U) {
        needed = 3;
        code = lead & 0x07U;
        low = lead == 0xF0U ? 0x90U : 0x80U;
        high = lead == 0xF4U ? 0x8FU : 0xBFU;
    } else {
        // Stray continuation bytes, C0, C1 and F5 to FF end here with a length of 1.
        return kReplacement;
    }
    for (std::size_t i = 1; i <= needed; ++i) {
        if (i >= bytes.size()) {
            return kReplacement;
        }
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (i == 1 ? (byte < low || byte > high) : !IsContinuation(byte)) {
            return kReplacement;
        }
        // E2 82 AC builds up as 0x2, 0x82, 0x20AC.
        code = (code << 6) | (byte & 0x3FU);
        // Counts accepted bytes only: E2 82 41 returns U+FFFD with length 2, and the 41 is decoded
        // next as 'A'.
        length = i + 1;
    }
    return code;
}

void AppendUtf16(std::u16string& out, char32_t code) {
    if (code < 0x10000U) {
        out.push_back(static_cast<char16_t>(code));
    } else {
        // U+1F600 leaves 0xF600, whose upper bits 0x3D and lower ten bits 0x200 give D83D DE00.
        code -= 0x10000U;
        out.push_back(static_cast<char16_t>(0xD800U + (code >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00U + (code & 0x3FFU)));
    }
}

void AppendUtf8(std::string& out, char32_t code) {
    if (code < 0x80U) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800U) {
        out.push_back(static_cast<char>(0xC0U | (code >> 6)));
        out.push_back(static_cast<char>(0x80U | (code & 0x3FU)));
    } else if (code < 0x10000U) {
        out.push_back(static_cast<char>(0xE0U | (code >> 12)));
        out.push_back(static_cast<char>(0x80U | ((code >> 6) & 0x3FU)));
        out.push_back(static_cast<char>(0x80U | (code & 0x3FU)));
    } else {
        out.push_back(static_cast<char>(0xF0U | (code >> 18)));
        out.push_back(static_cast<char>(0x80U | ((code >> 12) & 0x3FU)));
        out.push_back(static_cast<char>(0x80U | ((code >> 6) & 0x3FU)));
        out.push_back(static_cast<char>(0x80U | (code & 0x3FU)));
    }
}

bool IsHighSurrogate(char16_t unit) {
    return unit >= 0xD800U && unit <= 0xDBFFU;
}
bool IsLowSurrogate(char16_t unit) {
    return unit >= 0xDC00U && unit <= 0xDFFFU;
}

}  // namespace

CString CString::FromUtf8(std::string_view utf8) {
    CString text;
    text.AssignUtf8(utf8);
    return text;
}

void CString::AssignUtf8(std::string_view utf8) {
    std::u16string& text = m_text;
    text.clear();
    // No sequence yields more units than it has bytes (four bytes give two units, a bad byte one),
    // so the text never outgrows this.
    text.reserve(utf8.size());
    while (!utf8.empty()) {
        // A run of ASCII, most of what comes from the network, goes over unit
        // for unit.
        const auto ascii = std::ranges::find_if(
            utf8, [](char byte) { return static_cast<unsigned char>(byte) >= 0x80U; });
        const auto run = static_cast<std::size_t>(ascii - utf8.begin());
        const std::size_t at = text.size();
        text.resize(at + run);
        std::ranges::copy(utf8.substr(0, run), text.begin() + static_cast<std::ptrdiff_t>(at));
        utf8.remove_prefix(run);
        if (utf8.empty()) {
            break;
        }
        std::size_t length = 0;
        AppendUtf16(text, DecodeOne(utf8, length));
        // DecodeOne consumes at least one byte, which is what makes the loop end.
        utf8.remove_prefix(length);
    }
}

std::string CString::ToUtf8() const {
    std::string utf8;
    // A lower bound, as a unit takes at least one byte; other text makes the string grow.
    utf8.reserve(m_text.size());
    for (std::size_t i = 0; i < m_text.size(); ++i) {
        const char16_t unit = m_text[i];
        if (IsHighSurrogate(unit) && i + 1 < m_text.size() && IsLowSurrogate(m_text[i + 1])) {
            const char32_t high = unit - 0xD800U;
            // The increment also steps over the low half, which would otherwise be seen again as a
            // lone surrogate.
            const char32_t low = m_text[++i] - 0xDC00U;
            AppendUtf8(utf8, 0x10000U + ((high << 10) | low));
        } else if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
            AppendUtf8(utf8, kReplacement);  // a lone surrogate has no UTF-8 form
        } else {
            AppendUtf8(utf8, unit);
        }
    }
    return utf8;
}
