#pragma once

#include <ostream>

#include "framework/base/cstring.h"

// Shows a CString in test failures as its UTF-8 text in quotes.
void PrintTo(const CString& text, std::ostream* os);
