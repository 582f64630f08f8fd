/*
 * Measures where Qt placed glyphs, so tests can compare visual order with the order of the
 * characters. FieldSpansOf turns a finished layout into one x range per field and InOrder compares
 * neighbouring ranges. The layout must already hold its lines: LabelFieldSpans builds one itself,
 * while LaidOut obtains one from an edit.
 */
#include "glyph_order.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QGlyphRun>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <limits>

#include "framework/base/stand_ins.h"

FieldSpans FieldSpansOf(const QTextLayout& layout, const QString& text) {
    FieldSpans spans;
    bool inField = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u',') {
            inField = false;
            continue;
        }
        // The high surrogate already asks for both units of its pair.
        if (IsDirectionControl(text[i].unicode()) || text[i].isLowSurrogate()) {
            continue;
        }
        // A span opens at a field's first counted character, so an empty field gets none: "a,,b"
        // yields two spans, not three.
        if (!inField) {
            spans.emplace_back(std::numeric_limits<qreal>::max(),
                               std::numeric_limits<qreal>::lowest());
            inField = true;
        }
        const int length = text[i].isHighSurrogate() ? 2 : 1;
        for (const QGlyphRun& run : layout.glyphRuns(static_cast<int>(i), length)) {
            // Positions are glyph origins, so the right end is where the rightmost glyph starts,
            // not its far edge.
            for (const QPointF& position : run.positions()) {
                spans.back().first = std::min(spans.back().first, position.x());
                spans.back().second = std::max(spans.back().second, position.x());
            }
        }
    }
    return spans;
}

bool InOrder(const FieldSpans& spans) {
    for (std::size_t i = 1; i < spans.size(); ++i) {
        // Equal positions count as out of order; fewer than two spans are in order.
        if (spans[i].first <= spans[i - 1].second) {
            return false;
        }
    }
    return true;
}

FieldSpans LabelFieldSpans(const QString& text, const QFont& font) {
    QTextLayout layout(text, font);
    QTextOption option;
    // Set explicitly, or Qt would take the direction from the text itself.
    option.setTextDirection(Qt::LeftToRight);
    layout.setTextOption(option);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    return FieldSpansOf(layout, text);
}

const QTextLayout& LaidOut(const QPlainTextEdit& edit, const QTextBlock& block) {
    // Called for its side effect: it lays the block out if that has not happened yet, without
    // which the layout could have no lines.
    edit.document()->documentLayout()->blockBoundingRect(block);
    return *block.layout();
}

QChar LeftmostCharacter(const QPlainTextEdit& edit, const QTextBlock& block) {
    const QTextLayout& layout = LaidOut(edit, block);
    const QString text = block.text();
    qreal leftmost = std::numeric_limits<qreal>::max();
    QChar first;
    for (int i = 0; i < text.size(); ++i) {
        if (IsDirectionControl(text[i].unicode())) {
            continue;  // the layer's own marks, which take no room
        }
        for (const QGlyphRun& run : layout.glyphRuns(i, 1)) {
            for (const QPointF& position : run.positions()) {
                // On a tie the earlier character in the text wins; with no glyphs at all the
                // result stays a null QChar.
                if (position.x() < leftmost) {
                    leftmost = position.x();
                    first = text[i];
                }
            }
        }
    }
    return first;
}

int GlyphCount(const QTextLayout& layout, int from, int length) {
    int glyphs = 0;
    for (const QGlyphRun& run : layout.glyphRuns(from, length)) {
        glyphs += static_cast<int>(run.glyphIndexes().size());
    }
    return glyphs;
}
