#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <ostream>
#include <string>

#include "row_name.h"
#include "settings/settings_store.h"
#include "stored_values_support.h"
#include "test_files.h"

namespace zopteran::settings {
namespace {

using calc::ValueId;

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
  // What the install step leaves in the program folder: the folder's path.
  void markInstalledAt(const std::string& folder) const {
    WriteBytes(app + "/installed-folder", folder + "\n");
  }
  void writeUserFile(const std::string& bytes) const {
    std::filesystem::create_directories(config);
    WriteBytes(configFile, bytes);
  }
};

TEST(SettingsLocation, WritableProgramFolderKeepsTheFile) {
  Folders f;
  EXPECT_EQ(f.location.loadPath(), f.appFile);
  EXPECT_EQ(f.location.savePath(), f.appFile);
  ValueStore store;
  EXPECT_TRUE(LoadSettings(store, f.location).created());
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
    ValueStore store;
    EXPECT_TRUE(LoadSettings(store, f.location).created());
    EXPECT_EQ(ReadBytes(f.configFile), kDesignFile);
    EXPECT_FALSE(std::filesystem::exists(f.appFile));
    store.setText(ValueId::FileSize, "2048");
    ASSERT_TRUE(SaveSettings(store, f.location));
    ValueStore next;
    LoadSettings(next, f.location);
    EXPECT_EQ(next.text(ValueId::FileSize), "2048");
  });
}

TEST(SettingsLocation, ReadOnlyFileInReadOnlyProgramFolderStaysTheOneFile) {
  RunWherePermissionsHold([] {
    Folders f;
    const std::string installed = "[SETTEI]\nDenwaHirumaDai1=170\n";
    WriteBytes(f.appFile, installed);
    ASSERT_EQ(::chmod(f.appFile.c_str(), 0444), 0);
    f.makeAppFolderReadOnly();

    EXPECT_EQ(f.location.loadPath(), f.appFile);
    ValueStore store;
    const LoadReport report = LoadSettings(store, f.location);
    EXPECT_FALSE(report.created());
    EXPECT_EQ(store.text(ValueId::DenwaHirumaDai1), "170");

    // The save fails where it must: a file of the user's own would be hidden
    // by this one at the next start.
    store.setText(ValueId::DenwaHirumaDai1, "160");
    EXPECT_EQ(f.location.savePath(), f.appFile);
    static_cast<void>(SaveSettings(store, f.location));
    EXPECT_EQ(ReadBytes(f.appFile), installed);
    EXPECT_FALSE(std::filesystem::exists(f.config));
  });
}

