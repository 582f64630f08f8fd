#pragma once

#include <QString>
#include <QtGlobal>
#include <utility>
#include <vector>

class QFont;
class QPlainTextEdit;
class QTextBlock;
class QTextLayout;

// Where the toolkit laid out the glyphs of a shown text, field by field:
// what a reader sees left to right, as opposed to what the layer meant.

// For each field (split at commas, as the readings are), the leftmost and
// rightmost x of its glyphs. The layer's own marks belong to no field.
using FieldSpans = std::vector<std::pair<qreal, qreal>>;
FieldSpans FieldSpansOf(const QTextLayout& layout, const QString& text);
// Whether each field lies wholly right of the one before it.
bool InOrder(const FieldSpans& spans);

// One line laid out as a label lays out its text: left to right.
FieldSpans LabelFieldSpans(const QString& text, const QFont& font);
// A block of the edit, laid out as it shows.
const QTextLayout& LaidOut(const QPlainTextEdit& edit, const QTextBlock& block);
// The character of the block whose glyph lies leftmost, less the layer's marks.
QChar LeftmostCharacter(const QPlainTextEdit& edit, const QTextBlock& block);
// How many glyphs the characters from `from`, `length` units long, became.
int GlyphCount(const QTextLayout& layout, int from, int length);
