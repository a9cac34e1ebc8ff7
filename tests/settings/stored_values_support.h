/*
 * Flattens a ValueStore into ordered maps that a test can compare as a whole, and holds the
 * expected text of a settings file. Both functions walk calc::kStoredValues and pick rows by kind,
 * so a row that is neither Text nor Option shows up in neither map. They only read the store.
 */
#pragma once

#include <map>
#include <string>

#include "calc/stored_values.h"
#include "settings/value_store.h"

namespace zopteran::settings {

// The store's texts and option states by settings key ("SECTION.Key" for the
// window edges' keys, which occur in both sections), for comparing whole stores.
inline std::map<std::string, std::string> TextsOf(const ValueStore& store) {
  std::map<std::string, std::string> texts;
  for (const calc::StoredValue& row : calc::kStoredValues) {
    // Assigning through [] keeps only the later of two rows with the same key. Keys must therefore
    // differ within a kind, or a wrong value in the earlier row would go unnoticed.
    if (row.kind == calc::ValueKind::Text) texts[std::string(row.key)] = store.text(row.id);
  }
  return texts;
}

inline std::map<std::string, bool> OptionsOf(const ValueStore& store) {
  std::map<std::string, bool> options;
  for (const calc::StoredValue& row : calc::kStoredValues) {
    // An option that is not chosen is entered as false, not left out, so the maps of two stores
    // have the same keys and differ only in their values.
    if (row.kind == calc::ValueKind::Option) options[std::string(row.key)] = store.chosen(row.id);
  }
  return options;
}

// The file one save of the design values writes.
inline const char* const kDesignFile =
    "[RYOUKIN]\n"
    "Top=4635\n"
    "Left=1710\n"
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
    "Top=300\n"
    "Left=60\n"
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
