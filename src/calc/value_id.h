#pragma once

#include <cstdint>
#include <string>

namespace zopteran::calc {

// Every value the two windows keep between runs, and the two clock labels.
// The order is the settings file's: the file is written and read in it.
enum class ValueId : std::uint8_t {
  // [RYOUKIN], the main window
  RyoukinTop,
  RyoukinLeft,
  FileSize,
  UnitOption0,
  UnitOption1,
  JikokuOption0,
  JikokuOption1,
  DefTimeJi,
  DefTimeFun,
  TeisokuTelOption0,
  TeisokuTelOption1,
  KousokuTelOption0,
  KousokuTelOption1,
  // [SETTEI], the settings window
  SetteiTop,
  SetteiLeft,
  TeisokuHirumaRyoukin,
  TeisokuYakanRyoukin,
  TeisokuOverHead,
  TeisokuTensouSokudo,
  KousokuHirumaRyoukin,
  KousokuYakanRyoukin,
  KousokuOverHead,
  KousokuTensouSokudo,
  DenwaHirumaDai1,
  DenwaHirumaDai2,
  DenwaYakanDai1,
  DenwaYakanDai2,
  DenwaShinyaDai1,
  DenwaShinyaDai2,
  DenwaYakanKaishiJi,
  DenwaYakanKaishiFun,
  DenwaYakanSyuuryouJi,
  DenwaYakanSyuuryouFun,
  DenwaShinyaKaishiJi,
  DenwaShinyaKaishiFun,
  DenwaShinyaSyuuryouJi,
  DenwaShinyaSyuuryouFun,
  DenwaKijyunRyoukin,
  HostKijyunByou_Tei,
  HostKijyunByou_Kou,
  HostYakanKaishiJi,
  HostYakanKaishiFun,
  HostYakanSyuuryouJi,
  HostYakanSyuuryouFun,
  // Not stored: the main window's clock
  TimeH,
  TimeM,
};

// A value's design text, and for an option whether it is chosen, as the
// table of stored values (calc/stored_values.h) gives them.
std::string DesignText(ValueId id);
bool DesignChosen(ValueId id);

}  // namespace zopteran::calc
