#pragma once

#include <QKeySequence>
#include <QLineEdit>
#include <QList>

namespace zopteran::ui {

// A right-aligned one-value text field as the windows use it: a maximum
// length for typed text, its text selected over `selectionLength` characters
// whenever it gains the focus, the input method optionally kept off, Enter
// reported through enterPressed() and never inserted.
class FieldEdit : public QLineEdit {
  Q_OBJECT

 public:
  FieldEdit(const QString& name, int maxLength, bool inputMethod, QWidget* parent);

  int selectionLength() const { return selectionLength_; }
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
  void keyPressEvent(QKeyEvent* event) override;

 private:
  int selectionLength_;
  bool inputMethod_;
  QList<QKeySequence> passThrough_;
};

}  // namespace zopteran::ui
