#include "codepage.h"

#include <iconv.h>
#include <langinfo.h>
#include <locale.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace {

constexpr char16_t kReplacement = u'\uFFFD';
constexpr const char* kUtf16 = std::endian::native == std::endian::little ? "UTF-16LE" : "UTF-16BE";

struct LocaleDeleter {
    void operator()(locale_t locale) const { freelocale(locale); }
};
using LocaleHandle = std::unique_ptr<std::remove_pointer_t<locale_t>, LocaleDeleter>;

// The character set of the locale the environment names, not that of the
// process's current locale, which the GUI toolkit sets for its own ends.
// Empty when the environment names a locale that is not installed.
std::string EnvironmentCharset() {
    const LocaleHandle locale(newlocale(LC_CTYPE_MASK, "", nullptr));
    if (!locale) {
        return {};
    }
    return nl_langinfo_l(CODESET, locale.get());
}

bool ReadsAsUtf8(std::string_view charset) {
    // The C and POSIX locales report plain ASCII; text under them is UTF-8
    // in practice, as desktop toolkits assume, and ASCII is a subset of it.
    return charset.empty() || charset == "UTF-8" || charset == "ANSI_X3.4-1968";
}

// A byte that cannot start a character becomes U+FFFD and conversion resumes
// after it; an incomplete character at the end becomes one U+FFFD.
std::u16string Convert(iconv_t cd, std::string_view bytes) {
    // A converter kept from an earlier call starts from its initial state.
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    std::u16string text;
    text.reserve(bytes.size());
    std::array<char16_t, 256> chunk;  // only what iconv wrote is read
    // iconv takes a non-const input pointer but never writes through it.
    char* in = const_cast<char*>(bytes.data());
    std::size_t inLeft = bytes.size();
    const auto drain = [&](auto&& call) {
        char* out = reinterpret_cast<char*>(chunk.data());
        std::size_t outLeft = sizeof chunk;
        const bool failed = call(&out, &outLeft) == static_cast<std::size_t>(-1);
        const int error = failed ? errno : 0;
        text.append(chunk.data(), (sizeof chunk - outLeft) / sizeof(char16_t));
        return error;
    };
    while (inLeft > 0) {
        const int error = drain([&](char** out, std::size_t* outLeft) {
            return iconv(cd, &in, &inLeft, out, outLeft);
        });
        if (error == 0 || error == E2BIG) {
            continue;
        }
        text.push_back(kReplacement);
        if (error == EINVAL) {
            break;
        }
        ++in;
        --inLeft;
    }
    // Stateful character sets may owe a final character.
    drain([&](char** out, std::size_t* outLeft) {
        return iconv(cd, nullptr, nullptr, out, outLeft);
    });
    return text;
}

// The variables that name the user's locale, strongest first.
constexpr std::array<std::string_view, 3> kLocaleVariables = {"LC_ALL", "LC_CTYPE", "LANG"};
using LocaleNames = std::array<const char*, kLocaleVariables.size()>;
static_assert(kLocaleVariables.size() == 3, "UserCharset keeps one value for each");

// The value of an entry NAME=value of the environment, or nullptr when the
// entry is of another name.
const char* ValueOf(const char* entry, std::string_view name) {
    for (const char c : name) {
        if (*entry++ != c) {
            return nullptr;  // also at the end of a shorter entry
        }
    }
    return *entry == '=' ? entry + 1 : nullptr;
}

// What getenv gives for each of the three, in one walk over the environment
// rather than one each: the walks are most of what a tick costs beyond its
// receive call.
LocaleNames LocaleNamesNow() {
    LocaleNames values{};
    for (char** entry = environ; entry != nullptr && *entry != nullptr; ++entry) {
        if ((*entry)[0] != 'L') {
            continue;
        }
        for (std::size_t i = 0; i < kLocaleVariables.size(); ++i) {
            // The first entry of a name counts, as for getenv.
            if (values[i] == nullptr) {
                values[i] = ValueOf(*entry, kLocaleVariables[i]);
            }
        }
    }
    return values;
}

}  // namespace

// An open iconv descriptor from the user's character set to UTF-16.
class UserCharset::Converter {
  public:
    explicit Converter(const char* charset) : m_cd(iconv_open(kUtf16, charset)) {}
    ~Converter() {
        if (IsOpen()) {
            iconv_close(m_cd);
        }
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool IsOpen() const { return m_cd != reinterpret_cast<iconv_t>(-1); }
    iconv_t get() const { return m_cd; }

  private:
    iconv_t m_cd;
};

UserCharset::UserCharset() = default;
UserCharset::~UserCharset() = default;

const UserCharset& UserCharset::Current() {
    thread_local UserCharset charset;
    charset.Update();
    return charset;
}

void UserCharset::Update() {
    const LocaleNames names = LocaleNamesNow();
    const auto same = [](const char* now, const std::optional<std::string>& was) {
        return now != nullptr ? was && *was == now : !was;
    };
    if (m_lookedUp && std::ranges::equal(names, m_names, same)) {
        return;
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
        m_names[i] = names[i] != nullptr ? std::optional<std::string>(names[i]) : std::nullopt;
    }
    m_lookedUp = true;
    m_converter.reset();
    const std::string charset = EnvironmentCharset();
    if (!ReadsAsUtf8(charset)) {
        m_converter = std::make_unique<Converter>(charset.c_str());
        if (!m_converter->IsOpen()) {
            // No converter for the locale's character set: UTF-8 is the best guess.
            m_converter.reset();
        }
    }
}

CString UserCharset::ToText(std::string_view bytes) const {
    CString text;
    ToText(bytes, text);
    return text;
}

void UserCharset::ToText(std::string_view bytes, CString& text) const {
    if (m_converter) {
        text = CString(Convert(m_converter->get(), bytes));
    } else {
        text.AssignUtf8(bytes);
    }
}
