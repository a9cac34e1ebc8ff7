#pragma once

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "ui/main_window.h"
#include "ui_fixture.h"

namespace zopteran::ui::testing {

// A shown, active main window whose tariff hook counts the calculations:
// every run of CalculateCharges takes exactly one tariff snapshot. Its clock
// stands at midnight, so Timer1 ticking during a slow run leaves the clock
// labels at their initial "00" and "00".
class MainWindowTest : public UiTest {
 public:
  void SetUp() override {
    UiTest::SetUp();
    window_.setHooks({
        .tariffs =
            [this] {
              log_.push_back("calc");
              return tariffs_;
            },
        .saveSettings = [this] { log_.push_back("save"); },
        .showSettings = [this] { log_.push_back("show"); },
        .shutdown = [this] { log_.push_back("shutdown"); },
    });
    window_.setClock([] { return QTime(0, 0); });
    window_.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
  }

  template <typename T = QWidget>
  T* find(const char* name) const {
    T* found = window_.findChild<T*>(QString::fromUtf8(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
  }

  QString text(const char* label) const { return find<QLabel>(label)->text(); }

  int calculations() const {
    int count = 0;
    for (const auto& entry : log_) count += entry == "calc";
    return count;
  }

  void focus(const char* name) {
    QWidget* widget = find(name);
    widget->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), widget) << name;
  }

  MainWindow window_;
  calc::TariffSettings tariffs_;
  std::vector<std::string> log_;
};

}  // namespace zopteran::ui::testing
