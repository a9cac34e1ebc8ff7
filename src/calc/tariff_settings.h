#pragma once

#include <string>

namespace zopteran::calc {

// The 29 tariffs exactly as their fields hold them. Each member is named like
// its field in the settings window and its key in the settings file; the
// initializers are the texts a new window starts with. Nothing here is
// converted: a step of the calculation converts a text when it needs it.
struct TariffSettings {
  // ホスト設定(低速回線)
  std::string TeisokuHirumaRyoukin = "10";
  std::string TeisokuYakanRyoukin = "8";
  std::string HostKijyunByou_Tei = "60";
  std::string TeisokuOverHead = "55";
  std::string TeisokuTensouSokudo = "210";
  // ホスト設定(高速回線)
  std::string KousokuHirumaRyoukin = "25";
  std::string KousokuYakanRyoukin = "20";
  std::string HostKijyunByou_Kou = "60";
  std::string KousokuOverHead = "30";
  std::string KousokuTensouSokudo = "760";
  // 電話料金設定
  std::string DenwaHirumaDai1 = "180";
  std::string DenwaHirumaDai2 = "90";
  std::string DenwaKijyunRyoukin = "10";
  std::string DenwaYakanDai1 = "180";
  std::string DenwaYakanDai2 = "90";
  std::string DenwaYakanKaishiJi = "19";
  std::string DenwaYakanKaishiFun = "00";
  std::string DenwaYakanSyuuryouJi = "23";
  std::string DenwaYakanSyuuryouFun = "00";
  std::string DenwaShinyaDai1 = "240";
  std::string DenwaShinyaDai2 = "120";
  std::string DenwaShinyaKaishiJi = "23";
  std::string DenwaShinyaKaishiFun = "00";
  std::string DenwaShinyaSyuuryouJi = "08";
  std::string DenwaShinyaSyuuryouFun = "00";
  // ホスト設定(共通)
  std::string HostYakanKaishiJi = "03";
  std::string HostYakanKaishiFun = "00";
  std::string HostYakanSyuuryouJi = "12";
  std::string HostYakanSyuuryouFun = "00";
};

}  // namespace zopteran::calc
