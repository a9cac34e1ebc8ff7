#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "calc/calc_inputs.h"
#include "calc/tariff_settings.h"
#include "calc/value_id.h"

namespace zopteran::calc {

inline constexpr std::size_t kValueCount = 46;
inline constexpr std::size_t kStoredValueCount = 44;  // the ones the file keeps: all but the clock

constexpr std::size_t IndexOf(ValueId id) {
  return static_cast<std::size_t>(id);
}

enum class ValueKind : std::uint8_t {
  Text,      // a text field's text, as it stands
  Option,    // one option button: "True" / "False" in the file
  Position,  // the top or left edge of a window, in twips
  Clock,     // a clock label's text, never stored
};

enum class ValueWindow : std::uint8_t { Ryoukin, Settei };

inline constexpr std::string_view kSectionRyoukin = "RYOUKIN";
inline constexpr std::string_view kSectionSettei = "SETTEI";

struct StoredValue {
  ValueId id;
  ValueWindow window;
  std::string_view key;  // the settings key, which is also the control's objectName
  ValueKind kind;
  // A missing key reads as this. For an option "-1" is chosen and "0" not; a
  // missing edge puts the window at the screen's edge.
  std::string_view defaultText;
  // What the control holds when its window is made: a field's or label's
  // text, an option's state as above, a window's edge in twips.
  std::string_view designText;
  // Where a calculation takes the value from; an option's index 1 has none,
  // since only "is index 0 chosen" matters.
  std::string TariffSettings::*tariff = nullptr;
  std::string CalcInputs::*input = nullptr;
  bool CalcInputs::*chosen = nullptr;

