#pragma once

#include <QFont>
#include <QLabel>
#include <QString>
#include <optional>

namespace zopteran::ui {

// How a result text is drawn in the room a label gives it: at the label's
// own size when it fits, else at the largest smaller size of the same face
// that fits, else at the smallest size with its middle left out ("…"), so
// that the sign, the leading digits and the exponent stay in view.
struct ResultFit {
  QFont font;
  QString text;  // whole, or with its middle elided
  bool whole = true;
  bool fullSize = true;
};

// `face` is the label's font, `room` the width the text may take in logical
// pixels. A text that fits at `face` is drawn as it stands; a smaller size
// keeps one pixel clear at the left of the room, so no shrunk text can be
// taken for a cut one.
ResultFit FitResult(const QString& text, const QFont& face, double room);

// One of the four result labels of the main window. Results can be far
// wider than the box the layout gives them (an exponent form, a fifteen-digit
// total); a QLabel would cut such a text at its left end and the user would
// read a wrong number. This one draws a text that fits exactly as a QLabel
// does, and any other text smaller or elided as FitResult says; an elided
// text is given whole as the tooltip and the accessible description (the
// accessible value is the label's text, always whole).
class ResultLabel : public QLabel {
  Q_OBJECT

 public:
  // The smallest size a result is drawn at, in points: digits of the
  // stand-in face stay readable down to here.
  static constexpr double kSmallestPoints = 7.0;

  explicit ResultLabel(const QString& text, QWidget* parent = nullptr);

  // Hides QLabel::setText, so the fit follows every result the window writes.
  // A text set through a QLabel pointer is still drawn whole or elided; its
  // tooltip then follows at the next paint.
  void setText(const QString& text);

  // How the present text is drawn, and where: the contents less the indent.
  const ResultFit& fit() const;
  QRect textRoom() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void refit();

  QString fittedText_;  // the text the tooltip was last made for
  // The last fit and what it was worked out for.
  struct Fitted {
    QString text;
    int room;
    QFont face;
    ResultFit fit;
  };
  mutable std::optional<Fitted> fitted_;
};

}  // namespace zopteran::ui
