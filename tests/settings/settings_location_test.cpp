#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "../platform/test_support.h"
#include "fake_windows.h"
#include "settings/settings_store.h"

namespace zopteran::settings {
namespace {

using zopteran::testing::ReadBytes;
using zopteran::testing::RunWherePermissionsHold;
using zopteran::testing::TempDir;
using zopteran::testing::WriteBytes;

struct Folders {
  TempDir root;
  std::string app = root.file("app");
  std::string config = root.file("home/.config/zopteran");
  std::string appFile = app + "/ZOPTERAN.INI";
  std::string configFile = config + "/ZOPTERAN.INI";
  SettingsLocation location{app, config};

  Folders() { std::filesystem::create_directory(app); }
  void makeAppFolderReadOnly() const { ASSERT_EQ(::chmod(app.c_str(), 0555), 0); }
};

TEST(SettingsLocation, WritableProgramFolderKeepsTheFile) {
  Folders f;
  EXPECT_EQ(f.location.loadPath(), f.appFile);
  EXPECT_EQ(f.location.savePath(), f.appFile);
  FakeWindows windows;
  EXPECT_TRUE(LoadSettings(windows, f.location).created);
  EXPECT_EQ(ReadBytes(f.appFile), kDesignFile);
  EXPECT_FALSE(std::filesystem::exists(f.config));
}

TEST(SettingsLocation, UnknownProgramFolderUsesConfigFolder) {
  Folders f;
  const SettingsLocation location("", f.config);
  EXPECT_EQ(location.loadPath(), f.configFile);
  EXPECT_EQ(location.savePath(), f.configFile);
}

TEST(SettingsLocation, ReadOnlyProgramFolderWithoutFile) {
  RunWherePermissionsHold([] {
    Folders f;
    f.makeAppFolderReadOnly();
    FakeWindows windows;
    EXPECT_TRUE(LoadSettings(windows, f.location).created);
    EXPECT_EQ(ReadBytes(f.configFile), kDesignFile);
    EXPECT_FALSE(std::filesystem::exists(f.appFile));
    windows.texts["FileSize"] = "2048";
    ASSERT_TRUE(SaveSettings(windows, f.location));
    FakeWindows next;
    LoadSettings(next, f.location);
    EXPECT_EQ(next.texts["FileSize"], "2048");
  });
}

TEST(SettingsLocation, ReadOnlyProgramFolderWithFile) {
  RunWherePermissionsHold([] {
    Folders f;
    const std::string installed = "[SETTEI]\nDenwaHirumaDai1=170\n";
    WriteBytes(f.appFile, installed);
    ASSERT_EQ(::chmod(f.appFile.c_str(), 0444), 0);
    f.makeAppFolderReadOnly();

    // Until the user's own file exists, the installed one is what a load reads.
    EXPECT_EQ(f.location.loadPath(), f.appFile);
    FakeWindows windows;
    const LoadReport report = LoadSettings(windows, f.location);
    EXPECT_FALSE(report.created);
    EXPECT_EQ(windows.texts["DenwaHirumaDai1"], "170");

    windows.texts["DenwaHirumaDai1"] = "160";
    ASSERT_TRUE(SaveSettings(windows, f.location));
    EXPECT_EQ(ReadBytes(f.appFile), installed);
    EXPECT_EQ(f.location.loadPath(), f.configFile);
    FakeWindows next;
    LoadSettings(next, f.location);
    EXPECT_EQ(next.texts["DenwaHirumaDai1"], "160");
  });
}

TEST(SettingsLocation, WritableFileInReadOnlyProgramFolderStaysInUse) {
  RunWherePermissionsHold([] {
    Folders f;
    WriteBytes(f.appFile, "[SETTEI]\nDenwaHirumaDai1=170\n");
    f.makeAppFolderReadOnly();
    EXPECT_EQ(f.location.savePath(), f.appFile);
    FakeWindows windows;
    windows.texts["DenwaHirumaDai1"] = "150";
    ASSERT_TRUE(SaveSettings(windows, f.location));
    EXPECT_NE(ReadBytes(f.appFile).find("DenwaHirumaDai1=150\n"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(f.config));
  });
}

}  // namespace
}  // namespace zopteran::settings