  constexpr std::string_view section() const {
    return window == ValueWindow::Ryoukin ? kSectionRyoukin : kSectionSettei;
  }
  constexpr bool stored() const { return kind != ValueKind::Clock; }
  constexpr bool designChosen() const { return designText != "0"; }
};

namespace stored_values_detail {
using K = ValueKind;
using W = ValueWindow;
using V = ValueId;
using T = TariffSettings;
using C = CalcInputs;
}  // namespace stored_values_detail

// clang-format off
inline constexpr std::array<StoredValue, kValueCount> kStoredValues = [] {
  using namespace stored_values_detail;
  return std::array<StoredValue, kValueCount>{{
    {V::RyoukinTop,             W::Ryoukin, "Top",                    K::Position, "0",   "4635"},
    {V::RyoukinLeft,            W::Ryoukin, "Left",                   K::Position, "0",   "1710"},
    {V::FileSize,               W::Ryoukin, "FileSize",               K::Text,     "0",   "0",   nullptr, &C::FileSize},
    {V::UnitOption0,            W::Ryoukin, "UnitOption(0)",          K::Option,   "0",   "0",   nullptr, nullptr, &C::UnitOption0},
    {V::UnitOption1,            W::Ryoukin, "UnitOption(1)",          K::Option,   "-1",  "-1"},
    {V::JikokuOption0,          W::Ryoukin, "JikokuOption(0)",        K::Option,   "-1",  "-1",  nullptr, nullptr, &C::JikokuOption0},
    {V::JikokuOption1,          W::Ryoukin, "JikokuOption(1)",        K::Option,   "0",   "0"},
    {V::DefTimeJi,              W::Ryoukin, "DefTimeJi",              K::Text,     "03",  "03",  nullptr, &C::DefTimeJi},
    {V::DefTimeFun,             W::Ryoukin, "DefTimeFun",             K::Text,     "00",  "00",  nullptr, &C::DefTimeFun},
    {V::TeisokuTelOption0,      W::Ryoukin, "TeisokuTelOption(0)",    K::Option,   "-1",  "-1",  nullptr, nullptr, &C::TeisokuTelOption0},
    {V::TeisokuTelOption1,      W::Ryoukin, "TeisokuTelOption(1)",    K::Option,   "0",   "0"},
    {V::KousokuTelOption0,      W::Ryoukin, "KousokuTelOption(0)",    K::Option,   "-1",  "-1",  nullptr, nullptr, &C::KousokuTelOption0},
    {V::KousokuTelOption1,      W::Ryoukin, "KousokuTelOption(1)",    K::Option,   "0",   "0"},
    {V::SetteiTop,              W::Settei,  "Top",                    K::Position, "0",   "300"},
    {V::SetteiLeft,             W::Settei,  "Left",                   K::Position, "0",   "60"},
    {V::TeisokuHirumaRyoukin,   W::Settei,  "TeisokuHirumaRyoukin",   K::Text,     "10",  "10",  &T::TeisokuHirumaRyoukin},
    {V::TeisokuYakanRyoukin,    W::Settei,  "TeisokuYakanRyoukin",    K::Text,     "8",   "8",   &T::TeisokuYakanRyoukin},
    {V::TeisokuOverHead,        W::Settei,  "TeisokuOverHead",        K::Text,     "55",  "55",  &T::TeisokuOverHead},
    {V::TeisokuTensouSokudo,    W::Settei,  "TeisokuTensouSokudo",    K::Text,     "210", "210", &T::TeisokuTensouSokudo},
    {V::KousokuHirumaRyoukin,   W::Settei,  "KousokuHirumaRyoukin",   K::Text,     "25",  "25",  &T::KousokuHirumaRyoukin},
    {V::KousokuYakanRyoukin,    W::Settei,  "KousokuYakanRyoukin",    K::Text,     "20",  "20",  &T::KousokuYakanRyoukin},
    {V::KousokuOverHead,        W::Settei,  "KousokuOverHead",        K::Text,     "30",  "30",  &T::KousokuOverHead},
    {V::KousokuTensouSokudo,    W::Settei,  "KousokuTensouSokudo",    K::Text,     "760", "760", &T::KousokuTensouSokudo},
    {V::DenwaHirumaDai1,        W::Settei,  "DenwaHirumaDai1",        K::Text,     "180", "180", &T::DenwaHirumaDai1},
    {V::DenwaHirumaDai2,        W::Settei,  "DenwaHirumaDai2",        K::Text,     "90",  "90",  &T::DenwaHirumaDai2},
    {V::DenwaYakanDai1,         W::Settei,  "DenwaYakanDai1",         K::Text,     "180", "180", &T::DenwaYakanDai1},
    {V::DenwaYakanDai2,         W::Settei,  "DenwaYakanDai2",         K::Text,     "90",  "90",  &T::DenwaYakanDai2},
    {V::DenwaShinyaDai1,        W::Settei,  "DenwaShinyaDai1",        K::Text,     "240", "240", &T::DenwaShinyaDai1},
    {V::DenwaShinyaDai2,        W::Settei,  "DenwaShinyaDai2",        K::Text,     "120", "120", &T::DenwaShinyaDai2},
    {V::DenwaYakanKaishiJi,     W::Settei,  "DenwaYakanKaishiJi",     K::Text,     "19",  "19",  &T::DenwaYakanKaishiJi},
    {V::DenwaYakanKaishiFun,    W::Settei,  "DenwaYakanKaishiFun",    K::Text,     "00",  "00",  &T::DenwaYakanKaishiFun},
    {V::DenwaYakanSyuuryouJi,   W::Settei,  "DenwaYakanSyuuryouJi",   K::Text,     "23",  "23",  &T::DenwaYakanSyuuryouJi},
    {V::DenwaYakanSyuuryouFun,  W::Settei,  "DenwaYakanSyuuryouFun",  K::Text,     "00",  "00",  &T::DenwaYakanSyuuryouFun},
    {V::DenwaShinyaKaishiJi,    W::Settei,  "DenwaShinyaKaishiJi",    K::Text,     "23",  "23",  &T::DenwaShinyaKaishiJi},
    {V::DenwaShinyaKaishiFun,   W::Settei,  "DenwaShinyaKaishiFun",   K::Text,     "00",  "00",  &T::DenwaShinyaKaishiFun},
    {V::DenwaShinyaSyuuryouJi,  W::Settei,  "DenwaShinyaSyuuryouJi",  K::Text,     "08",  "08",  &T::DenwaShinyaSyuuryouJi},
    {V::DenwaShinyaSyuuryouFun, W::Settei,  "DenwaShinyaSyuuryouFun", K::Text,     "00",  "00",  &T::DenwaShinyaSyuuryouFun},
    {V::DenwaKijyunRyoukin,     W::Settei,  "DenwaKijyunRyoukin",     K::Text,     "10",  "10",  &T::DenwaKijyunRyoukin},
    {V::HostKijyunByou_Tei,     W::Settei,  "HostKijyunByou_Tei",     K::Text,     "60",  "60",  &T::HostKijyunByou_Tei},
    {V::HostKijyunByou_Kou,     W::Settei,  "HostKijyunByou_Kou",     K::Text,     "60",  "60",  &T::HostKijyunByou_Kou},
    {V::HostYakanKaishiJi,      W::Settei,  "HostYakanKaishiJi",      K::Text,     "03",  "03",  &T::HostYakanKaishiJi},
    {V::HostYakanKaishiFun,     W::Settei,  "HostYakanKaishiFun",     K::Text,     "00",  "00",  &T::HostYakanKaishiFun},
    {V::HostYakanSyuuryouJi,    W::Settei,  "HostYakanSyuuryouJi",    K::Text,     "12",  "12",  &T::HostYakanSyuuryouJi},
    {V::HostYakanSyuuryouFun,   W::Settei,  "HostYakanSyuuryouFun",   K::Text,     "00",  "00",  &T::HostYakanSyuuryouFun},
    {V::TimeH,                  W::Ryoukin, "TimeH",                  K::Clock,    "",    "00",  nullptr, &C::TimeH},
    {V::TimeM,                  W::Ryoukin, "TimeM",                  K::Clock,    "",    "00",  nullptr, &C::TimeM},
  }};
}();
// clang-format on

constexpr const StoredValue& RowOf(ValueId id) {
  return kStoredValues[IndexOf(id)];
}

// The other button of an option's pair: index 0 and index 1 stand side by side.
constexpr ValueId PartnerOf(ValueId option) {
  const std::size_t at = IndexOf(option);
  return RowOf(option).key.ends_with("(0)") ? kStoredValues[at + 1].id : kStoredValues[at - 1].id;
}

// The row of a key in a window's section, or nullptr when it has none.
const StoredValue* FindStoredValue(ValueWindow window, std::string_view key);

namespace stored_values_detail {
constexpr bool WellFormed() {
  std::size_t tariffs = 0;
  std::size_t stored = 0;
  for (std::size_t i = 0; i < kStoredValues.size(); ++i) {
    const StoredValue& row = kStoredValues[i];
    if (IndexOf(row.id) != i) return false;
    if (row.stored() != (i < kStoredValueCount)) return false;
    if (row.tariff) ++tariffs;
    if (row.stored()) ++stored;
    const bool text = row.kind == ValueKind::Text || row.kind == ValueKind::Clock;
    if ((row.tariff || row.input) && !text) return false;
    if (row.chosen && row.kind != ValueKind::Option) return false;
    if (row.kind == ValueKind::Option) {
      const StoredValue& partner = RowOf(PartnerOf(row.id));
      if (partner.kind != ValueKind::Option || PartnerOf(partner.id) != row.id) return false;
      if (row.designChosen() == partner.designChosen()) return false;
      if (row.key.ends_with("(0)") != (row.chosen != nullptr)) return false;
    }
  }
  return tariffs == 29 && stored == kStoredValueCount;
}
static_assert(WellFormed(), "every id in its place, option pairs side by side, 29 tariffs");
}  // namespace stored_values_detail

}  // namespace zopteran::calc
