#include "ui/controls/accessible_controls.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QLabel>

namespace zopteran::ui {

namespace {

// What a marked control is, as a property of the control.
constexpr char kSpokenAsProperty[] = "zopteranSpokenAs";
enum SpokenAs : int { kUnmarked = 0, kOptionButton, kAlertWindow, kValueLabel, kPlainWindow };

SpokenAs SpokenAsOf(const QObject* object) {
  return static_cast<SpokenAs>(object->property(kSpokenAsProperty).toInt());
}

// One button of an option pair: a radio button, checked or not. Qt would
// report it as a check box, since its exclusivity is not Qt's own.
class OptionButtonAccessible : public QAccessibleWidget {
 public:
  explicit OptionButtonAccessible(QWidget* widget)
      : QAccessibleWidget(widget, QAccessible::RadioButton) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) {
      const QString name = widget()->accessibleName();
      // The caption without the access-key marker.
      return name.isEmpty() ? button()->text().remove(QLatin1Char('&')) : name;
    }
    return QAccessibleWidget::text(t);
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.checkable = true;
    state.checked = button()->isChecked();
    return state;
  }

  QStringList actionNames() const override {
    QStringList names;
    if (widget()->isEnabled()) names << toggleAction() << pressAction();
    return names + QAccessibleWidget::actionNames();
  }

  // As a click of the user's: the button is chosen and the calculation runs.
  void doAction(const QString& action) override {
    if (!widget()->isEnabled()) return;
    if (action == toggleAction() || action == pressAction()) {
      button()->click();
      return;
    }
    QAccessibleWidget::doAction(action);
  }

 private:
  QAbstractButton* button() const { return static_cast<QAbstractButton*>(widget()); }
};

// A read-only value label: its name says what it holds, its text is the value.
class ValueLabelAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit ValueLabelAccessible(QWidget* widget)
      : QAccessibleWidget(widget, QAccessible::StaticText) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  QString text(QAccessible::Text t) const override {
    switch (t) {
      case QAccessible::Name: {
        const QString name = widget()->accessibleName();
        return name.isEmpty() ? value() : name;
      }
      case QAccessible::Value:
        return value();
      default:
        return QAccessibleWidget::text(t);
    }
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    return state;
  }

  // The text interface: the value as characters, nothing to select or edit.
  void selection(int, int* startOffset, int* endOffset) const override {
    *startOffset = 0;
    *endOffset = 0;
  }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  QString text(int startOffset, int endOffset) const override {
    return value().mid(startOffset, endOffset - startOffset);
  }
  int characterCount() const override { return static_cast<int>(value().size()); }
  QRect characterRect(int) const override { return {}; }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int offset, int* startOffset, int* endOffset) const override {
    *startOffset = offset;
    *endOffset = offset;
    return {};
  }

 private:
  QString value() const { return static_cast<QLabel*>(widget())->text(); }
};

QAccessibleInterface* Factory(const QString&, QObject* object) {
  if (!object || !object->isWidgetType()) return nullptr;
  auto* widget = static_cast<QWidget*>(object);
  switch (SpokenAsOf(object)) {
    case kOptionButton:
      if (qobject_cast<QAbstractButton*>(object)) return new OptionButtonAccessible(widget);
      break;
    case kAlertWindow:
      return new QAccessibleWidget(widget, QAccessible::AlertMessage);
    case kPlainWindow:
      return new QAccessibleWidget(widget, QAccessible::Window);
    case kValueLabel:
      if (qobject_cast<QLabel*>(object)) return new ValueLabelAccessible(widget);
      break;
    case kUnmarked:
      break;
  }
  return nullptr;
}

void InstallAccessibleControls() {
  static const bool installed = [] {
    QAccessible::installFactory(&Factory);
    return true;
  }();
  (void)installed;
}

void Mark(QWidget* widget, SpokenAs as) {
  InstallAccessibleControls();
  widget->setProperty(kSpokenAsProperty, static_cast<int>(as));
}

}  // namespace

void MarkOptionButton(QAbstractButton* button) {
  Mark(button, kOptionButton);
}

void MarkAlertWindow(QWidget* window) {
  Mark(window, kAlertWindow);
}

void MarkPlainWindow(QWidget* window) {
  Mark(window, kPlainWindow);
}

void MarkValueLabel(QLabel* label, const QString& name) {
  Mark(label, kValueLabel);
  // Qt made the label's interface as the label was built (its first text is
  // announced), before it was a value: the next question gets the new one.
  if (QAccessibleInterface* built = QAccessible::queryAccessibleInterface(label)) {
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(built));
  }
  label->setAccessibleName(name);
}

}  // namespace zopteran::ui
