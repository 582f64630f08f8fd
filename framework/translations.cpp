/*
 * Loads Qt's own message catalogue for a locale and installs it application-wide, then takes it
 * out on destruction if that succeeded.
 */
#include "translations.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>

ToolkitTranslations::ToolkitTranslations(const QLocale& locale) {
    // Set explicitly, a direction is kept when a right-to-left language loads.
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    // The install is tried only after a successful load, so true means both worked.
    m_loaded = m_translator.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
               QCoreApplication::installTranslator(&m_translator);
}

ToolkitTranslations::~ToolkitTranslations() {
    if (m_loaded) {
        QCoreApplication::removeTranslator(&m_translator);
    }
}
