// The decoder's numbers against the C library's own reading, strtol and
// strtod in the C locale, of the same field; and the window's display
// formats and their read-back against printf and strtod.
#include <ctype.h>
#include <locale.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "framework/base/numeric_text.h"
#include "reception/datagram.h"

namespace {

locale_t g_c = nullptr;

void Check(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "finding: %s\n", what);
        std::abort();
    }
}

// The same value and the same sign, so that -0.0 is told from 0.0.
bool Same(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// atoi as C means it: strtol, with what lies beyond int clamped to it
// (glibc's atoi would wrap instead).
int ReferenceInteger(const std::string& field) {
    const long value = strtol_l(field.c_str(), nullptr, 10, g_c);
    return static_cast<int>(std::clamp<long>(value, INT_MIN, INT_MAX));
}

// atof on the decimal form only: strtod also reads hexadecimal, inf and nan,
// which the decoder does not, so what strtod read of those is cut back to the
// decimal part before them ("0" of "0x1p3", nothing of "inf").
double ReferenceReal(const std::string& field, std::size_t& decimalEnd) {
    char* end = nullptr;
    double value = strtod_l(field.c_str(), &end, g_c);
    const std::size_t read = static_cast<std::size_t>(end - field.c_str());
    const std::size_t other = field.find_first_of("xXiInN");
    if (other < read) {
        const std::string decimal = field.substr(0, other);
        value = strtod_l(decimal.c_str(), &end, g_c);
        decimalEnd = static_cast<std::size_t>(end - decimal.c_str());
    } else {
        decimalEnd = read;
    }
    return value;
}

// White space as the C library tells it in the C locale, not as the code
// under test does.
bool IsSpace(char c) {
    return isspace_l(static_cast<unsigned char>(c), g_c) != 0;
}

std::string_view TrimCSpace(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// The save direction: a text is a number when strtol or strtod reads all of
// it, less surrounding white space, in decimal form.
void CheckReadBack(const std::string& text) {
    const std::string trimmed(TrimCSpace(text));
    char* end = nullptr;
    errno = 0;
    const long integer = strtol_l(trimmed.c_str(), &end, 10, g_c);
    const bool wholeInteger = !trimmed.empty() && end == trimmed.c_str() + trimmed.size() &&
                              errno == 0 && integer >= INT_MIN && integer <= INT_MAX;
    const std::optional<int> scannedInteger = ScanInteger(text);
    Check(scannedInteger.has_value() == wholeInteger, "ScanInteger takes another set of texts");
    Check(!wholeInteger || *scannedInteger == integer, "ScanInteger reads another value");

    const std::optional<double> scannedReal = ScanReal(text);
    if (trimmed == "inf" || trimmed == "-inf") {
        Check(scannedReal.has_value() && std::isinf(*scannedReal) &&
                  std::signbit(*scannedReal) == (trimmed[0] == '-'),
              "ScanReal does not read what FormatReal writes for infinity");
        return;
    }
    const double real = strtod_l(trimmed.c_str(), &end, g_c);
    const bool wholeReal = !trimmed.empty() && end == trimmed.c_str() + trimmed.size() &&
                           trimmed.find_first_of("xXiInN") == std::string::npos;
    Check(scannedReal.has_value() == wholeReal, "ScanReal takes another set of texts");
    Check(!wholeReal || Same(*scannedReal, real), "ScanReal reads another value");
}

// printf's own "%.*g" with 15 digits and "%d", in the C locale.
std::string PrintfReal(double value) {
    const locale_t previous = uselocale(g_c);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*g", 15, value);
    uselocale(previous);
    return buffer;
}
std::string PrintfInteger(int value) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%d", value);
    return buffer;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    g_c = newlocale(LC_ALL_MASK, "C", locale_t{});
    // A decimal comma in the process's locale, as the toolkit may set it.
    setlocale(LC_ALL, "de_DE.UTF-8");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string field(reinterpret_cast<const char*>(data), size);
    // A field of a datagram: its text ends at the first zero byte and holds
    // no comma.
    field = field.substr(0, field.find('\0'));
    field = field.substr(0, field.find(','));

    Check(reception::ReadInteger(field) == ReferenceInteger(field), "ReadInteger is not atoi");
    std::size_t decimalEnd = 0;
    const double real = ReferenceReal(field, decimalEnd);
    Check(Same(reception::ReadReal(field), real), "ReadReal is not atof");
    // Where strtod stopped is where the decimal prefix ends.
    std::size_t begin = 0;
    while (begin < field.size() && IsSpace(field[begin])) {
        ++begin;
    }
    const std::size_t prefix = ReadRealPrefix(std::string_view(field).substr(begin)).length;
    Check(prefix == 0 || begin + prefix == decimalEnd, "the decimal prefix ends elsewhere");

    CheckReadBack(field);

    // The bytes as a number to show: both formats as printf writes them, and
    // what they write reads back.
    if (size >= sizeof(std::uint64_t)) {
        std::uint64_t bits = 0;
        std::memcpy(&bits, data, sizeof bits);
        const double value = std::bit_cast<double>(bits);
        const std::string text = FormatReal(value);
        Check(text == PrintfReal(value), "FormatReal is not %.15g");
        if (!std::isnan(value)) {
            CheckReadBack(text);
            Check(ScanReal(text).has_value(), "a shown real does not read back");
        }
        const int integer = static_cast<int>(bits);
        Check(FormatInteger(integer) == PrintfInteger(integer), "FormatInteger is not %d");
        Check(ScanInteger(FormatInteger(integer)) == integer, "a shown integer does not read back");
    }
    return 0;
}
