// Input: one byte of option bits (KB, present time, low-speed 第一,
// high-speed 第一), then the texts of the fields below separated by line
// feeds. Fields the input does not reach keep their initial texts, so short
// inputs explore one field at a time.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "calc/calculate_charges.h"
#include "calc/number_conversion.h"
#include "calc/result_text.h"

namespace {

using zopteran::calc::CalcInputs;
using zopteran::calc::CalcOutcome;
using zopteran::calc::TariffSettings;

constexpr std::string CalcInputs::*kInputFields[] = {
    &CalcInputs::FileSize, &CalcInputs::DefTimeJi, &CalcInputs::DefTimeFun,
    &CalcInputs::TimeH,    &CalcInputs::TimeM,
};

constexpr std::string TariffSettings::*kTariffFields[] = {
    &TariffSettings::TeisokuHirumaRyoukin,   &TariffSettings::TeisokuYakanRyoukin,
    &TariffSettings::HostKijyunByou_Tei,     &TariffSettings::TeisokuOverHead,
    &TariffSettings::TeisokuTensouSokudo,    &TariffSettings::KousokuHirumaRyoukin,
    &TariffSettings::KousokuYakanRyoukin,    &TariffSettings::HostKijyunByou_Kou,
    &TariffSettings::KousokuOverHead,        &TariffSettings::KousokuTensouSokudo,
    &TariffSettings::DenwaHirumaDai1,        &TariffSettings::DenwaHirumaDai2,
    &TariffSettings::DenwaKijyunRyoukin,     &TariffSettings::DenwaYakanDai1,
    &TariffSettings::DenwaYakanDai2,         &TariffSettings::DenwaYakanKaishiJi,
    &TariffSettings::DenwaYakanKaishiFun,    &TariffSettings::DenwaYakanSyuuryouJi,
    &TariffSettings::DenwaYakanSyuuryouFun,  &TariffSettings::DenwaShinyaDai1,
    &TariffSettings::DenwaShinyaDai2,        &TariffSettings::DenwaShinyaKaishiJi,
    &TariffSettings::DenwaShinyaKaishiFun,   &TariffSettings::DenwaShinyaSyuuryouJi,
    &TariffSettings::DenwaShinyaSyuuryouFun, &TariffSettings::HostYakanKaishiJi,
    &TariffSettings::HostYakanKaishiFun,     &TariffSettings::HostYakanSyuuryouJi,
    &TariffSettings::HostYakanSyuuryouFun,
};

constexpr std::size_t kInputCount = std::size(kInputFields);
constexpr std::size_t kFieldCount = kInputCount + std::size(kTariffFields);

void Require(bool condition) {
  if (!condition) std::abort();
}

// A result caption: a number as %G writes it, nothing around it.
void RequireWellFormed(const std::string& text, bool minutes) {
  Require(!text.empty() && text.size() <= 22);
  Require(text != "-0");
  Require(text.find_first_not_of("0123456789.-+E") == std::string::npos);
  Require(text.front() == '-' || (text.front() >= '0' && text.front() <= '9'));
  Require(minutes ? zopteran::calc::ConvertToFloat(text).ok()
                  : zopteran::calc::ConvertToDouble(text).ok());
}

// The full-width forms an input method types, spelt as the C library reads
// them: digits, full stop, signs, the minus sign and the ideographic space.
std::string AsciiSpelling(std::string_view text) {
  std::string ascii;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const std::string_view at = text.substr(i);
    if (at.size() >= 3 && at.substr(0, 2) == "\xEF\xBC") {
      const auto last = static_cast<unsigned char>(at[2]);
      if (last >= 0x90 && last <= 0x99) {
        ascii += static_cast<char>('0' + (last - 0x90));
        i += 2;
        continue;
      }
      if (last == 0x8E || last == 0x8B || last == 0x8D) {
        ascii += last == 0x8E ? '.' : last == 0x8B ? '+' : '-';
        i += 2;
        continue;
      }
    }
    if (at.substr(0, 3) == "\xE2\x88\x92" || at.substr(0, 3) == "\xE3\x80\x80") {
      ascii += at[0] == '\xE2' ? '-' : ' ';
      i += 2;
      continue;
    }
    ascii += text[i];
  }
  return ascii;
}

// The conversions and the captions against the C library in the "C" locale
// (the fuzzer never changes it): an accepted text must mean what strtod and
// strtof make of its ASCII spelling, and a caption must be what %G writes.
void RequireSameAsCLibrary(const std::string& text) {
  const std::string ascii = AsciiSpelling(text);
  const std::size_t first = ascii.find_first_not_of(" \t");
  const std::string trimmed = first == std::string::npos ? "" : ascii.substr(first);
  if (const auto wide = zopteran::calc::ConvertToDouble(text); wide.ok()) {
    Require(*wide == std::strtod(trimmed.c_str(), nullptr));
    std::array<char, 64> expected;
    std::snprintf(expected.data(), expected.size(), "%.15G", *wide == 0 ? 0.0 : *wide);
    Require(zopteran::calc::YenText(*wide) == expected.data());
  }
  if (const auto narrow = zopteran::calc::ConvertToFloat(text); narrow.ok()) {
    Require(*narrow == std::strtof(trimmed.c_str(), nullptr));
    std::array<char, 64> expected;
    std::snprintf(expected.data(), expected.size(), "%.7G",
                  *narrow == 0 ? 0.0 : static_cast<double>(*narrow));
    Require(zopteran::calc::MinutesText(*narrow) == expected.data());
  }
}

bool SameOutcome(const CalcOutcome& a, const CalcOutcome& b) {
  return a.texts == b.texts && a.writeCount == b.writeCount && a.error == b.error;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  CalcInputs inputs;
  TariffSettings tariffs;
  const std::uint8_t options = data[0];
  inputs.UnitOption0 = (options & 1) != 0;
  inputs.JikokuOption0 = (options & 2) != 0;
  inputs.TeisokuTelOption0 = (options & 4) != 0;
  inputs.KousokuTelOption0 = (options & 8) != 0;

  std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
  for (std::size_t field = 0; field < kFieldCount && !rest.empty(); ++field) {
    const std::size_t end = rest.find('\n');
    const std::string text(rest.substr(0, end));
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    if (field < kInputCount) {
      inputs.*kInputFields[field] = text;
    } else {
      tariffs.*kTariffFields[field - kInputCount] = text;
    }
  }

  RequireSameAsCLibrary(inputs.FileSize);

  const CalcOutcome outcome = CalculateCharges(inputs, tariffs);
  if (outcome.error) {
    Require(outcome.writeCount == 0 || outcome.writeCount == 2 || outcome.writeCount == 3);
  } else {
    Require(outcome.writeCount == 4);
  }
  Require(outcome.complete() == !outcome.error.has_value());
  for (int i = 0; i < 4; ++i) {
    const std::string& text = outcome.texts[static_cast<std::size_t>(i)];
    if (i < outcome.writeCount) {
      RequireWellFormed(text, i < 2);
    } else {
      Require(text.empty());
    }
  }
  Require(SameOutcome(outcome, CalculateCharges(inputs, tariffs)));
  return 0;
}
