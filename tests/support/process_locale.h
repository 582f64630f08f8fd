#pragma once

#include <optional>
#include <string>

// Sets the process's locale, every category, for its scope; the locale before
// it is put back at the end.
class ScopedProcessLocale {
  public:
    explicit ScopedProcessLocale(const char* name);
    ~ScopedProcessLocale();
    ScopedProcessLocale(const ScopedProcessLocale&) = delete;
    ScopedProcessLocale& operator=(const ScopedProcessLocale&) = delete;

    // False when the locale is not installed; the process's locale is then unchanged.
    bool Applied() const { return m_applied; }

  private:
    std::string m_old;
    bool m_applied = false;
};

// The user's locale for its scope, as a desktop session hands it to the
// program: LC_ALL in the environment, whose character set the conversion of
// network bytes reads, and the process's C locale, which the toolkit sets from
// the environment at start. Both are put back at the end.
class ScopedUserLocale {
  public:
    explicit ScopedUserLocale(const char* name);
    ~ScopedUserLocale();
    ScopedUserLocale(const ScopedUserLocale&) = delete;
    ScopedUserLocale& operator=(const ScopedUserLocale&) = delete;

    // False when the locale is not installed; neither is changed then.
    bool Applied() const { return m_process.Applied(); }

  private:
    std::optional<std::string> m_oldLcAll;
    ScopedProcessLocale m_process;
};

// The C locale, and one with a decimal comma: Qt applies the user's locale to
// the C library, and numbers must keep a full stop under both.
inline constexpr const char* kNumberLocales[] = {"C", "de_DE.UTF-8"};

// A fixture's hold on one of kNumberLocales, from SetUp to the fixture's end.
class NumberLocale {
  public:
    // Fails the test, not skips it, when the locale is not installed (`make
    // test` generates it) or, other than C, has no decimal comma.
    void Apply(const char* name);

  private:
    std::optional<ScopedProcessLocale> m_locale;
};

// The part of a locale's name a test name can hold: "de_DE.UTF-8" gives "deDE".
std::string LocaleTestName(const char* locale);
