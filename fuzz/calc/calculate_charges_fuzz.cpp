// Input: one byte of option bits (KB, present time, low-speed 第一,
// high-speed 第一, and a last one that gives the high-speed line the
// low-speed line's texts and class), then the texts of the fields below
// separated by line feeds. Fields the input does not reach keep their
// initial texts, so short inputs explore one field at a time.
//
// Beside the shape of the results and their repetition, each run is held
// against a reading of its own of which fields the calculation converts and
// in what order: a field that the chosen time, bands and classes leave alone
// never changes the outcome; a bad text in a field that is converted fails
// the run there, with that text's class and the results written before that
// step, unless something before it failed first, and nothing converted after
// it matters then; and two lines with the same texts and class give the same
// results.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/calculate_charges.h"
#include "calc/number_conversion.h"
#include "calc/result_text.h"
#include "calc/time_window.h"
#include "fuzz_support.h"

namespace {

using zopteran::calc::CalcError;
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

// A result caption: a number as %G writes it, nothing around it.
void RequireWellFormed(const std::string& text, bool minutes) {
  Check(!text.empty() && text.size() <= 22);
  Check(text != "-0");
  Check(text.find_first_not_of("0123456789.-+E") == std::string::npos);
  Check(text.front() == '-' || (text.front() >= '0' && text.front() <= '9'));
  Check(minutes ? zopteran::calc::ConvertToFloat(text).ok()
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
    Check(*wide == std::strtod(trimmed.c_str(), nullptr));
    std::array<char, 64> expected;
    std::snprintf(expected.data(), expected.size(), "%.15G", *wide == 0 ? 0.0 : *wide);
    Check(zopteran::calc::YenText(*wide) == expected.data());
  }
  if (const auto narrow = zopteran::calc::ConvertToFloat(text); narrow.ok()) {
    Check(*narrow == std::strtof(trimmed.c_str(), nullptr));
    std::array<char, 64> expected;
    std::snprintf(expected.data(), expected.size(), "%.7G",
                  *narrow == 0 ? 0.0 : static_cast<double>(*narrow));
    Check(zopteran::calc::MinutesText(*narrow) == expected.data());
  }
}

// The texts and options of one calculation.
struct Case {
  CalcInputs inputs;
  TariffSettings tariffs;
};

// The case at hand, printed when a check fails.
Case current;

std::string& FieldOf(Case& c, std::size_t field) {
  return field < kInputCount ? c.inputs.*kInputFields[field]
                             : c.tariffs.*kTariffFields[field - kInputCount];
}

constexpr std::size_t Field(std::string CalcInputs::*member) {
  for (std::size_t i = 0; i < kInputCount; ++i) {
    if (kInputFields[i] == member) return i;
  }
  return kFieldCount;
}

constexpr std::size_t Field(std::string TariffSettings::*member) {
  for (std::size_t i = 0; i < std::size(kTariffFields); ++i) {
    if (kTariffFields[i] == member) return kInputCount + i;
  }
  return kFieldCount;
}

bool SameOutcome(const CalcOutcome& a, const CalcOutcome& b) {
  return a.texts == b.texts && a.writeCount == b.writeCount && a.error == b.error;
}

CalcOutcome Calculate(const Case& c) {
  return CalculateCharges(c.inputs, c.tariffs);
}

// Both ends belong to a window; a start after the end wraps past midnight;
// equal bounds hold no time.
bool Inside(float t, float start, float end) {
  if (start > end) return t >= start || t <= end;
  return start < end && start <= t && t <= end;
}

// Which fields a run converts, in the order of their first conversion, with
// the results written before each; and the fields it leaves alone. The
// order stops where a time or a window fails to convert, as the run does.
struct Reading {
  std::vector<std::size_t> order;
  std::vector<int> writtenBefore;
  std::vector<std::size_t> unused;
  bool whole = false;  // the bands are known, so the order reaches the last field
};

Reading ReadingOf(const Case& c) {
  Reading r;
  const auto use = [&r](std::size_t field, int written) {
    for (const std::size_t f : r.order) {
      if (f == field) return;
    }
    r.order.push_back(field);
    r.writtenBefore.push_back(written);
  };
  const CalcInputs& in = c.inputs;
  using I = CalcInputs;
  using T = TariffSettings;

  const std::size_t hour = in.JikokuOption0 ? Field(&I::TimeH) : Field(&I::DefTimeJi);
  const std::size_t minute = in.JikokuOption0 ? Field(&I::TimeM) : Field(&I::DefTimeFun);
  r.unused.push_back(in.JikokuOption0 ? Field(&I::DefTimeJi) : Field(&I::TimeH));
  r.unused.push_back(in.JikokuOption0 ? Field(&I::DefTimeFun) : Field(&I::TimeM));
  use(hour, 0);
  use(minute, 0);
  Case copy = c;
  const auto t = zopteran::calc::DecimalHour(FieldOf(copy, hour), FieldOf(copy, minute));
  if (!t.ok()) return r;

  // A window's four texts: start hour and minute, end hour and minute.
  const auto window = [&](std::size_t first) -> std::optional<bool> {
    for (std::size_t f = first; f < first + 4; ++f) use(f, 0);
    const auto start = zopteran::calc::DecimalHour(FieldOf(copy, first), FieldOf(copy, first + 1));
    if (!start.ok()) return std::nullopt;
    const auto end =
        zopteran::calc::DecimalHour(FieldOf(copy, first + 2), FieldOf(copy, first + 3));
    if (!end.ok()) return std::nullopt;
    return Inside(*t, *start, *end);
  };

  const std::optional<bool> hostNight = window(Field(&T::HostYakanKaishiJi));
  if (!hostNight) return r;
  use(*hostNight ? Field(&T::TeisokuYakanRyoukin) : Field(&T::TeisokuHirumaRyoukin), 0);
  use(*hostNight ? Field(&T::KousokuYakanRyoukin) : Field(&T::KousokuHirumaRyoukin), 0);
  r.unused.push_back(*hostNight ? Field(&T::TeisokuHirumaRyoukin) : Field(&T::TeisokuYakanRyoukin));
  r.unused.push_back(*hostNight ? Field(&T::KousokuHirumaRyoukin) : Field(&T::KousokuYakanRyoukin));

  // The call unit lengths by band (late night, night, daytime) and class.
  constexpr std::size_t kCallUnits[3][2] = {
      {Field(&T::DenwaShinyaDai1), Field(&T::DenwaShinyaDai2)},
      {Field(&T::DenwaYakanDai1), Field(&T::DenwaYakanDai2)},
      {Field(&T::DenwaHirumaDai1), Field(&T::DenwaHirumaDai2)},
  };
  const std::optional<bool> lateNight = window(Field(&T::DenwaShinyaKaishiJi));
  if (!lateNight) return r;
  std::size_t band = 0;
  if (*lateNight) {
    for (std::size_t f = Field(&T::DenwaYakanKaishiJi); f < Field(&T::DenwaYakanKaishiJi) + 4;
         ++f) {
      r.unused.push_back(f);
    }
  } else {
    const std::optional<bool> night = window(Field(&T::DenwaYakanKaishiJi));
    if (!night) return r;
    band = *night ? 1 : 2;
  }
  const std::size_t callTei = kCallUnits[band][in.TeisokuTelOption0 ? 0 : 1];
  const std::size_t callKou = kCallUnits[band][in.KousokuTelOption0 ? 0 : 1];
  use(callTei, 0);
  use(callKou, 0);
  for (const auto& row : kCallUnits) {
    for (const std::size_t f : row) {
      if (f != callTei && f != callKou) r.unused.push_back(f);
    }
  }

  use(Field(&I::FileSize), 0);
  use(Field(&T::TeisokuTensouSokudo), 0);
  use(Field(&T::TeisokuOverHead), 0);
  use(Field(&T::KousokuTensouSokudo), 0);
  use(Field(&T::KousokuOverHead), 0);
  use(Field(&T::HostKijyunByou_Tei), 2);
  use(Field(&T::HostKijyunByou_Kou), 2);
  use(Field(&T::DenwaKijyunRyoukin), 2);
  r.whole = true;
  return r;
}

void CheckUnusedFieldsAreNotRead(const Case& c, const CalcOutcome& outcome, const Reading& r) {
  for (const char* text : {"x", "", "1e999", "0"}) {
    Case changed = c;
    for (const std::size_t f : r.unused) FieldOf(changed, f) = text;
    Check(SameOutcome(Calculate(changed), outcome));
  }
}

// A text of each kind that fails its conversion.
struct BadText {
  const char* text;
  CalcError error;
};
constexpr BadText kBadTexts[] = {
    {"x", CalcError::TypeMismatch}, {"", CalcError::TypeMismatch}, {"1e999", CalcError::Overflow}};

void CheckFailureOrder(const Case& c, const CalcOutcome& outcome, const Reading& r) {
  for (std::size_t k = 0; k < r.order.size(); ++k) {
    for (const BadText& bad : kBadTexts) {
      Case one = c;
      FieldOf(one, r.order[k]) = bad.text;
      const CalcOutcome failed = Calculate(one);
      if (outcome.complete() && r.whole) {
        Check(failed.error == bad.error);
        Check(failed.writeCount == r.writtenBefore[k]);
        for (int i = 0; i < failed.writeCount; ++i) {
          Check(failed.texts[static_cast<std::size_t>(i)] ==
                outcome.texts[static_cast<std::size_t>(i)]);
        }
      } else {
        Check(failed.error.has_value());
        Check(failed.writeCount <= r.writtenBefore[k]);
      }
      Case later = one;
      // A char, not "x": g++ 12 at -O3 reports a false -Wrestrict inside
      // libstdc++ on assigning a one-letter literal (GCC bug 105329).
      for (std::size_t j = k + 1; j < r.order.size(); ++j) FieldOf(later, r.order[j]) = 'x';
      Check(SameOutcome(Calculate(later), failed));
    }
  }
}

// Each pair of the low-speed and the high-speed line's host texts.
constexpr std::string TariffSettings::*kLinePairs[][2] = {
    {&TariffSettings::TeisokuHirumaRyoukin, &TariffSettings::KousokuHirumaRyoukin},
    {&TariffSettings::TeisokuYakanRyoukin, &TariffSettings::KousokuYakanRyoukin},
    {&TariffSettings::HostKijyunByou_Tei, &TariffSettings::HostKijyunByou_Kou},
    {&TariffSettings::TeisokuOverHead, &TariffSettings::KousokuOverHead},
    {&TariffSettings::TeisokuTensouSokudo, &TariffSettings::KousokuTensouSokudo},
};

void CheckAgreeingLinesAgree(const Case& c, const CalcOutcome& outcome) {
  if (c.inputs.TeisokuTelOption0 != c.inputs.KousokuTelOption0) return;
  for (const auto& pair : kLinePairs) {
    if (c.tariffs.*pair[0] != c.tariffs.*pair[1]) return;
  }
  Check(outcome.writeCount == 0 || outcome.writeCount == 2 || outcome.writeCount == 4);
  if (outcome.writeCount >= 2) Check(outcome.texts[0] == outcome.texts[1]);
  if (outcome.writeCount == 4) Check(outcome.texts[2] == outcome.texts[3]);
}

}  // namespace

