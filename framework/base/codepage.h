#pragma once

#include <string_view>

#include "cstring.h"

// Converts bytes from the network to display text. The bytes are taken to be
// in the character set of the user's locale (LC_ALL, LC_CTYPE, LANG), read
// afresh on every call without touching the process's C locale; a plain
// ASCII locale (C, POSIX) is read as UTF-8. A sequence that is invalid in the
// character set becomes U+FFFD and the rest still converts.
CString ThreadAcpToText(std::string_view bytes);
