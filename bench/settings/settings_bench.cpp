// A full load and a full durable save of a typical settings file, and beside
// them one flushed atomic replacement of a file of the same size in the same
// folder: the floor a durable save cannot go below.
//
// The folder is a fresh one under $ZOPTERAN_BENCH_DIR, or under the system's
// temporary folder when that is unset.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/file_io.h"
#include "settings/settings_file.h"
#include "settings/value_store.h"

namespace {

using zopteran::calc::ValueId;
using zopteran::settings::SettingsLocation;
using zopteran::settings::ValueStore;

class BenchFolder {
 public:
  BenchFolder() {
    const char* base = std::getenv("ZOPTERAN_BENCH_DIR");
    std::string pattern =
        (base ? std::filesystem::path(base) : std::filesystem::temp_directory_path()) /
        "zopteran-bench-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    path_ = pattern;
  }
  ~BenchFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// A file as a user's would look after some use: edited tariffs, a moved window.
ValueStore TypicalValues() {
  ValueStore values;
  values.setText(ValueId::FileSize, "1536");
  values.setText(ValueId::TeisokuTensouSokudo, "3400");
  values.setText(ValueId::KousokuTensouSokudo, "6800");
  values.setChosen(ValueId::UnitOption0, true);
  values.setTwips(ValueId::RyoukinTop, 2175.0f);
  values.setTwips(ValueId::RyoukinLeft, 3390.0f);
  return values;
}

void BM_LoadSettings(benchmark::State& state) {
  BenchFolder folder;
  const SettingsLocation location(folder.path(), folder.path() + "/config");
  if (!zopteran::settings::SaveSettings(TypicalValues(), location).ok()) std::abort();
  ValueStore values;
  for (auto _ : state) {
    auto report = zopteran::settings::LoadSettings(values, location);
    benchmark::DoNotOptimize(report);
  }
}
BENCHMARK(BM_LoadSettings)->Unit(benchmark::kMicrosecond);

void BM_SaveSettings(benchmark::State& state) {
  BenchFolder folder;
  const SettingsLocation location(folder.path(), folder.path() + "/config");
  const ValueStore values = TypicalValues();
  if (!zopteran::settings::SaveSettings(values, location).ok()) std::abort();
  for (auto _ : state) {
    if (!zopteran::settings::SaveSettings(values, location).ok())
      state.SkipWithError("save failed");
  }
}
BENCHMARK(BM_SaveSettings)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_FlushedReplacement(benchmark::State& state) {
  BenchFolder folder;
  const SettingsLocation location(folder.path(), folder.path() + "/config");
  if (!zopteran::settings::SaveSettings(TypicalValues(), location).ok()) std::abort();
  const std::string path = folder.path() + "/other.ini";
  const std::string bytes(
      zopteran::platform::ReadFileText(folder.path() + "/ZOPTERAN.INI").bytes.size(), 'x');
  for (auto _ : state) {
    if (!zopteran::platform::ReplaceFile(path, bytes)) state.SkipWithError("replace failed");
  }
  state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_FlushedReplacement)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
