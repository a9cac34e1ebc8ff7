#pragma once

#include <map>
#include <string>
#include <string_view>

#include "settings/settings_windows.h"

namespace zopteran::settings {

// The two windows as plain data, with the design values and the pairing
// rule of option buttons: choosing one clears its partner, clearing one
// leaves the partner as it is.
class FakeWindows : public SettingsWindows {
 public:
  FakeWindows() {
    const char* designed[][2] = {
        {"FileSize", "0"},
        {"DefTimeJi", "03"},
        {"DefTimeFun", "00"},
        {"TeisokuHirumaRyoukin", "10"},
        {"TeisokuYakanRyoukin", "8"},
        {"TeisokuOverHead", "55"},
        {"TeisokuTensouSokudo", "210"},
        {"KousokuHirumaRyoukin", "25"},
        {"KousokuYakanRyoukin", "20"},
        {"KousokuOverHead", "30"},
        {"KousokuTensouSokudo", "760"},
        {"DenwaHirumaDai1", "180"},
        {"DenwaHirumaDai2", "90"},
        {"DenwaYakanDai1", "180"},
        {"DenwaYakanDai2", "90"},
        {"DenwaShinyaDai1", "240"},
        {"DenwaShinyaDai2", "120"},
        {"DenwaYakanKaishiJi", "19"},
        {"DenwaYakanKaishiFun", "00"},
        {"DenwaYakanSyuuryouJi", "23"},
        {"DenwaYakanSyuuryouFun", "00"},
        {"DenwaShinyaKaishiJi", "23"},
        {"DenwaShinyaKaishiFun", "00"},
        {"DenwaShinyaSyuuryouJi", "08"},
        {"DenwaShinyaSyuuryouFun", "00"},
        {"DenwaKijyunRyoukin", "10"},
        {"HostKijyunByou_Tei", "60"},
        {"HostKijyunByou_Kou", "60"},
        {"HostYakanKaishiJi", "03"},
        {"HostYakanKaishiFun", "00"},
        {"HostYakanSyuuryouJi", "12"},
        {"HostYakanSyuuryouFun", "00"},
    };
    for (const auto& t : designed) texts[t[0]] = t[1];
    options = {{"UnitOption(0)", false},      {"UnitOption(1)", true},
               {"JikokuOption(0)", true},     {"JikokuOption(1)", false},
               {"TeisokuTelOption(0)", true}, {"TeisokuTelOption(1)", false},
               {"KousokuTelOption(0)", true}, {"KousokuTelOption(1)", false}};
  }

  std::string fieldText(std::string_view key) const override { return texts.at(std::string(key)); }
  void setFieldText(std::string_view key, const std::string& text) override {
    texts.at(std::string(key)) = text;
  }
  bool optionChosen(std::string_view key) const override { return options.at(std::string(key)); }
  void setOptionChosen(std::string_view key, bool chosen) override {
    std::string k(key);
    options.at(k) = chosen;
    if (chosen) {
      std::string partner = k;
      partner[partner.size() - 2] = partner[partner.size() - 2] == '0' ? '1' : '0';
      options.at(partner) = false;
    }
  }
  float windowTop(StoredWindow w) const override { return edge(w).top; }
  float windowLeft(StoredWindow w) const override { return edge(w).left; }
  void setWindowTop(StoredWindow w, float twips) override { edge(w).top = twips; }
  void setWindowLeft(StoredWindow w, float twips) override { edge(w).left = twips; }

  struct Edges {
    float top;
    float left;
  };
  Edges ryoukin{1200, 2400};  // design positions
  Edges settei{1800, 3000};
  std::map<std::string, std::string> texts;
  std::map<std::string, bool> options;

 private:
  Edges& edge(StoredWindow w) { return w == StoredWindow::Ryoukin ? ryoukin : settei; }
  const Edges& edge(StoredWindow w) const { return w == StoredWindow::Ryoukin ? ryoukin : settei; }
};

// The file one save of the design values writes.
inline const char* const kDesignFile =
    "[RYOUKIN]\n"
    "Top=1200\n"
    "Left=2400\n"
    "FileSize=0\n"
    "UnitOption(0)=False\n"
    "UnitOption(1)=True\n"
    "JikokuOption(0)=True\n"
    "JikokuOption(1)=False\n"
    "DefTimeJi=03\n"
    "DefTimeFun=00\n"
    "TeisokuTelOption(0)=True\n"
    "TeisokuTelOption(1)=False\n"
    "KousokuTelOption(0)=True\n"
    "KousokuTelOption(1)=False\n"
    "[SETTEI]\n"
    "Top=1800\n"
    "Left=3000\n"
    "TeisokuHirumaRyoukin=10\n"
    "TeisokuYakanRyoukin=8\n"
    "TeisokuOverHead=55\n"
    "TeisokuTensouSokudo=210\n"
    "KousokuHirumaRyoukin=25\n"
    "KousokuYakanRyoukin=20\n"
    "KousokuOverHead=30\n"
    "KousokuTensouSokudo=760\n"
    "DenwaHirumaDai1=180\n"
    "DenwaHirumaDai2=90\n"
    "DenwaYakanDai1=180\n"
    "DenwaYakanDai2=90\n"
    "DenwaShinyaDai1=240\n"
    "DenwaShinyaDai2=120\n"
    "DenwaYakanKaishiJi=19\n"
    "DenwaYakanKaishiFun=00\n"
    "DenwaYakanSyuuryouJi=23\n"
    "DenwaYakanSyuuryouFun=00\n"
    "DenwaShinyaKaishiJi=23\n"
    "DenwaShinyaKaishiFun=00\n"
    "DenwaShinyaSyuuryouJi=08\n"
    "DenwaShinyaSyuuryouFun=00\n"
    "DenwaKijyunRyoukin=10\n"
    "HostKijyunByou_Tei=60\n"
    "HostKijyunByou_Kou=60\n"
    "HostYakanKaishiJi=03\n"
    "HostYakanKaishiFun=00\n"
    "HostYakanSyuuryouJi=12\n"
    "HostYakanSyuuryouFun=00\n";

}  // namespace zopteran::settings
