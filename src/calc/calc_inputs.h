#pragma once

#include <string>

namespace zopteran::calc {

// The inputs of one calculation as the main window holds them. Of each option
// pair only "is index 0 chosen" matters: a pair with neither button chosen
// acts as if index 1 were.
struct CalcInputs {
  std::string FileSize = "0";
  bool UnitOption0 = false;       // "KB": the size counts kilobytes of 1024 bytes
  bool JikokuOption0 = true;      // "現  在": the time comes from the clock labels
  std::string DefTimeJi = "03";   // typed hour
  std::string DefTimeFun = "00";  // typed minute
  std::string TimeH = "00";       // clock label, hour
  std::string TimeM = "00";       // clock label, minute
  bool TeisokuTelOption0 = true;  // low-speed line uses phone class 第一
  bool KousokuTelOption0 = true;  // high-speed line uses phone class 第一
};

}  // namespace zopteran::calc
