/*
 * Provides PrintTo overloads that GoogleTest finds by argument-dependent lookup, which is why they
 * share the global namespace with the Qt types.
 */
#pragma once

#include <QRect>
#include <QSize>
#include <QString>
#include <ostream>

// How test failures show the toolkit's values.

inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}
// A rectangle at (10, 20), 300 wide and 40 high, prints as 10,20 300x40.
inline void PrintTo(const QRect& r, std::ostream* os) {
    *os << r.x() << ',' << r.y() << ' ' << r.width() << 'x' << r.height();
}
inline void PrintTo(const QSize& s, std::ostream* os) {
    *os << s.width() << 'x' << s.height();
}
