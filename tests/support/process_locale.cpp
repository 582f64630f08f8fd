#include "process_locale.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string_view>

ScopedProcessLocale::ScopedProcessLocale(const char* name)
    : m_old(std::setlocale(LC_ALL, nullptr)) {
    m_applied = std::setlocale(LC_ALL, name) != nullptr;
}

ScopedProcessLocale::~ScopedProcessLocale() {
    std::setlocale(LC_ALL, m_old.c_str());
}

void NumberLocale::Apply(const char* name) {
    m_locale.emplace(name);
    ASSERT_TRUE(m_locale->Applied()) << name << " is not available; `make test` generates it";
    if (std::string_view(name) != "C") {
        ASSERT_STREQ(std::localeconv()->decimal_point, ",") << name;
    }
}

std::string LocaleTestName(const char* locale) {
    std::string name;
    for (const char* p = locale; *p != '\0' && *p != '.'; ++p) {
        if ((*p >= 'A' && *p <= 'Z') || (*p >= 'a' && *p <= 'z') || (*p >= '0' && *p <= '9')) {
            name += *p;
        }
    }
    return name;
}
