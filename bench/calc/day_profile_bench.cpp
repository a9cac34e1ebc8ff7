#include <benchmark/benchmark.h>

#include <vector>

#include "calc/calculate_charges.h"
#include "calc/day_profile.h"
#include "calc/minute_range.h"

namespace {

using zopteran::calc::CalcInputs;
using zopteran::calc::CalculateCharges;
using zopteran::calc::DayProfile;
using zopteran::calc::kMinutesPerDay;
using zopteran::calc::TariffSettings;
using zopteran::calc::TwoDigits;

struct DayCase {
  CalcInputs inputs;
  TariffSettings tariffs;
};

const DayCase kStartUp{};
const DayCase kThousandKilobytes{.inputs = {.FileSize = "1000", .UnitOption0 = true},
                                 .tariffs = {}};
const DayCase kMixedClassesFractionalRate{
    .inputs = {.FileSize = "1000", .UnitOption0 = true, .TeisokuTelOption0 = false},
    .tariffs = {.TeisokuHirumaRyoukin = "8.3"}};
// Every run fails in its last step, after three writes: the longest failures.
const DayCase kHighSpeedFailsEverywhere{
    .inputs = {.KousokuTelOption0 = false},
    .tariffs = {.DenwaHirumaDai2 = "0", .DenwaYakanDai2 = "0", .DenwaShinyaDai2 = "0"}};

// The whole day for both lines: the totals of every start minute, the
// cheapest starts and the three windows.
void Day(benchmark::State& state, const DayCase& c) {
  for (auto _ : state) {
    DayProfile day(c.inputs, c.tariffs);
    benchmark::DoNotOptimize(day);
  }
}

// What the day costs as single calculations: each line's total at each
// minute one run of CalculateCharges with that minute typed, 2 × 1,440 runs.
// The profile's figure is read against this one, from the same run.
void SingleCalls(benchmark::State& state, const DayCase& c) {
  std::vector<CalcInputs> typed(kMinutesPerDay, c.inputs);
  for (int m = 0; m < kMinutesPerDay; ++m) {
    CalcInputs& at = typed[static_cast<std::size_t>(m)];
    at.JikokuOption0 = false;
    at.DefTimeJi = TwoDigits(m / 60);
    at.DefTimeFun = TwoDigits(m % 60);
  }
  for (auto _ : state) {
    for (const CalcInputs& at : typed) {
      for (int line = 0; line < 2; ++line) {
        auto outcome = CalculateCharges(at, c.tariffs);
        benchmark::DoNotOptimize(outcome);
      }
    }
  }
}

BENCHMARK_CAPTURE(Day, StartUp, kStartUp)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SingleCalls, StartUp, kStartUp)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Day, ThousandKilobytes, kThousandKilobytes)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SingleCalls, ThousandKilobytes, kThousandKilobytes)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Day, MixedClassesFractionalRate, kMixedClassesFractionalRate)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SingleCalls, MixedClassesFractionalRate, kMixedClassesFractionalRate)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Day, HighSpeedFailsEverywhere, kHighSpeedFailsEverywhere)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SingleCalls, HighSpeedFailsEverywhere, kHighSpeedFailsEverywhere)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
