#include "local_time.h"

#include <QDateTime>
#include <QLocale>

#include "qt_text.h"

namespace {

// A short date form may name the month ("d MMM yyyy" of the C locale, whose
// English month would sit in a Japanese line) or give the year in two
// digits ("dd.MM.yy"). The year is written out in four; a form with a
// month's or a day's name gives way to the international order.
QString NumericDateFormat(const QString& shortForm) {
    QString numeric;
    bool quoted = false;
    for (qsizetype i = 0; i < shortForm.size();) {
        const QChar letter = shortForm[i];
        qsizetype run = 1;
        while (i + run < shortForm.size() && shortForm[i + run] == letter) {
            ++run;
        }
        if (letter == u'\'') {
            // Two quotes in a row are one literal quote, and leave the state as it was.
            quoted = (run % 2 == 1) != quoted;
        } else if (!quoted && (letter == u'M' || letter == u'd') && run >= 3) {
            return QStringLiteral("yyyy-MM-dd");
        } else if (!quoted && letter == u'y') {
            numeric += QStringLiteral("yyyy");
            i += run;
            continue;
        }
        numeric += shortForm.sliced(i, run);
        i += run;
    }
    return numeric;
}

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
        locale.toString(local.date(), NumericDateFormat(locale.dateFormat(QLocale::ShortFormat))) +
        u' ' + locale.toString(local.time(), WithSeconds(locale.timeFormat(QLocale::ShortFormat))));
}

CString FormatLocalClockTime(std::chrono::system_clock::time_point time) {
    const auto seconds = std::chrono::floor<std::chrono::seconds>(time).time_since_epoch().count();
    const QLocale locale;
    return FromQString(locale.toString(QDateTime::fromSecsSinceEpoch(seconds).time(),
                                       WithSeconds(locale.timeFormat(QLocale::ShortFormat))));
}
