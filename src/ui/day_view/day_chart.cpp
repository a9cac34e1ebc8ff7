#include "ui/day_view/day_chart.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "ui/day_view/day_readout.h"
#include "ui/look/design_palette.h"

namespace zopteran::ui {
namespace {

using calc::DayWindow;
using calc::kMinutesPerDay;
using calc::LineKind;

constexpr int kLastMinute = kMinutesPerDay - 1;
constexpr int kHour = 60;
// A page is three hours: eight of them cross the day, and from a whole hour
// each lands on the next of the time axis's usual labels (0時, 3時, 6時 …).
constexpr int kPage = 3 * kHour;
constexpr int kMargin = 8;
constexpr int kGap = 6;
constexpr int kTick = 4;

const QColor kBackground(250, 250, 246);
const QColor kPlotBackground(255, 255, 255);
const QColor kText(24, 24, 24);
const QColor kGrid(222, 222, 216);
const QColor kFrame(120, 120, 120);
const QColor kLaneBackground(236, 236, 230);
const QColor kMarker(190, 0, 40);
const QColor kCursor(24, 24, 24);

constexpr std::array<LineKind, 2> kLines = {LineKind::Teisoku, LineKind::Kousoku};
constexpr std::array<DayWindow, 3> kWindows = {DayWindow::HostYakan, DayWindow::DenwaYakan,
                                               DayWindow::DenwaShinya};

// The chart's own colours for every role, whatever the desktop's palette.
PaletteScheme ChartScheme() {
  const QColor grey(120, 120, 120);
  const QColor white(255, 255, 255);
  return {
      .window = kBackground,
      .windowText = kText,
      .base = kPlotBackground,
      .alternateBase = kLaneBackground,
      .text = kText,
      .brightText = white,
      .button = kLaneBackground,
      .buttonText = kText,
      .light = white,
      .midlight = QColor(240, 240, 236),
      .mid = QColor(180, 180, 176),
      .dark = kFrame,
      .shadow = QColor(60, 60, 60),
      .highlight = QColor(0, 90, 190),
      .highlightedText = white,
      .toolTipBase = QColor(255, 255, 220),
      .toolTipText = kText,
      .placeholderText = grey,
      .link = QColor(0, 70, 170),
      .linkVisited = QColor(90, 40, 150),
      .disabledText = grey,
  };
}

// A tick step of 1, 2 or 5 times a power of ten, for about four steps.
double NiceStep(double span) {
  const double raw = span / 4.0;
  const double power = std::pow(10.0, std::floor(std::log10(raw)));
  const double scaled = raw / power;
  const double nice = scaled <= 1.0 ? 1.0 : scaled <= 2.0 ? 2.0 : scaled <= 5.0 ? 5.0 : 10.0;
  return nice * power;
}

// Each step's yen counted from the low end, so no error adds up along the axis.
std::vector<double> Ticks(const YenAxis& axis) {
  std::vector<double> ticks;
  const auto steps = static_cast<int>(std::lround((axis.high - axis.low) / axis.step));
  for (int i = 0; i <= steps; ++i) ticks.push_back(axis.low + i * axis.step);
  return ticks;
}

}  // namespace

YenAxis YenAxisFor(double lowest, double highest) {
  if (highest - lowest < 1.0) {
    // A flat day still gets a readable axis around its one level.
    lowest -= 1.0;
    highest += 1.0;
  }
  YenAxis axis;
  axis.step = NiceStep(highest - lowest);
  // Room above the highest and below the lowest total: a line at the end
  // of the axis would lie on the plot's frame and vanish into it.
  const double room = (highest - lowest) / 20.0;
  axis.low = std::floor((lowest - room) / axis.step) * axis.step;
  axis.high = std::ceil((highest + room) / axis.step) * axis.step;
  return axis;
}

qreal DayChart::Layout::x(double minute) const {
  return plot.left() + minute * plot.width() / kMinutesPerDay;
}

qreal DayChart::Layout::y(double yen) const {
  return plot.bottom() - (yen - axis.low) / (axis.high - axis.low) * plot.height();
}

DayChart::DayChart(QWidget* parent) : QWidget(parent) {
  setPalette(FullPalette(ChartScheme()));
  setAutoFillBackground(true);
  setFocusPolicy(Qt::StrongFocus);
  setAccessibleName(Words(kDayWords.title));
  describe();
}

void DayChart::setProfile(calc::DayProfile profile) {
  profile_ = std::move(profile);
  double low = 0;
  double high = 0;
  bool any = false;
  for (LineKind line : kLines) {
    for (int m = 0; m < kMinutesPerDay; ++m) {
      const calc::MinuteTotal& total = profile_->total(line, m);
      if (!total.ok()) continue;
      low = any ? std::min(low, total.yen) : total.yen;
      high = any ? std::max(high, total.yen) : total.yen;
      any = true;
    }
  }
  scale_ = YenAxisFor(low, high);
  describe();
  update();
}

void DayChart::setMarkedMinute(std::optional<int> minute) {
  if (minute) minute = std::clamp(*minute, 0, kLastMinute);
  marked_ = minute;
  update();
}

void DayChart::setCursorMinute(int minute) {
  minute = std::clamp(minute, 0, kLastMinute);
  if (minute == cursor_) return;
  cursor_ = minute;
  describe();
  update();
  emit cursorMoved(cursor_);
}

QColor DayChart::lineColour(LineKind line) {
  return line == LineKind::Teisoku ? QColor(0, 90, 190) : QColor(222, 100, 0);
}

QPen DayChart::linePen(LineKind line) {
  return QPen(lineColour(line), 2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
}

QColor DayChart::windowColour(DayWindow window) {
  switch (window) {
    case DayWindow::HostYakan:
      return QColor(150, 110, 210);
    case DayWindow::DenwaYakan:
      return QColor(60, 170, 150);
    case DayWindow::DenwaShinya:
      return QColor(70, 90, 150);
  }
  return {};
}

DayChart::Layout DayChart::layout() const {
  const QFontMetrics fm(font());
  const int lineHeight = fm.height();
  int gutter = 0;
  for (DayWindow window : kWindows)
    gutter = std::max(gutter, fm.horizontalAdvance(WindowName(window)));
  for (double yen : Ticks(scale_)) gutter = std::max(gutter, fm.horizontalAdvance(Yen(yen)));
  gutter += 2 * kGap;
  const int lastLabelHalf = fm.horizontalAdvance(HourText(24)) / 2 + 1;

  Layout l;
  l.axis = scale_;
  const qreal left = kMargin + gutter;
  const qreal right = width() - kMargin - lastLabelHalf;
  l.legend = QRectF(left, kMargin, right - left, lineHeight);
  qreal top = l.legend.bottom() + kGap;
  for (QRectF& lane : l.lanes) {
    lane = QRectF(left, top, right - left, lineHeight + 2);
    top = lane.bottom() + 2;
  }
  const qreal bottom = height() - kMargin - lineHeight - kTick - 2;
  l.plot = QRectF(left, top + kGap, right - left, std::max<qreal>(bottom - top - kGap, 1));

  const qreal hourWidth = l.plot.width() / 24;
  const qreal labelWidth = fm.horizontalAdvance(HourText(24)) + 2 * kGap;
  for (int step : {1, 2, 3, 4, 6, 12}) {
    l.hourLabelStep = step;
    if (hourWidth * step >= labelWidth) break;
  }
  return l;
}

QRectF DayChart::plotRect() const {
  return layout().plot;
}

QSize DayChart::sizeHint() const {
  const QFontMetrics fm(font());
  return {fm.height() * 48, fm.height() * 24};
}

QSize DayChart::minimumSizeHint() const {
  const QFontMetrics fm(font());
  return {fm.height() * 30, fm.height() * 14};
}

bool DayChart::hasTotals() const {
  return profile_ &&
         (profile_->cheapest(LineKind::Teisoku) || profile_->cheapest(LineKind::Kousoku));
}

void DayChart::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const Layout l = layout();
  painter.fillRect(rect(), kBackground);
  painter.fillRect(l.plot, kPlotBackground);
  paintWindows(painter, l);
  paintYenGrid(painter, l);
  paintHours(painter, l);
  painter.setPen(kFrame);
  painter.drawRect(l.plot.adjusted(0.5, 0.5, -0.5, -0.5));
  paintLines(painter, l);
  // Smooth from here on: the marker, the cursor's dots and the legend's samples.
  painter.setRenderHint(QPainter::Antialiasing);
  paintMarker(painter, l);
  paintCursor(painter, l);
  paintLegend(painter, l);
  if (hasFocus()) {
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(kFrame, 1, Qt::DotLine));
    painter.drawRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5));
  }
}

