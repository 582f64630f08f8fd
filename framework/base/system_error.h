#pragma once

#include "cstring.h"

// The system's own words for an error number ("Address already in use"), in
// the user's language where the system has them.
CString SystemErrorText(int error);
