#pragma once

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QTest>

#include "main_window_test_support.h"

namespace zopteran::ui::testing {

// The main window with a hand on its context menus: typing, clicking, the
// right mouse button, the menu that came up.
class MainContextMenuTest : public MainWindowTest {
 public:
  void TearDown() override {
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    MainWindowTest::TearDown();
  }

  void type(const char* field, const QString& text) { find<QLineEdit>(field)->setText(text); }
  void click(const char* option) {
    auto* button = find<QRadioButton>(option);
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
  }
  // 1000 KB typed for 14:30: the second worked example.
  void enter1000KbAt1430() {
    type("FileSize", "1000");
    type("DefTimeJi", "14");
    type("DefTimeFun", "30");
    click("JikokuOption(1)");
    click("UnitOption(0)");
  }
  void rightClick(QWidget* widget) {
    const QPoint at = widget->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &event);
  }
  QMenu* popup() const { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }
};

// A menu's item texts, "--" for a separator.
inline QStringList TextsOf(const QMenu* menu) {
  QStringList texts;
  for (const QAction* action : menu->actions()) {
    texts << (action->isSeparator() ? QStringLiteral("--") : action->text());
  }
  return texts;
}

// The access keys of a menu's items, "&&" being a plain ampersand.
inline QList<QChar> AccessKeys(const QMenu* menu) {
  QList<QChar> keys;
  for (const QAction* action : menu->actions()) {
    const QString text = action->text();
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
      if (text[i] != QLatin1Char('&')) continue;
      if (text[i + 1] != QLatin1Char('&')) keys << text[i + 1].toUpper();
      ++i;
    }
  }
  return keys;
}

// The item of that objectName in a menu, or nullptr.
inline QAction* ItemOf(const QMenu* menu, const char* name) {
  for (QAction* action : menu->actions()) {
    if (action->objectName() == QLatin1String(name)) return action;
  }
  return nullptr;
}

}  // namespace zopteran::ui::testing
