// A full load and a full durable save of a typical settings file, and beside
// them one flushed atomic replacement of a file of the same size in the same
// folder: the floor a durable save cannot go below.
//
// The same three again on files that hold lines of other programs (0 to
// 100,000 of them) in front of the program's sections, inside [SETTEI] or at
// the end: a load or save whose cost grows faster than the file shows here.
//
// The folder is a fresh one under $ZOPTERAN_BENCH_DIR, or under the system's
// temporary folder when that is unset.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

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

// Where the lines of other programs stand in the file.
enum Place { kInFront, kInSettei, kAtEnd };

// A file saved from the typical values with `count` foreign key lines put at
// `place`: the longest lines that keep 100,000 of them within what a load
// reads, each key a name of its own. In front and at the end they stand in a
// section of their own; inside [SETTEI] they come before its keys.
std::string WithForeignLines(const std::string& saved, Place place, int count) {
  std::string lines;
  lines.reserve(static_cast<std::size_t>(count) * 9 + 16);
  if (count > 0 && place != kInSettei) lines += "[Other]\n";
  for (int i = 0; i < count; ++i) {
    lines += 'F';
    lines += std::to_string(i);
    lines += "=1\n";
  }
  std::string text = saved;
  if (place == kInFront) {
    text.insert(0, lines);
  } else if (place == kInSettei) {
    const std::string_view header = "[SETTEI]\n";
    const auto at = text.find(header);
    if (at == std::string::npos) std::abort();
    text.insert(at + header.size(), lines);
  } else {
    text += lines;
  }
  if (text.size() > zopteran::platform::kMaxReadBytes) std::abort();
  return text;
}

// A folder holding ZOPTERAN.INI with the foreign lines the arguments ask for.
class ForeignLinesFile {
 public:
  explicit ForeignLinesFile(const benchmark::State& state)
      : location_(folder_.path(), folder_.path() + "/config") {
    if (!zopteran::settings::SaveSettings(TypicalValues(), location_).ok()) std::abort();
    const std::string path = folder_.path() + "/ZOPTERAN.INI";
    const std::string saved = zopteran::platform::ReadFileText(path).bytes;
    bytes_ = WithForeignLines(saved, static_cast<Place>(state.range(0)),
                              static_cast<int>(state.range(1)));
    if (!zopteran::platform::ReplaceFile(path, bytes_)) std::abort();
  }
  const SettingsLocation& location() const { return location_; }
  const std::string& folder() const { return folder_.path(); }
  const std::string& bytes() const { return bytes_; }

 private:
  BenchFolder folder_;
  SettingsLocation location_;
  std::string bytes_;
};

void ForeignLinesArguments(benchmark::internal::Benchmark* b) {
  b->ArgNames({"place", "lines"});
  for (int place : {kInFront, kInSettei, kAtEnd}) {
    for (int lines : {0, 1000, 10000, 100000}) b->Args({place, lines});
  }
}

void BM_LoadForeignLines(benchmark::State& state) {
  const ForeignLinesFile file(state);
  ValueStore values;
  for (auto _ : state) {
    auto report = zopteran::settings::LoadSettings(values, file.location());
    if (!report.skippedKeys.empty()) state.SkipWithError("a key did not load");
    benchmark::DoNotOptimize(report);
  }
  state.counters["bytes"] = static_cast<double>(file.bytes().size());
}
BENCHMARK(BM_LoadForeignLines)
    ->Apply(ForeignLinesArguments)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

void BM_SaveForeignLines(benchmark::State& state) {
  const ForeignLinesFile file(state);
  const ValueStore values = TypicalValues();
  for (auto _ : state) {
    if (!zopteran::settings::SaveSettings(values, file.location()).ok())
      state.SkipWithError("save failed");
  }
  const std::string path = file.folder() + "/ZOPTERAN.INI";
  if (zopteran::platform::ReadFileText(path).bytes != file.bytes())
    state.SkipWithError("the save changed the file");
  state.counters["bytes"] = static_cast<double>(file.bytes().size());
}
BENCHMARK(BM_SaveForeignLines)
    ->Apply(ForeignLinesArguments)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

// The floor for both: the same bytes into a temporary file, flushed, renamed
// over another file in the same folder.
void BM_ReplaceForeignLines(benchmark::State& state) {
  const ForeignLinesFile file(state);
  const std::string path = file.folder() + "/other.ini";
  for (auto _ : state) {
    if (!zopteran::platform::ReplaceFile(path, file.bytes())) state.SkipWithError("replace failed");
  }
  state.counters["bytes"] = static_cast<double>(file.bytes().size());
}
BENCHMARK(BM_ReplaceForeignLines)
    ->Apply(ForeignLinesArguments)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
