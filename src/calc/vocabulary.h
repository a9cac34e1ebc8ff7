#pragma once

#include <string_view>

namespace zopteran::calc {

enum class LineKind { Teisoku, Kousoku };        // 低速回線, 高速回線
enum class PhoneClass { Dai1, Dai2 };            // 第一, 第二
enum class PhoneBand { Shinya, Yakan, Hiruma };  // late night, night, daytime
enum class HostBand { Yakan, Hiruma };           // night rate, day rate

// A time window as its four texts: start hour and minute, end hour and minute.
struct TimeWindow {
  std::string_view KaishiJi;
  std::string_view KaishiFun;
  std::string_view SyuuryouJi;
  std::string_view SyuuryouFun;
};

}  // namespace zopteran::calc
