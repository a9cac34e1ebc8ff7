#include "ui/accessible_controls.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QLabel>

#include "ui/err_form.h"
#include "ui/option_button.h"

namespace zopteran::ui {

namespace {

constexpr char kValueLabelProperty[] = "zopteranValueLabel";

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

QAccessibleInterface* Factory(const QString& className, QObject* object) {
  if (!object || !object->isWidgetType()) return nullptr;
  auto* widget = static_cast<QWidget*>(object);
  if (className == QLatin1String(OptionButton::staticMetaObject.className())) {
    return new OptionButtonAccessible(widget);
  }
  // The message window comes up to tell of a failure: an alert, whose text a
  // screen reader reads as it appears.
  if (className == QLatin1String(ErrForm::staticMetaObject.className())) {
    return new QAccessibleWidget(widget, QAccessible::AlertMessage);
  }
  if (object->property(kValueLabelProperty).toBool() && qobject_cast<QLabel*>(object)) {
    return new ValueLabelAccessible(widget);
  }
  return nullptr;
}

}  // namespace

void InstallAccessibleControls() {
  static const bool installed = [] {
    QAccessible::installFactory(&Factory);
    return true;
  }();
  (void)installed;
}

void MarkValueLabel(QLabel* label, const QString& name) {
  InstallAccessibleControls();
  label->setProperty(kValueLabelProperty, true);
  // Qt made the label's interface as the label was built (its first text is
  // announced), before it was a value: the next question gets the new one.
  if (QAccessibleInterface* built = QAccessible::queryAccessibleInterface(label)) {
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(built));
  }
  label->setAccessibleName(name);
}

}  // namespace zopteran::ui
