#pragma once

#include <string>

#include "calc/value_id.h"

namespace zopteran::calc {

// The 29 tariffs exactly as their fields hold them. Each member is named like
// its field in the settings window and its key in the settings file; the
// design texts come from kStoredValues (calc/stored_values.h), the one
// table of keys, defaults and design texts. Nothing here is converted: a
// step of the calculation converts a text when it needs it.
struct TariffSettings {
  // ホスト設定(低速回線)
  std::string TeisokuHirumaRyoukin = DesignText(ValueId::TeisokuHirumaRyoukin);
  std::string TeisokuYakanRyoukin = DesignText(ValueId::TeisokuYakanRyoukin);
  std::string HostKijyunByou_Tei = DesignText(ValueId::HostKijyunByou_Tei);
  std::string TeisokuOverHead = DesignText(ValueId::TeisokuOverHead);
  std::string TeisokuTensouSokudo = DesignText(ValueId::TeisokuTensouSokudo);
  // ホスト設定(高速回線)
  std::string KousokuHirumaRyoukin = DesignText(ValueId::KousokuHirumaRyoukin);
  std::string KousokuYakanRyoukin = DesignText(ValueId::KousokuYakanRyoukin);
  std::string HostKijyunByou_Kou = DesignText(ValueId::HostKijyunByou_Kou);
  std::string KousokuOverHead = DesignText(ValueId::KousokuOverHead);
  std::string KousokuTensouSokudo = DesignText(ValueId::KousokuTensouSokudo);
  // 電話料金設定
  std::string DenwaHirumaDai1 = DesignText(ValueId::DenwaHirumaDai1);
  std::string DenwaHirumaDai2 = DesignText(ValueId::DenwaHirumaDai2);
  std::string DenwaKijyunRyoukin = DesignText(ValueId::DenwaKijyunRyoukin);
  std::string DenwaYakanDai1 = DesignText(ValueId::DenwaYakanDai1);
  std::string DenwaYakanDai2 = DesignText(ValueId::DenwaYakanDai2);
  std::string DenwaYakanKaishiJi = DesignText(ValueId::DenwaYakanKaishiJi);
  std::string DenwaYakanKaishiFun = DesignText(ValueId::DenwaYakanKaishiFun);
  std::string DenwaYakanSyuuryouJi = DesignText(ValueId::DenwaYakanSyuuryouJi);
  std::string DenwaYakanSyuuryouFun = DesignText(ValueId::DenwaYakanSyuuryouFun);
  std::string DenwaShinyaDai1 = DesignText(ValueId::DenwaShinyaDai1);
  std::string DenwaShinyaDai2 = DesignText(ValueId::DenwaShinyaDai2);
  std::string DenwaShinyaKaishiJi = DesignText(ValueId::DenwaShinyaKaishiJi);
  std::string DenwaShinyaKaishiFun = DesignText(ValueId::DenwaShinyaKaishiFun);
  std::string DenwaShinyaSyuuryouJi = DesignText(ValueId::DenwaShinyaSyuuryouJi);
  std::string DenwaShinyaSyuuryouFun = DesignText(ValueId::DenwaShinyaSyuuryouFun);
  // ホスト設定(共通)
  std::string HostYakanKaishiJi = DesignText(ValueId::HostYakanKaishiJi);
  std::string HostYakanKaishiFun = DesignText(ValueId::HostYakanKaishiFun);
  std::string HostYakanSyuuryouJi = DesignText(ValueId::HostYakanSyuuryouJi);
  std::string HostYakanSyuuryouFun = DesignText(ValueId::HostYakanSyuuryouFun);
};

}  // namespace zopteran::calc
