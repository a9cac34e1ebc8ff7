#pragma once

#include <QKeySequence>
#include <QLineEdit>
#include <QList>
#include <memory>

class QMouseEvent;

namespace zopteran::ui {

class TypedLengthValidator;

// A right-aligned one-value text field as the windows use it: a maximum
// length for what the user types (a text the program sets stays whole), its
// text selected over `selectionLength` characters whenever it gains the
// focus, also by a click, the input method optionally kept off, Enter
// reported through enterPressed() and never inserted.
class FieldEdit : public QLineEdit {
  Q_OBJECT

 public:
  FieldEdit(const QString& name, int maxLength, bool inputMethod, QWidget* parent);
  ~FieldEdit() override;

  // QLineEdit::maxLength() is not used: it would cut the texts the program sets.
  int maxTypedLength() const;
  int selectionLength() const { return maxTypedLength(); }
  void selectForEntry();

  // Shortcuts that must reach the window's menu even while this field has
  // the focus (a line edit otherwise claims Ctrl+A as "select all").
  void setPassThroughShortcuts(const QList<QKeySequence>& keys) { passThrough_ = keys; }

  QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

 signals:
  void enterPressed();

 protected:
  bool event(QEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  TypedLengthValidator* length_;
  bool inputMethod_;
  QList<QKeySequence> passThrough_;
  bool focusedByClick_ = false;  // the press that gave the focus is still to come
  // That press, held back so that it leaves the selection of the focus; it
  // is played only if the button is dragged.
  std::unique_ptr<QMouseEvent> heldPress_;
};

}  // namespace zopteran::ui
