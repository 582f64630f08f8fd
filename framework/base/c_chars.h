#pragma once

// Character classes of the C locale, which numbers are read by whatever the
// process's locale says.

inline bool IsCSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

inline bool IsCDigit(char c) {
    return c >= '0' && c <= '9';
}