TEST(SettingsLocation, WritableFileInReadOnlyProgramFolderStaysInUse) {
  RunWherePermissionsHold([] {
    Folders f;
    WriteBytes(f.appFile, "[SETTEI]\nDenwaHirumaDai1=170\n");
    f.makeAppFolderReadOnly();
    EXPECT_EQ(f.location.savePath(), f.appFile);
    ValueStore store;
    store.setText(ValueId::DenwaHirumaDai1, "150");
    ASSERT_TRUE(SaveSettings(store, f.location));
    EXPECT_NE(ReadBytes(f.appFile).find("DenwaHirumaDai1=150\n"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(f.config));
  });
}

// The user's file was made while the program folder could not be written;
// once it can, the program must not start a fresh file there and forget the
// user's settings.
TEST(SettingsLocation, UserFileStaysInUseWhenProgramFolderBecomesWritable) {
  Folders f;
  f.writeUserFile("[RYOUKIN]\nFileSize=4096\n");
  EXPECT_EQ(f.location.loadPath(), f.configFile);
  ValueStore store;
  EXPECT_FALSE(LoadSettings(store, f.location).created());
  EXPECT_EQ(store.text(ValueId::FileSize), "4096");
  store.setText(ValueId::FileSize, "8192");
  static_cast<void>(SaveSettings(store, f.location));
  EXPECT_FALSE(std::filesystem::exists(f.appFile));
  ValueStore next;
  LoadSettings(next, f.location);
  EXPECT_EQ(next.text(ValueId::FileSize), "8192");
}

// Root may write anywhere, so only the marker keeps its settings out of an
// installed program folder; this runs as whoever runs the tests.
TEST(SettingsLocation, InstalledProgramFolderHoldsNoSettings) {
  Folders f;
  f.markInstalledAt(f.app);
  WriteBytes(f.appFile, "[RYOUKIN]\nFileSize=1\n");
  const SettingsLocation location(f.app, f.config);
  EXPECT_EQ(location.loadPath(), f.configFile);
  EXPECT_EQ(location.savePath(), f.configFile);
  ValueStore store;
  EXPECT_TRUE(LoadSettings(store, location).created());
  EXPECT_EQ(ReadBytes(f.configFile), kDesignFile);
  EXPECT_EQ(ReadBytes(f.appFile), "[RYOUKIN]\nFileSize=1\n");
}

enum class ProgramFile { None, Writable, ReadOnly };
enum class Marker { None, OwnFolder, OtherFolder };
enum class Where { Program, User };

struct LocationCase {
  const char* name;
  ProgramFile programFile;
  bool userFile;
  bool programFolderWritable;
  Marker marker;
  Where expected;  // for the load and the save alike
  bool saveLands;  // a save there succeeds
};
void PrintTo(const LocationCase& c, std::ostream* os) {
  *os << c.name;
}

class SettingsLocationRule : public ::testing::TestWithParam<LocationCase> {};

// Whatever the folders hold, the load and the save name the same file, a
// save changes no other file, and the next load reads what it wrote.
TEST_P(SettingsLocationRule, OneFileForLoadAndSave) {
  const LocationCase c = GetParam();
  RunWherePermissionsHold([&c] {
    Folders f;
    const std::string programBytes = "[RYOUKIN]\nFileSize=1\n";
    const std::string userBytes = "[RYOUKIN]\nFileSize=2\n";
    if (c.marker == Marker::OwnFolder) f.markInstalledAt(f.app);
    if (c.marker == Marker::OtherFolder) f.markInstalledAt(f.root.path());
    if (c.programFile != ProgramFile::None) WriteBytes(f.appFile, programBytes);
    if (c.programFile == ProgramFile::ReadOnly) {
      ASSERT_EQ(::chmod(f.appFile.c_str(), 0444), 0);
    }
    if (c.userFile) f.writeUserFile(userBytes);
    if (!c.programFolderWritable) f.makeAppFolderReadOnly();
    const SettingsLocation location(f.app, f.config);

    const std::string& chosen = c.expected == Where::Program ? f.appFile : f.configFile;
    const std::string& other = c.expected == Where::Program ? f.configFile : f.appFile;
    const bool otherExisted = std::filesystem::exists(other);
    const std::string otherBefore = ReadBytes(other);
    EXPECT_EQ(location.loadPath(), chosen);
    EXPECT_EQ(location.savePath(), chosen);

    ValueStore store;
    store.setText(ValueId::FileSize, "2048");
    static_cast<void>(SaveSettings(store, location));
    EXPECT_EQ(std::filesystem::exists(other), otherExisted);
    EXPECT_EQ(ReadBytes(other), otherBefore);
    EXPECT_EQ(location.loadPath(), chosen);
    ValueStore next;
    LoadSettings(next, location);
    if (c.saveLands) {
      EXPECT_EQ(next.text(ValueId::FileSize), "2048");
    } else {
      EXPECT_EQ(ReadBytes(chosen), programBytes);
    }
  });
}

constexpr bool kWritable = true;
constexpr bool kReadOnly = false;
constexpr bool kUserFile = true;
constexpr bool kNoUserFile = false;
constexpr bool kLands = true;
constexpr bool kFails = false;

INSTANTIATE_TEST_SUITE_P(
    Folders, SettingsLocationRule,
    ::testing::Values(LocationCase{"NoFileWritableFolder", ProgramFile::None, kNoUserFile,
                                   kWritable, Marker::None, Where::Program, kLands},
                      LocationCase{"NoFileReadOnlyFolder", ProgramFile::None, kNoUserFile,
                                   kReadOnly, Marker::None, Where::User, kLands},
                      LocationCase{"UserFileWritableFolder", ProgramFile::None, kUserFile,
                                   kWritable, Marker::None, Where::User, kLands},
                      LocationCase{"UserFileReadOnlyFolder", ProgramFile::None, kUserFile,
                                   kReadOnly, Marker::None, Where::User, kLands},
                      LocationCase{"WritableFileWritableFolder", ProgramFile::Writable, kNoUserFile,
                                   kWritable, Marker::None, Where::Program, kLands},
                      LocationCase{"WritableFileReadOnlyFolder", ProgramFile::Writable, kNoUserFile,
                                   kReadOnly, Marker::None, Where::Program, kLands},
                      LocationCase{"ReadOnlyFileWritableFolder", ProgramFile::ReadOnly, kNoUserFile,
                                   kWritable, Marker::None, Where::Program, kFails},
                      LocationCase{"ReadOnlyFileReadOnlyFolder", ProgramFile::ReadOnly, kNoUserFile,
                                   kReadOnly, Marker::None, Where::Program, kFails},
                      LocationCase{"BothFilesWritableFolder", ProgramFile::Writable, kUserFile,
                                   kWritable, Marker::None, Where::Program, kLands},
                      LocationCase{"BothFilesReadOnlyFileAndFolder", ProgramFile::ReadOnly,
                                   kUserFile, kReadOnly, Marker::None, Where::Program, kFails},
                      LocationCase{"InstalledNoFile", ProgramFile::None, kNoUserFile, kWritable,
                                   Marker::OwnFolder, Where::User, kLands},
                      LocationCase{"InstalledWithProgramFile", ProgramFile::Writable, kNoUserFile,
                                   kWritable, Marker::OwnFolder, Where::User, kLands},
                      LocationCase{"InstalledWithBothFiles", ProgramFile::Writable, kUserFile,
                                   kWritable, Marker::OwnFolder, Where::User, kLands},
                      LocationCase{"CopiedFromInstalledFolder", ProgramFile::None, kNoUserFile,
                                   kWritable, Marker::OtherFolder, Where::Program, kLands}),
    zopteran::testing::RowName());

}  // namespace
}  // namespace zopteran::settings
