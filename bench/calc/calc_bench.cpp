#include <benchmark/benchmark.h>

#include "calc/calculate_charges.h"

namespace {

using zopteran::calc::CalcInputs;
using zopteran::calc::CalculateCharges;
using zopteran::calc::TariffSettings;

// One calculation on inputs and tariffs prepared once, as the main window
// hands them over on every Enter.
void RunCalculation(benchmark::State& state, const CalcInputs& inputs,
                    const TariffSettings& tariffs = {}) {
  for (auto _ : state) {
    auto outcome = CalculateCharges(inputs, tariffs);
    benchmark::DoNotOptimize(outcome);
  }
}

void StartUp(benchmark::State& state) {
  RunCalculation(state, {});
}

void KilobytesAfternoon(benchmark::State& state) {
  RunCalculation(state, {.FileSize = "1000",
                         .UnitOption0 = true,
                         .JikokuOption0 = false,
                         .DefTimeJi = "14",
                         .DefTimeFun = "30"});
}

void NightPhoneLowSpeedDai2(benchmark::State& state) {
  RunCalculation(state, {.FileSize = "1000",
                         .UnitOption0 = true,
                         .JikokuOption0 = false,
                         .DefTimeJi = "20",
                         .DefTimeFun = "00",
                         .TeisokuTelOption0 = false});
}

void HostNightRates(benchmark::State& state) {
  RunCalculation(state, {.FileSize = "1000",
                         .UnitOption0 = true,
                         .JikokuOption0 = false,
                         .DefTimeJi = "05",
                         .DefTimeFun = "00"});
}

void BytesAtNoon(benchmark::State& state) {
  RunCalculation(
      state, {.FileSize = "500000", .JikokuOption0 = false, .DefTimeJi = "12", .DefTimeFun = "00"});
}

// Fails in the last step, after three writes: the longest failing run.
void FailingHighSpeedCallUnit(benchmark::State& state) {
  RunCalculation(
      state,
      {.JikokuOption0 = false, .DefTimeJi = "14", .DefTimeFun = "30", .KousokuTelOption0 = false},
      {.DenwaHirumaDai2 = "0"});
}

// Fails at the first conversion of the size, before any write.
void FailingFileSize(benchmark::State& state) {
  RunCalculation(state, {.FileSize = "abc"});
}

BENCHMARK(StartUp);
BENCHMARK(KilobytesAfternoon);
BENCHMARK(NightPhoneLowSpeedDai2);
BENCHMARK(HostNightRates);
BENCHMARK(BytesAtNoon);
BENCHMARK(FailingHighSpeedCallUnit);
BENCHMARK(FailingFileSize);

}  // namespace

BENCHMARK_MAIN();
