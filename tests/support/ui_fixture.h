#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

namespace zopteran::ui::testing {

// The answers to modal windows still waiting for their window. `changes`
// moves on whenever one is asked for or given, so the watchdog can tell a
// window nobody answered from one that was answered and shown again.
struct PendingAnswers {
  int count = 0;
  int changes = 0;
};

inline PendingAnswers& Pending() {
  static PendingAnswers pending;
  return pending;
}

// Answers the next modal window as soon as it is up: `answer` gets the
// window (press its button there). Fails the test when none comes up
// within `timeoutMs`. Call it before the code that opens the window.
inline void AnswerNextModal(std::function<void(QWidget*)> answer, int timeoutMs = 5000) {
  ++Pending().count;
  ++Pending().changes;
  auto settled = [] {
    --Pending().count;
    ++Pending().changes;
  };
  auto* timer = new QTimer(qApp);
  auto waited = std::make_shared<int>(0);
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, timer, [timer, waited, timeoutMs, answer, settled]() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal->isVisible() && !modal->isActiveWindow()) {
      // Keys and focus only reach the window once it is the active one, as
      // the user's would; ask for that and look again at the next tick.
      QApplication::setActiveWindow(modal);
    } else if (modal && modal->isVisible()) {
      timer->stop();
      timer->deleteLater();
      // Settled before answering: a window the answer itself opens is the
      // watchdog's again.
      settled();
      answer(modal);
      return;
    }
    *waited += timer->interval();
    if (*waited > timeoutMs) {
      timer->stop();
      timer->deleteLater();
      settled();
      ADD_FAILURE() << "no modal window came up";
    }
  });
  timer->start();
}

// Base of every window test: a fresh temporary folder for the program files,
// and a watchdog that fails the test and puts away any modal window that
// nobody answered, so a forgotten message window cannot hang the suite. A
// window is only taken for forgotten when it has stood unanswered, with no
// answer on its way, for a whole watchdog interval.
class UiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    watchdog_ = new QTimer(qApp);
    watchdog_->setInterval(3000);
    QObject::connect(watchdog_, &QTimer::timeout, watchdog_, [this]() { watch(); });
    watchdog_->start();
  }

  void TearDown() override {
    delete watchdog_;
    watchdog_ = nullptr;
  }

  QString folder() const { return folder_.path(); }

 private:
  void watch() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || Pending().count > 0) {
      suspect_ = nullptr;
      return;
    }
    if (modal != suspect_ || Pending().changes != suspectChanges_) {
      suspect_ = modal;
      suspectChanges_ = Pending().changes;
      return;
    }
    suspect_ = nullptr;
    ADD_FAILURE() << "unexpected modal window: " << modal->objectName().toStdString();
    if (auto* dialog = qobject_cast<QDialog*>(modal)) {
      dialog->done(0);
    } else {
      modal->hide();
    }
  }

  QTemporaryDir folder_;
  QTimer* watchdog_ = nullptr;
  QPointer<QWidget> suspect_;  // the modal window up unanswered at the last look
  int suspectChanges_ = 0;
};

}  // namespace zopteran::ui::testing
