#pragma once

#include <QLocale>
#include <QTranslator>

// The toolkit's own texts (the edit's menu, the window menu's Close) in the
// user's language, from the translations Debian installs beside Qt, for as
// long as this object lives. Windows stay laid out left to right whatever
// language loads: the program's templates are drawn that way.
class ToolkitTranslations {
  public:
    explicit ToolkitTranslations(const QLocale& locale);
    ~ToolkitTranslations();
    ToolkitTranslations(const ToolkitTranslations&) = delete;
    ToolkitTranslations& operator=(const ToolkitTranslations&) = delete;

    // Whether a translation for the locale was found and installed.
    bool Loaded() const { return m_loaded; }

  private:
    QTranslator m_translator;
    bool m_loaded = false;
};
