#include "local_time.h"

#include <QDateTime>
#include <QLocale>

#include "qt_text.h"

namespace {

// Locales give their short forms to the minute. The seconds follow the
// minutes with the separator that precedes them ("H.mm" gives "H.mm.ss").
QString WithSeconds(QString format) {
    if (format.contains(u's')) {
        return format;
    }
    const qsizetype minutes = format.indexOf(u"mm");
    if (minutes < 0) {
        return format;
    }
    const QChar before = minutes > 0 ? format[minutes - 1] : QChar(u':');
    const QChar separator = before.isLetterOrNumber() || before.isSpace() ? QChar(u':') : before;
    return format.insert(minutes + 2, QString(separator) + QStringLiteral("ss"));
}

}  // namespace

CString FormatLocalTime(std::chrono::system_clock::time_point time) {
    const auto seconds = std::chrono::floor<std::chrono::seconds>(time).time_since_epoch().count();
    const QLocale locale;
    const QDateTime local = QDateTime::fromSecsSinceEpoch(seconds);
    return FromQString(
        locale.toString(local, WithSeconds(locale.dateTimeFormat(QLocale::ShortFormat))));
}

CString FormatLocalClockTime(std::chrono::system_clock::time_point time) {
    const auto seconds = std::chrono::floor<std::chrono::seconds>(time).time_since_epoch().count();
    const QLocale locale;
    return FromQString(locale.toString(QDateTime::fromSecsSinceEpoch(seconds).time(),
                                       WithSeconds(locale.timeFormat(QLocale::ShortFormat))));
}
