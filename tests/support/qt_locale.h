#pragma once

#include <QLocale>

// The toolkit's default locale for its scope (dates, the toolkit's own
// formats); the one before it is put back at the end.
class ScopedQtLocale {
  public:
    explicit ScopedQtLocale(const QLocale& locale) { QLocale::setDefault(locale); }
    ~ScopedQtLocale() { QLocale::setDefault(m_before); }
    ScopedQtLocale(const ScopedQtLocale&) = delete;
    ScopedQtLocale& operator=(const ScopedQtLocale&) = delete;

  private:
    QLocale m_before;
};
