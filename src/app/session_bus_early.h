#pragma once

#include <thread>

namespace zopteran::app {

// Connects the program to the session bus on a thread of its own while the
// windows are built. Qt's accessibility bridge connects as the first
// control is made and would make the main thread wait for the bus's
// greeting; made beforehand, the connection is there when it asks. Made
// after the QApplication, ended (joined) before it.
class SessionBusEarly {
 public:
  SessionBusEarly();
  ~SessionBusEarly();
  SessionBusEarly(const SessionBusEarly&) = delete;
  SessionBusEarly& operator=(const SessionBusEarly&) = delete;

 private:
  std::thread connecting_;
};

}  // namespace zopteran::app
