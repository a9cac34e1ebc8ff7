#include <benchmark/benchmark.h>

#include "calc/day_profile.h"

namespace {

using zopteran::calc::CalcInputs;
using zopteran::calc::DayProfile;
using zopteran::calc::TariffSettings;

// The whole day for both lines: 1,440 runs of the calculation, each giving
// the two totals, plus the cheapest starts and the three windows.
void RunDay(benchmark::State& state, const CalcInputs& inputs, const TariffSettings& tariffs = {}) {
  for (auto _ : state) {
    DayProfile day(inputs, tariffs);
    benchmark::DoNotOptimize(day);
  }
}

void DayStartUp(benchmark::State& state) {
  RunDay(state, {});
}

void DayThousandKilobytes(benchmark::State& state) {
  RunDay(state, {.FileSize = "1000", .UnitOption0 = true});
}

void DayMixedClassesFractionalRate(benchmark::State& state) {
  RunDay(state, {.FileSize = "1000", .UnitOption0 = true, .TeisokuTelOption0 = false},
         {.TeisokuHirumaRyoukin = "8.3"});
}

// Every run fails in its last step, after three writes: the longest failures.
void DayHighSpeedFailsEverywhere(benchmark::State& state) {
  RunDay(state, {.KousokuTelOption0 = false},
         {.DenwaHirumaDai2 = "0", .DenwaYakanDai2 = "0", .DenwaShinyaDai2 = "0"});
}

BENCHMARK(DayStartUp)->Unit(benchmark::kMillisecond);
BENCHMARK(DayThousandKilobytes)->Unit(benchmark::kMillisecond);
BENCHMARK(DayMixedClassesFractionalRate)->Unit(benchmark::kMillisecond);
BENCHMARK(DayHighSpeedFailsEverywhere)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
