#pragma once

#include <QColor>
#include <QPen>
#include <QRectF>
#include <QWidget>
#include <array>
#include <optional>

#include "calc/day_profile.h"

class QPainter;

namespace zopteran::ui {

// The yen axis of a day whose totals run from `lowest` to `highest`: about
// four steps of 1, 2 or 5 times a power of ten, with some room beyond both
// totals, so neither lies on the axis's end.
struct YenAxis {
  double low = 0;
  double high = 1;
  double step = 1;

  bool operator==(const YenAxis&) const = default;
};
YenAxis YenAxisFor(double lowest, double highest);

// Both lines' totals over the day as step lines, the tariffs' windows as
// shaded lanes, a marker at one minute and a cursor. The cursor follows a
// press or drag of the left mouse button and the keys Right/Left (a minute
// later/earlier), Down/Up (an hour), Page Down/Page Up (three hours), Home
// and End; it stops at 00:00 and 23:59. The chart keeps its own colours whatever the desktop's
// palette.
class DayChart : public QWidget {
  Q_OBJECT

 public:
  explicit DayChart(QWidget* parent = nullptr);

  void setProfile(calc::DayProfile profile);
  const calc::DayProfile* profile() const { return profile_ ? &*profile_ : nullptr; }

  // The minute the main window's inputs ask for; none draws no marker.
  void setMarkedMinute(std::optional<int> minute);
  std::optional<int> markedMinute() const { return marked_; }

  int cursorMinute() const { return cursor_; }
  // Clamped to the day; emits cursorMoved when the cursor changes.
  void setCursorMinute(int minute);

  // Where the day is drawn: minute m spans the m-th 1/1440 of its width.
  QRectF plotRect() const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

  static QColor lineColour(calc::LineKind line);
  static QPen linePen(calc::LineKind line);
  static QColor windowColour(calc::DayWindow window);

 signals:
  void cursorMoved(int minute);

 protected:
  // Where one paint puts each part; minute m spans [x(m), x(m + 1)).
  struct Layout {
    QRectF legend;
    std::array<QRectF, 3> lanes;  // host night, phone night, phone late night
    QRectF plot;
    YenAxis axis;
    int hourLabelStep = 3;

    qreal x(double minute) const;
    qreal y(double yen) const;
  };

  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

  // Both lines' steps, each with its linePen, on a painter clipped to the
  // plot: a polyline through the minutes where the drawn height changes.
  virtual void strokeLines(QPainter& painter, const Layout& l) const;

 private:
  Layout layout() const;
  bool hasTotals() const;  // a minute of either line computes
  // The steps of a paint, in drawing order.
  void paintWindows(QPainter& painter, const Layout& l) const;
  void paintYenGrid(QPainter& painter, const Layout& l) const;
  void paintHours(QPainter& painter, const Layout& l) const;
  void paintLines(QPainter& painter, const Layout& l) const;
  void paintMarker(QPainter& painter, const Layout& l) const;
  void paintCursor(QPainter& painter, const Layout& l) const;
  void paintLegend(QPainter& painter, const Layout& l) const;
  void moveCursorTo(qreal x);
  void describe();

  std::optional<calc::DayProfile> profile_;
  std::optional<int> marked_;
  int cursor_ = 0;
  YenAxis scale_;
};

}  // namespace zopteran::ui
