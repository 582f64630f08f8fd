#include "tool_tip_lines.h"

#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <vector>

namespace {

// What a piece takes laid out on a line of its own, as a tooltip lays it:
// tabs to the document's tab stops, spaces at the end included.
struct Measure {
    const QFont& font;

    static QTextLine LaidOut(QTextLayout& layout) {
        QTextOption unwrapped;
        unwrapped.setWrapMode(QTextOption::NoWrap);
        layout.setTextOption(unwrapped);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        // Wider than any screen; a width of no columns would make each tab
        // the width of one stop.
        line.setLineWidth(kUnbounded);
        layout.endLayout();
        return line;
    }
    static constexpr qreal kUnbounded = 1e6;
    qreal Width(const QString& piece) const {
        QTextLayout layout(piece, font);
        return LaidOut(layout).horizontalAdvance();
    }
    qreal LineHeight() const {
        QTextLayout layout(QStringLiteral(" "), font);
        return LaidOut(layout).height();
    }
};

bool IsBreakAfter(QChar c) {
    return c == u' ' || c == u'\t' || c == u'、' || c == u'。';
}

// The places a piece may end: between characters, and of those the places
// where a line may break (never inside a number or a word).
struct Bounds {
    std::vector<qsizetype> characters;
    std::vector<bool> breakable;

    explicit Bounds(const QString& line) {
        QTextBoundaryFinder characterFinder(QTextBoundaryFinder::Grapheme, line);
        QTextBoundaryFinder lineFinder(QTextBoundaryFinder::Line, line);
        for (qsizetype at = 0; at >= 0; at = characterFinder.toNextBoundary()) {
            characters.push_back(at);
            lineFinder.setPosition(at);
            breakable.push_back(lineFinder.isAtBoundary());
        }
    }
};

// Where the piece from bound `first` to bound `end` (the most that fit) is
// better ended: after a space or a Japanese comma or full stop in its second
// half, else where a line may break, else where it is full.
std::size_t BetterEnd(const QString& line, const Bounds& bounds, std::size_t first,
                      std::size_t end) {
    if (end + 1 == bounds.characters.size()) {
        return end;
    }
    for (std::size_t at = end; at > first + (end - first) / 2; --at) {
        if (bounds.breakable[at] && IsBreakAfter(line.at(bounds.characters[at] - 1))) {
            return at;
        }
    }
    for (std::size_t at = end; at > first; --at) {
        if (bounds.breakable[at]) {
            return at;
        }
    }
    return end;
}

void AppendPieces(const QString& line, const Measure& measure, qreal width, QStringList& lines) {
    if (line.isEmpty() || measure.Width(line) <= width) {
        lines.append(line);
        return;
    }
    const Bounds bounds(line);
    const std::vector<qsizetype>& at = bounds.characters;
    std::size_t first = 0;
    while (first + 1 < at.size()) {
        // The most characters that fit, and always one.
        std::size_t low = first + 1;
        std::size_t high = at.size() - 1;
        while (low < high) {
            const std::size_t middle = (low + high + 1) / 2;
            if (measure.Width(line.sliced(at[first], at[middle] - at[first])) <= width) {
                low = middle;
            } else {
                high = middle - 1;
            }
        }
        const std::size_t end = BetterEnd(line, bounds, first, low);
        lines.append(line.sliced(at[first], at[end] - at[first]));
        first = end;
    }
}

}  // namespace

QStringList ToolTipLines(const QString& text, const QFont& font, QSizeF room,
                         const QString& moreLines) {
    const Measure measure{font};
    QStringList lines;
    for (const QString& line : text.split(u'\n')) {
        AppendPieces(line, measure, room.width(), lines);
    }
    const auto fitting = static_cast<qsizetype>(room.height() / measure.LineHeight());
    if (lines.size() > fitting && fitting > 0) {
        const qsizetype shown = fitting - 1;
        const QString more = moreLines.arg(lines.size() - shown);
        lines.resize(shown);
        lines.append(more);
    }
    return lines;
}
