/*
 * Writes the text unescaped, so quotes inside it appear as they are.
 */
#include "cstring_printer.h"

void PrintTo(const CString& text, std::ostream* os) {
    *os << '"' << text.ToUtf8() << '"';
}
