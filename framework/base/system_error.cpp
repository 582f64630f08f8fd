#include "system_error.h"

#include <cstring>

#include "codepage.h"

CString SystemErrorText(int error) {
    // The system writes them in the character set of the user's locale.
    return UserCharset::Current().ToText(std::strerror(error));
}
