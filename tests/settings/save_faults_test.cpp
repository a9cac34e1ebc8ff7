#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <random>
#include <string>
#include <thread>

#include "../platform/test_support.h"
#include "fake_windows.h"
#include "platform/private_profile.h"
#include "settings/settings_store.h"

namespace zopteran::settings {
namespace {

using zopteran::testing::ReadBytes;
using zopteran::testing::RunWherePermissionsHold;
using zopteran::testing::TempDir;
using zopteran::testing::WriteBytes;

// Three window states whose files differ in length and in many lines. One
// field holds a long text so that writing a file takes many system calls and
// a kill can land in the middle of one.
FakeWindows State(int i) {
  FakeWindows w;
  w.texts["FileSize"] = std::string(300000 + 100000 * i, static_cast<char>('1' + i));
  w.texts["DenwaKijyunRyoukin"] = std::to_string(10 * (i + 1));
  w.texts["HostYakanSyuuryouFun"] = i == 2 ? "" : "30";
  w.ryoukin = {100.0f * static_cast<float>(i), -5.5f * static_cast<float>(i)};
  w.setOptionChosen(i % 2 ? "UnitOption(0)" : "UnitOption(1)", true);
  return w;
}

TEST(SaveFaults, KilledSaverLeavesOneCompleteSave) {
  TempDir dir;
  const SettingsLocation location(dir.path(), dir.file("config"));
  const std::string path = dir.file("ZOPTERAN.INI");
  WriteBytes(path, "; hand-written\n[Extra]\nx=1\n");
  std::array<std::string, 3> expected;
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(SaveSettings(State(i), location));
    expected[i] = ReadBytes(path);
  }
  ASSERT_NE(expected[0], expected[1]);

  std::mt19937 random(20240601);
  std::uniform_int_distribution<int> delayMicros(0, 20000);
  for (int round = 0; round < 40; ++round) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (int i = 0;; i = (i + 1) % 3) SaveSettings(State(i), location);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
    ASSERT_EQ(::kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    const std::string survivor = ReadBytes(path);
    EXPECT_TRUE(survivor == expected[0] || survivor == expected[1] || survivor == expected[2])
        << "round " << round << " left " << survivor.size() << " bytes beginning "
        << survivor.substr(0, 80);
  }
}

TEST(SaveFaults, FileSizeLimitLeavesOldFile) {
  TempDir dir;
  const SettingsLocation location(dir.path(), dir.file("config"));
  const std::string path = dir.file("ZOPTERAN.INI");
  ASSERT_TRUE(SaveSettings(State(0), location));
  const std::string before = ReadBytes(path);

  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{200, 200};  // far less than one save
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(2);
    ::_exit(SaveSettings(State(1), location) ? 1 : 0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the save did not report its failure";
  EXPECT_EQ(ReadBytes(path), before);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                          std::filesystem::directory_iterator()),
            1)
      << "a temporary file was left behind";
}

TEST(SaveFaults, ReadOnlyFileInWritableFolderStaysAsItWas) {
  RunWherePermissionsHold([] {
    TempDir dir;
    const SettingsLocation location(dir.path(), dir.file("config"));
    const std::string path = dir.file("ZOPTERAN.INI");
    ASSERT_TRUE(SaveSettings(State(0), location));
    const std::string before = ReadBytes(path);
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    EXPECT_FALSE(SaveSettings(State(1), location));
    EXPECT_EQ(ReadBytes(path), before);
  });
}

}  // namespace
}  // namespace zopteran::settings
