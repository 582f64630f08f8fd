#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "cstring.h"

// The character set of the user's locale as the environment names it
// (LC_ALL, LC_CTYPE, LANG), read without touching the process's C locale,
// and the conversion of bytes from the network in it to display text; the
// system's "ANSI code page". A plain ASCII locale (C, POSIX) is read as UTF-8.
class UserCharset {
  public:
    // The character set the environment names now. It is looked up again only
    // when one of the three variables has changed since the last call on this
    // thread; the lookup costs more than converting a datagram.
    static const UserCharset& Current();

    // A sequence that is invalid in the character set becomes U+FFFD and the
    // rest still converts.
    CString ToText(std::string_view bytes) const;
    // The same into `text`, in the storage it already has where it can.
    void ToText(std::string_view bytes, CString& text) const;

    ~UserCharset();
    UserCharset(const UserCharset&) = delete;
    UserCharset& operator=(const UserCharset&) = delete;

  private:
    UserCharset();
    void Update();

    class Converter;
    bool m_lookedUp = false;
    std::array<std::optional<std::string>, 3> m_names;  // LC_ALL, LC_CTYPE, LANG
    std::unique_ptr<Converter> m_converter;             // none when the bytes read as UTF-8
};
