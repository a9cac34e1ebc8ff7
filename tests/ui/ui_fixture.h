#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

namespace zopteran::ui::testing {

// Answers the next modal window as soon as it is up: `answer` gets the
// window (press its button there). Fails the test when none comes up
// within `timeoutMs`. Call it before the code that opens the window.
inline void AnswerNextModal(std::function<void(QWidget*)> answer, int timeoutMs = 5000) {
  auto* timer = new QTimer(qApp);
  auto waited = std::make_shared<int>(0);
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, timer, [timer, waited, timeoutMs, answer]() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal->isVisible()) {
      timer->stop();
      timer->deleteLater();
      answer(modal);
      return;
    }
    *waited += timer->interval();
    if (*waited > timeoutMs) {
      timer->stop();
      timer->deleteLater();
      ADD_FAILURE() << "no modal window came up";
    }
  });
  timer->start();
}

// Base of every window test: a fresh temporary folder for the program files,
// and a watchdog that fails the test and puts away any modal window that
// nobody answered, so a forgotten message window cannot hang the suite.
class UiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    watchdog_ = new QTimer(qApp);
    watchdog_->setInterval(3000);
    QObject::connect(watchdog_, &QTimer::timeout, watchdog_, []() {
      if (QWidget* modal = QApplication::activeModalWidget()) {
        ADD_FAILURE() << "unexpected modal window: " << modal->objectName().toStdString();
        if (auto* dialog = qobject_cast<QDialog*>(modal)) {
          dialog->done(0);
        } else {
          modal->hide();
        }
      }
    });
    watchdog_->start();
  }

  void TearDown() override {
    delete watchdog_;
    watchdog_ = nullptr;
  }

  QString folder() const { return folder_.path(); }

 private:
  QTemporaryDir folder_;
  QTimer* watchdog_ = nullptr;
};

}  // namespace zopteran::ui::testing
