#pragma once

#include <string>

#include "calc/value_id.h"

namespace zopteran::calc {

// The inputs of one calculation as the main window holds them. Of each option
// pair only "is index 0 chosen" matters: a pair with neither button chosen
// acts as if index 1 were. The design values come from kStoredValues
// (calc/stored_values.h).
struct CalcInputs {
  std::string FileSize = DesignText(ValueId::FileSize);
  // "KB": the size counts kilobytes of 1024 bytes
  bool UnitOption0 = DesignChosen(ValueId::UnitOption0);
  // "現  在": the time comes from the clock labels
  bool JikokuOption0 = DesignChosen(ValueId::JikokuOption0);
  std::string DefTimeJi = DesignText(ValueId::DefTimeJi);    // typed hour
  std::string DefTimeFun = DesignText(ValueId::DefTimeFun);  // typed minute
  std::string TimeH = DesignText(ValueId::TimeH);            // clock label, hour
  std::string TimeM = DesignText(ValueId::TimeM);            // clock label, minute
  // The phone class 第一 for the low-speed and the high-speed line
  bool TeisokuTelOption0 = DesignChosen(ValueId::TeisokuTelOption0);
  bool KousokuTelOption0 = DesignChosen(ValueId::KousokuTelOption0);
};

}  // namespace zopteran::calc
