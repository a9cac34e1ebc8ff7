#pragma once

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "calc/calculate_charges.h"
#include "settings/value_store.h"
#include "ui/windows/main_window.h"
#include "ui_fixture.h"

namespace zopteran::ui::testing {

// A shown, active main window whose requests are logged ("calc", "settings",
// "close"); a request to calculate runs one calculation as the program does,
// on the window's inputs and the fixture's tariffs. Its clock stands at
// midnight, so Timer1 ticking during a slow run leaves the clock labels at
// their initial "00" and "00".
class MainWindowTest : public UiTest {
 public:
  void SetUp() override {
    UiTest::SetUp();
    QObject::connect(&window_, &MainWindow::calculateRequested, [this] {
      log_.push_back("calc");
      calculate();
    });
    QObject::connect(&window_, &MainWindow::settingsRequested,
                     [this] { log_.push_back("settings"); });
    QObject::connect(&window_, &MainWindow::closeRequested, [this] { log_.push_back("close"); });
    window_.setClock([] { return QTime(0, 0); });
    window_.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
  }

  // One calculation on the controls as they stand, then `calculated`.
  void calculate() {
    window_.takeValues(store_);
    const calc::CalcInputs inputs = store_.inputs();
    window_.showCalculation(inputs, calc::CalculateCharges(inputs, tariffs_));
    calculated(inputs, tariffs_);
  }
  // What the program does after each calculation, beside the main window.
  virtual void calculated(const calc::CalcInputs&, const calc::TariffSettings&) {}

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
  settings::ValueStore store_;
  calc::TariffSettings tariffs_;
  std::vector<std::string> log_;
};

}  // namespace zopteran::ui::testing
