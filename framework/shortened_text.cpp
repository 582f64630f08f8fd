#include "shortened_text.h"

#include <QStringList>
#include <QTextBoundaryFinder>
#include <vector>

#include "dialog_layout.h"

namespace {

constexpr QChar kEllipsis(0x2026);

bool FitsWidth(const QFont& font, const QString& line, int width) {
    return TextExtent(font, line).width() <= width;
}

// The line's leading characters that fit with the ellipsis after them;
// just the ellipsis when not even one does.
QString Cut(const QString& line, const QFont& font, int width) {
    std::vector<qsizetype> ends;
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, line);
    for (qsizetype at = characters.toNextBoundary(); at > 0; at = characters.toNextBoundary()) {
        ends.push_back(at);
    }
    // The prefix's width grows with its length: the most that fit, by halves.
    std::size_t low = 0;
    std::size_t high = ends.size();
    while (low < high) {
        const std::size_t middle = (low + high + 1) / 2;
        if (FitsWidth(font, line.first(ends[middle - 1]) + kEllipsis, width)) {
            low = middle;
        } else {
            high = middle - 1;
        }
    }
    return line.first(low > 0 ? ends[low - 1] : 0) + kEllipsis;
}

}  // namespace

QString ShortenedToFit(const QString& text, const QFont& font, QSize box) {
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1).isSpace()) {
        --end;
    }
    const QString kept = text.first(end);
    const QSizeF needed = TextExtent(font, kept);
    if (needed.width() <= box.width() && needed.height() <= box.height()) {
        return text;
    }
    const QStringList lines = kept.split(u'\n');
    // The lines the box holds, and always one.
    qsizetype shown = 1;
    while (shown < lines.size() &&
           TextExtent(font, QStringList(lines.begin(), lines.begin() + shown + 1).join(u'\n'))
                   .height() <= box.height()) {
        ++shown;
    }
    QStringList result;
    for (qsizetype i = 0; i < shown; ++i) {
        const bool more = i == shown - 1 && shown < lines.size();
        result.append(more || !FitsWidth(font, lines[i], box.width())
                          ? Cut(lines[i], font, box.width())
                          : lines[i]);
    }
    return result.join(u'\n');
}
