#pragma once

#include <string>

namespace zopteran::platform {

// Holds back what the process writes to its standard error (file
// descriptor 2) from here on, from any library, into a file in memory,
// until release() writes it out where standard error went before or
// discard() drops it. For a step whose own words the program may want to
// replace by one line of its own. Where the hold cannot be set up, nothing
// is held and both do nothing.
class StandardErrorHold {
 public:
  StandardErrorHold();
  ~StandardErrorHold();  // release()
  StandardErrorHold(const StandardErrorHold&) = delete;
  StandardErrorHold& operator=(const StandardErrorHold&) = delete;

  void release();
  void discard();

 private:
  // Standard error back where it was; what was held, read back.
  std::string restore();

  int saved_ = -1;  // standard error as it was
  int held_ = -1;   // the file in memory standing in for it
};

}  // namespace zopteran::platform