// The windows: a lane each, named in the gutter, and a light wash over the
// plot so a step in the lines can be read against the window causing it.
void DayChart::paintWindows(QPainter& painter, const Layout& l) const {
  auto spans = [&](const calc::MinuteRange& r, qreal top, qreal height, const QColor& colour) {
    auto fill = [&](int first, int last) {
      painter.fillRect(QRectF(l.x(first), top, l.x(last + 1) - l.x(first), height), colour);
    };
    if (r.first <= r.last) {
      fill(r.first, r.last);
    } else {
      fill(r.first, kLastMinute);
      fill(0, r.last);
    }
  };
  for (std::size_t i = 0; i < kWindows.size(); ++i) {
    const DayWindow window = kWindows[i];
    const QRectF& lane = l.lanes[i];
    painter.fillRect(lane, kLaneBackground);
    painter.setPen(kText);
    painter.drawText(QRectF(kMargin, lane.top(), lane.left() - kMargin - kGap, lane.height()),
                     Qt::AlignRight | Qt::AlignVCenter, WindowName(window));
    if (!profile_) continue;
    const calc::WindowMinutes& minutes = profile_->window(window);
    if (minutes.error) {
      painter.drawText(lane.adjusted(kGap, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                       Words(kDayWords.windowUnreadable));
      continue;
    }
    QColor wash = windowColour(window);
    wash.setAlpha(28);
    for (const calc::MinuteRange& r : minutes.ranges) {
      spans(r, lane.top(), lane.height(), windowColour(window));
      spans(r, l.plot.top(), l.plot.height(), wash);
    }
  }
}

// Yen grid and labels, where there is a total to read against them.
void DayChart::paintYenGrid(QPainter& painter, const Layout& l) const {
  if (!hasTotals()) return;
  const QFontMetrics fm(font());
  for (double yen : Ticks(l.axis)) {
    const qreal at = std::round(l.y(yen)) + 0.5;
    painter.setPen(kGrid);
    painter.drawLine(QPointF(l.plot.left(), at), QPointF(l.plot.right(), at));
    painter.setPen(kText);
    painter.drawText(
        QRectF(kMargin, at - fm.height() / 2.0, l.plot.left() - kMargin - kGap, fm.height()),
        Qt::AlignRight | Qt::AlignVCenter, Yen(yen));
  }
}

// Hour ticks, with a label and a grid line every few hours.
void DayChart::paintHours(QPainter& painter, const Layout& l) const {
  const QFontMetrics fm(font());
  for (int hour = 0; hour <= 24; ++hour) {
    const qreal at = std::round(l.x(hour * 60.0)) + 0.5;
    const bool labelled = hour % l.hourLabelStep == 0;
    if (labelled && hour > 0 && hour < 24) {
      painter.setPen(kGrid);
      painter.drawLine(QPointF(at, l.plot.top()), QPointF(at, l.plot.bottom()));
    }
    painter.setPen(kFrame);
    painter.drawLine(QPointF(at, l.plot.bottom()),
                     QPointF(at, l.plot.bottom() + (labelled ? kTick + 1 : kTick - 1)));
    if (!labelled) continue;
    painter.setPen(kText);
    const QString label = HourText(hour);
    const qreal w = fm.horizontalAdvance(label);
    painter.drawText(QRectF(at - w / 2 - 1, l.plot.bottom() + kTick + 2, w + 2, fm.height()),
                     Qt::AlignCenter, label);
  }
}

// The lines, blank where a minute's calculation fails; where none computes,
// the day's summary in their place.
void DayChart::paintLines(QPainter& painter, const Layout& l) const {
  if (!profile_) return;
  painter.save();
  painter.setClipRect(l.plot);
  strokeLines(painter, l);
  painter.restore();
  if (!hasTotals()) {
    painter.setPen(kText);
    painter.drawText(l.plot.adjusted(kGap * 2, kGap * 2, -kGap * 2, -kGap * 2),
                     Qt::AlignCenter | Qt::TextWordWrap, DaySummary(*profile_));
  }
}

// A total stays flat for hours: the path has a corner only where the drawn
// height changes, two where a step goes up or down, and ends where a gap
// starts or the day does.
void DayChart::strokeLines(QPainter& painter, const Layout& l) const {
  for (LineKind line : kLines) {
    QPainterPath path;
    std::optional<qreal> level;  // the height drawn at the minute before
    for (int m = 0; m < kMinutesPerDay; ++m) {
      const calc::MinuteTotal& total = profile_->total(line, m);
      if (!total.ok()) {
        if (level) path.lineTo(l.x(m), *level);
        level.reset();
        continue;
      }
      const qreal y = std::round(l.y(total.yen));
      if (!level) {
        path.moveTo(l.x(m), y);
      } else if (y != *level) {
        path.lineTo(l.x(m), *level);
        path.lineTo(l.x(m), y);
      }
      level = y;
    }
    if (level) path.lineTo(l.x(kMinutesPerDay), *level);
    painter.setPen(linePen(line));
    painter.drawPath(path);
  }
}

// A dashed line with an arrow head at the minute the main window asks for.
void DayChart::paintMarker(QPainter& painter, const Layout& l) const {
  if (!marked_) return;
  const qreal at = l.x(*marked_ + 0.5);
  painter.setPen(QPen(kMarker, 1.5, Qt::DashLine));
  painter.drawLine(QPointF(at, l.plot.top()), QPointF(at, l.plot.bottom()));
  QPainterPath arrow;
  arrow.moveTo(at - 5, l.plot.top());
  arrow.lineTo(at + 5, l.plot.top());
  arrow.lineTo(at, l.plot.top() + 7);
  arrow.closeSubpath();
  painter.fillPath(arrow, kMarker);
}

// The cursor's line, with a dot on each line that computes at its minute.
void DayChart::paintCursor(QPainter& painter, const Layout& l) const {
  const qreal at = l.x(cursor_ + 0.5);
  painter.setPen(QPen(kCursor, 1));
  painter.drawLine(QPointF(at, l.plot.top()), QPointF(at, l.plot.bottom()));
  for (LineKind line : kLines) {
    if (!profile_ || !profile_->total(line, cursor_).ok()) continue;
    painter.setBrush(lineColour(line));
    painter.setPen(QPen(kPlotBackground, 1.5));
    painter.drawEllipse(QPointF(at, std::round(l.y(profile_->total(line, cursor_).yen))), 4, 4);
  }
}

// The legend: each line's sample and name with its minutes, then the marker.
void DayChart::paintLegend(QPainter& painter, const Layout& l) const {
  const QFontMetrics fm(font());
  qreal at = l.legend.left();
  const qreal mid = std::round(l.legend.center().y()) + 0.5;
  auto entry = [&](const QPen& pen, const QString& caption) {
    painter.setPen(pen);
    painter.drawLine(QPointF(at, mid), QPointF(at + 22, mid));
    at += 22 + 4;
    painter.setPen(kText);
    const qreal w = fm.horizontalAdvance(caption) + 1;
    painter.drawText(QRectF(at, l.legend.top(), w, l.legend.height()), Qt::AlignVCenter, caption);
    at += w + 16;
  };
  for (LineKind line : kLines) {
    entry(QPen(lineColour(line), 2), profile_ ? LineCaption(*profile_, line) : LineName(line));
  }
  if (marked_) entry(QPen(kMarker, 1.5, Qt::DashLine), Words(kDayWords.marker));
}

void DayChart::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Left:
      setCursorMinute(cursor_ - 1);
      break;
    case Qt::Key_Right:
      setCursorMinute(cursor_ + 1);
      break;
    // As in every chart and list: Down and Page Down go on through the day,
    // Up and Page Up back.
    case Qt::Key_Down:
      setCursorMinute(cursor_ + kHour);
      break;
    case Qt::Key_Up:
      setCursorMinute(cursor_ - kHour);
      break;
    case Qt::Key_PageDown:
      setCursorMinute(cursor_ + kPage);
      break;
    case Qt::Key_PageUp:
      setCursorMinute(cursor_ - kPage);
      break;
    case Qt::Key_Home:
      setCursorMinute(0);
      break;
    case Qt::Key_End:
      setCursorMinute(kLastMinute);
      break;
    default:
      QWidget::keyPressEvent(event);
      return;
  }
  event->accept();
}

void DayChart::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    QWidget::mousePressEvent(event);
    return;
  }
  moveCursorTo(event->position().x());
}

void DayChart::mouseMoveEvent(QMouseEvent* event) {
  if (!(event->buttons() & Qt::LeftButton)) {
    QWidget::mouseMoveEvent(event);
    return;
  }
  moveCursorTo(event->position().x());
}

void DayChart::moveCursorTo(qreal x) {
  const QRectF plot = plotRect();
  setCursorMinute(static_cast<int>(std::floor((x - plot.left()) * kMinutesPerDay / plot.width())));
}

void DayChart::describe() {
  if (!profile_) {
    setAccessibleDescription(Words(kDayWords.notYetCalculated));
    return;
  }
  setAccessibleDescription(DaySummary(*profile_) +
                           Words(kDayWords.sentence).arg(CursorReadout(*profile_, cursor_)));
}

}  // namespace zopteran::ui