void zopteran::fuzz::PrintFailureContext() {
  std::fprintf(stderr, "options: KB %d, present time %d, low-speed Dai1 %d, high-speed Dai1 %d\n",
               current.inputs.UnitOption0, current.inputs.JikokuOption0,
               current.inputs.TeisokuTelOption0, current.inputs.KousokuTelOption0);
  for (std::size_t field = 0; field < kFieldCount; ++field) {
    const std::string label = "field " + std::to_string(field);
    PrintEscaped(label.c_str(), FieldOf(current, field));
  }
}

namespace {}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  current = Case{};
  CalcInputs& inputs = current.inputs;
  TariffSettings& tariffs = current.tariffs;
  const std::uint8_t options = data[0];
  inputs.UnitOption0 = (options & 1) != 0;
  inputs.JikokuOption0 = (options & 2) != 0;
  inputs.TeisokuTelOption0 = (options & 4) != 0;
  inputs.KousokuTelOption0 = (options & 8) != 0;

  std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
  for (std::size_t field = 0; field < kFieldCount && !rest.empty(); ++field) {
    const std::size_t end = rest.find('\n');
    FieldOf(current, field) = std::string(rest.substr(0, end));
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
  }
  if ((options & 16) != 0) {
    inputs.KousokuTelOption0 = inputs.TeisokuTelOption0;
    for (const auto& pair : kLinePairs) tariffs.*pair[1] = tariffs.*pair[0];
  }

  RequireSameAsCLibrary(inputs.FileSize);

  const CalcOutcome outcome = Calculate(current);
  if (outcome.error) {
    Check(outcome.writeCount == 0 || outcome.writeCount == 2 || outcome.writeCount == 3);
  } else {
    Check(outcome.writeCount == 4);
  }
  Check(outcome.complete() == !outcome.error.has_value());
  for (int i = 0; i < 4; ++i) {
    const std::string& text = outcome.texts[static_cast<std::size_t>(i)];
    if (i < outcome.writeCount) {
      RequireWellFormed(text, i < 2);
    } else {
      Check(text.empty());
    }
  }
  Check(SameOutcome(outcome, Calculate(current)));

  const Reading reading = ReadingOf(current);
  CheckUnusedFieldsAreNotRead(current, outcome, reading);
  CheckFailureOrder(current, outcome, reading);
  CheckAgreeingLinesAgree(current, outcome);
  return 0;
}
