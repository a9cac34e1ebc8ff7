#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <ostream>

// Readable failure messages for Qt values compared in the tests. Found by
// argument-dependent lookup, so they live where Qt's types do: in no namespace.
inline void PrintTo(const QString& text, std::ostream* os) {
  *os << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QRect& r, std::ostream* os) {
  *os << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
}
inline void PrintTo(const QSize& s, std::ostream* os) {
  *os << s.width() << "x" << s.height();
}
inline void PrintTo(const QPoint& p, std::ostream* os) {
  *os << p.x() << "," << p.y();
}
inline void PrintTo(const QColor& c, std::ostream* os) {
  *os << c.red() << "," << c.green() << "," << c.blue();
}
