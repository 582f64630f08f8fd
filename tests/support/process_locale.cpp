/*
 * Switches locales for a scope and restores them: ScopedProcessLocale changes the C library's
 * setting, ScopedUserLocale adds LC_ALL to it, and NumberLocale holds a ScopedProcessLocale for a
 * fixture.
 */
#include "process_locale.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <string_view>

// The string setlocale returns may be overwritten by the next call, so it is copied before the
// change.
ScopedProcessLocale::ScopedProcessLocale(const char* name)
    : m_old(std::setlocale(LC_ALL, nullptr)) {
    m_applied = std::setlocale(LC_ALL, name) != nullptr;
}

ScopedProcessLocale::~ScopedProcessLocale() {
    std::setlocale(LC_ALL, m_old.c_str());
}

namespace {

// An unset variable gives nullopt, distinct from an empty one, so restoring can unset it again.
std::optional<std::string> LcAll() {
    const char* value = std::getenv("LC_ALL");
    return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
}

void SetLcAll(const std::optional<std::string>& value) {
    if (value) {
        setenv("LC_ALL", value->c_str(), 1);
    } else {
        unsetenv("LC_ALL");
    }
}

}  // namespace

ScopedUserLocale::ScopedUserLocale(const char* name) : m_oldLcAll(LcAll()), m_process(name) {
    if (Applied()) {
        SetLcAll(name);
    }
}

ScopedUserLocale::~ScopedUserLocale() {
    SetLcAll(m_oldLcAll);
}

void NumberLocale::Apply(const char* name) {
    // An earlier hold is destroyed first, putting its locale back before the new one is saved and
    // set.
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
