#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <ostream>
#include <string>

#include "row_name.h"
#include "settings/settings_file.h"
#include "stored_values_support.h"
#include "test_files.h"

namespace zopteran::settings {
namespace {

using calc::ValueId;
using platform::FileProblem;

using zopteran::testing::ReadBytes;
using zopteran::testing::RunWherePermissionsHold;
using zopteran::testing::TempDir;
using zopteran::testing::WriteBytes;

enum class ProgramFolder {
  Plain,                // a program run from its build folder or a copied folder
  Unknown,              // the program's folder could not be found
  Installed,            // marked by the install step with its own path
  CopiedFromInstalled,  // the marker names the folder it was copied from
};
// What lies at the program folder's ZOPTERAN.INI; from Oversized on, nothing
// a load can read although it may be written.
enum class ProgramFile {
  None,
  Writable,
  ReadOnly,
  Oversized,  // a settings file grown beyond the size a load reads
  Folder,
  Fifo,
  NoReadPermission,  // the user's own, writable but not readable
};
enum class UserFolder { Known, Unknown, UnderAPlainFile };
enum class Where { Program, User, Nowhere };

struct LocationCase {
  const char* name;
  ProgramFolder folder;
  ProgramFile programFile;
  bool programFolderWritable;
  UserFolder user;
  bool userFile;
  Where load;             // the file the first load reads
  Where save;             // the file the save after it writes
  FileProblem saveFails;  // None when the save succeeds
  // What the first load finds, when it cannot read its file.
  FileProblem loadFails = FileProblem::None;
};
using zopteran::testing::PrintTo;

// Every folder and file below `root` with the bytes of each file.
std::map<std::string, std::string> Tree(const std::string& root) {
  std::map<std::string, std::string> tree;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    const std::string name = entry.path().string().substr(root.size());
    tree[name] = entry.is_directory()      ? "<folder>"
                 : entry.is_regular_file() ? ReadBytes(entry.path().string())
                                           : "<no regular file>";
  }
  return tree;
}

void ExpectOneFileForLoadAndSave(const LocationCase& c) {
  TempDir root;
  const std::string app = root.file("app");
  const std::string config = root.file("home/.config/zopteran");
  const std::string appFile = app + "/ZOPTERAN.INI";
  const std::string configFile = config + "/ZOPTERAN.INI";
  const std::string programBytes = "[RYOUKIN]\nFileSize=1\n";
  const std::string userBytes = "[RYOUKIN]\nFileSize=2\n";
  ASSERT_TRUE(std::filesystem::create_directory(app));
  // What the install step leaves in the program folder: the folder's path.
  if (c.folder == ProgramFolder::Installed) WriteBytes(app + "/installed-folder", app + "\n");
  if (c.folder == ProgramFolder::CopiedFromInstalled) {
    WriteBytes(app + "/installed-folder", root.path() + "\n");
  }
  switch (c.programFile) {
    case ProgramFile::None:
      break;
    case ProgramFile::Writable:
      WriteBytes(appFile, programBytes);
      break;
    case ProgramFile::ReadOnly:
      WriteBytes(appFile, programBytes);
      ASSERT_EQ(::chmod(appFile.c_str(), 0444), 0);
      break;
    case ProgramFile::Oversized:
      WriteBytes(appFile, programBytes + std::string(platform::kMaxReadBytes, ';'));
      break;
    case ProgramFile::Folder:
      ASSERT_TRUE(std::filesystem::create_directory(appFile));
      break;
    case ProgramFile::Fifo:
      ASSERT_EQ(::mkfifo(appFile.c_str(), 0644), 0);
      break;
    case ProgramFile::NoReadPermission:
      WriteBytes(appFile, programBytes);
      ASSERT_EQ(::chmod(appFile.c_str(), 0200), 0);
      break;
  }
  const std::map<std::string, std::string> atStart = Tree(root.path());
  if (c.userFile) {
    ASSERT_TRUE(std::filesystem::create_directories(config));
    WriteBytes(configFile, userBytes);
  }
  if (c.user == UserFolder::UnderAPlainFile) {
    ASSERT_TRUE(std::filesystem::create_directory(root.file("home")));
    WriteBytes(root.file("home/.config"), "not a folder");
  }
  if (!c.programFolderWritable) {
    ASSERT_EQ(::chmod(app.c_str(), 0555), 0);
  }
  const SettingsLocation location(c.folder == ProgramFolder::Unknown ? "" : app,
                                  c.user == UserFolder::Unknown ? "" : config);
  const auto path = [&](Where where) {
    return where == Where::Program ? appFile : where == Where::User ? configFile : "";
  };
  const std::string loaded = path(c.load);
  const std::string saved = path(c.save);
  EXPECT_EQ(location.loadPath(), loaded);
  EXPECT_EQ(location.savePath(), saved);

  // The first load: a file that is there is read, a missing one is created
  // where a save would go.
  const bool loadedExisted = !loaded.empty() && std::filesystem::exists(loaded);
  ValueStore store;
  const LoadReport load = LoadSettings(store, location);
  EXPECT_EQ(load.path, loaded);
  EXPECT_EQ(load.outcome.problem, c.loadFails);
  EXPECT_EQ(load.unreadable, c.loadFails != FileProblem::None);
  // Where the saves go instead, which the message of an unreadable file names.
  EXPECT_EQ(load.keptIn, load.unreadable && saved != loaded ? saved : "");
  if (load.unreadable) {
    EXPECT_FALSE(load.creation.has_value());
    EXPECT_EQ(store.text(ValueId::FileSize), ValueStore().text(ValueId::FileSize));
  } else if (loadedExisted) {
    EXPECT_FALSE(load.creation.has_value());
    EXPECT_EQ(store.text(ValueId::FileSize), loaded == appFile ? "1" : "2");
  } else {
    ASSERT_TRUE(load.creation.has_value());
    EXPECT_EQ(load.creation->path, saved);
    EXPECT_EQ(load.creation->outcome.problem, c.saveFails);
    if (load.created()) {
      EXPECT_EQ(ReadBytes(saved), kDesignFile);
    }
  }

  // The save writes its own file and nothing else; the next load reads what
  // it wrote, or, when it failed, the file it read before.
  const std::map<std::string, std::string> before = Tree(root.path());
  store.setText(ValueId::FileSize, "2048");
  const SaveReport save = SaveSettings(store, location);
  EXPECT_EQ(save.path, saved);
  EXPECT_EQ(save.outcome.problem, c.saveFails);
  std::map<std::string, std::string> after = Tree(root.path());
  std::map<std::string, std::string> expected = before;
  if (save.ok()) {
    // The file, and the folders that the save made for it.
    const std::string name = saved.substr(root.path().size());
    expected[name] = after[name];
    for (auto slash = name.rfind('/'); slash != 0 && slash != std::string::npos;
         slash = name.rfind('/', slash - 1)) {
      expected[name.substr(0, slash)] = "<folder>";
    }
    EXPECT_NE(after[name].find("FileSize=2048\n"), std::string::npos);
  }
  EXPECT_EQ(after, expected) << "a file changed that the save was not to write";
  EXPECT_EQ(location.loadPath(), save.ok() ? saved : loaded);
  EXPECT_EQ(location.savePath(), saved);

  ValueStore next;
  const LoadReport reload = LoadSettings(next, location);
  if (save.ok()) {
    EXPECT_FALSE(reload.creation.has_value());
    EXPECT_EQ(next.text(ValueId::FileSize), "2048");
  } else if (loadedExisted) {
    EXPECT_FALSE(reload.creation.has_value());
    EXPECT_EQ(reload.unreadable, load.unreadable);
    if (!reload.unreadable) {
      EXPECT_EQ(next.text(ValueId::FileSize), loaded == appFile ? "1" : "2");
    }
  } else {
    ASSERT_TRUE(reload.creation.has_value());
    EXPECT_EQ(reload.creation->outcome.problem, c.saveFails);
  }
  // A program folder's file that the saves do not go to stays as it was.
  if (c.programFile != ProgramFile::None && saved != appFile) {
    const std::string name = appFile.substr(root.path().size());
    EXPECT_EQ(Tree(root.path()).at(name), atStart.at(name));
  }
}

class SettingsLocationRule : public ::testing::TestWithParam<LocationCase> {};

// Whatever the folders hold, the load and the save find their file by one
// rule, a save changes no other file, and from then on the load reads the
// file the save wrote. The installed folder's rows run as whoever runs the
// tests: only the marker, not the permissions, keeps root's settings out of
// it; the others where permission bits hold.
TEST_P(SettingsLocationRule, OneFileForLoadAndSave) {
  const LocationCase c = GetParam();
  if (c.folder == ProgramFolder::Installed) {
    ExpectOneFileForLoadAndSave(c);
  } else {
    RunWherePermissionsHold([&c] { ExpectOneFileForLoadAndSave(c); });
  }
}

constexpr bool kWritable = true;
constexpr bool kReadOnly = false;
constexpr bool kUserFile = true;
constexpr bool kNoUserFile = false;
constexpr ProgramFolder kPlain = ProgramFolder::Plain;
constexpr UserFolder kKnown = UserFolder::Known;
constexpr Where kProgram = Where::Program;
constexpr Where kUser = Where::User;
constexpr FileProblem kSaved = FileProblem::None;

INSTANTIATE_TEST_SUITE_P(
    Folders, SettingsLocationRule,
    ::testing::Values(
        LocationCase{"NoFileWritableFolder", kPlain, ProgramFile::None, kWritable, kKnown,
                     kNoUserFile, kProgram, kProgram, kSaved},
        LocationCase{"NoFileReadOnlyFolder", kPlain, ProgramFile::None, kReadOnly, kKnown,
                     kNoUserFile, kUser, kUser, kSaved},
        LocationCase{"UserFileWritableFolder", kPlain, ProgramFile::None, kWritable, kKnown,
                     kUserFile, kUser, kUser, kSaved},
        LocationCase{"UserFileReadOnlyFolder", kPlain, ProgramFile::None, kReadOnly, kKnown,
                     kUserFile, kUser, kUser, kSaved},
        LocationCase{"WritableFileWritableFolder", kPlain, ProgramFile::Writable, kWritable, kKnown,
                     kNoUserFile, kProgram, kProgram, kSaved},
        LocationCase{"WritableFileReadOnlyFolder", kPlain, ProgramFile::Writable, kReadOnly, kKnown,
                     kNoUserFile, kProgram, kProgram, kSaved},
        LocationCase{"ReadOnlyFileWritableFolder", kPlain, ProgramFile::ReadOnly, kWritable, kKnown,
                     kNoUserFile, kProgram, kUser, kSaved},
        LocationCase{"ReadOnlyFileReadOnlyFolder", kPlain, ProgramFile::ReadOnly, kReadOnly, kKnown,
                     kNoUserFile, kProgram, kUser, kSaved},
        LocationCase{"BothFilesWritableFolder", kPlain, ProgramFile::Writable, kWritable, kKnown,
                     kUserFile, kProgram, kProgram, kSaved},
        LocationCase{"BothFilesWritableFileReadOnlyFolder", kPlain, ProgramFile::Writable,
                     kReadOnly, kKnown, kUserFile, kProgram, kProgram, kSaved},
        LocationCase{"BothFilesReadOnlyFileAndFolder", kPlain, ProgramFile::ReadOnly, kReadOnly,
                     kKnown, kUserFile, kUser, kUser, kSaved},
        LocationCase{"InstalledNoFile", ProgramFolder::Installed, ProgramFile::None, kWritable,
                     kKnown, kNoUserFile, kUser, kUser, kSaved},
        LocationCase{"InstalledWithProgramFile", ProgramFolder::Installed, ProgramFile::Writable,
                     kWritable, kKnown, kNoUserFile, kUser, kUser, kSaved},
        LocationCase{"InstalledWithBothFiles", ProgramFolder::Installed, ProgramFile::Writable,
                     kWritable, kKnown, kUserFile, kUser, kUser, kSaved},
        LocationCase{"CopiedFromInstalledFolder", ProgramFolder::CopiedFromInstalled,
                     ProgramFile::None, kWritable, kKnown, kNoUserFile, kProgram, kProgram, kSaved},
        LocationCase{"UnknownProgramFolder", ProgramFolder::Unknown, ProgramFile::None, kWritable,
                     kKnown, kNoUserFile, kUser, kUser, kSaved},
        LocationCase{"NoUserFolderWritableFolder", kPlain, ProgramFile::None, kWritable,
                     UserFolder::Unknown, kNoUserFile, kProgram, kProgram, kSaved},
        LocationCase{"NoUserFolderReadOnlyFolder", kPlain, ProgramFile::None, kReadOnly,
                     UserFolder::Unknown, kNoUserFile, kProgram, kProgram,
                     FileProblem::NoPermission},
        LocationCase{"NoUserFolderReadOnlyFile", kPlain, ProgramFile::ReadOnly, kReadOnly,
                     UserFolder::Unknown, kNoUserFile, kProgram, kProgram,
                     FileProblem::ReadOnlyFile},
        LocationCase{"NoFolderKnown", ProgramFolder::Unknown, ProgramFile::None, kWritable,
                     UserFolder::Unknown, kNoUserFile, Where::Nowhere, Where::Nowhere,
                     FileProblem::NoPermission},
        LocationCase{"UserFolderUnderAFileWritableFolder", kPlain, ProgramFile::None, kWritable,
                     UserFolder::UnderAPlainFile, kNoUserFile, kProgram, kProgram, kSaved},
        LocationCase{"UserFolderUnderAFileReadOnlyFolder", kPlain, ProgramFile::None, kReadOnly,
                     UserFolder::UnderAPlainFile, kNoUserFile, kUser, kUser, FileProblem::Other},
        LocationCase{"UserFolderUnderAFileReadOnlyFile", kPlain, ProgramFile::ReadOnly, kReadOnly,
                     UserFolder::UnderAPlainFile, kNoUserFile, kProgram, kUser, FileProblem::Other},
        // A file a load cannot read gives way as one it may not write does.
        LocationCase{"OversizedFile", kPlain, ProgramFile::Oversized, kWritable, kKnown,
                     kNoUserFile, kProgram, kUser, kSaved, FileProblem::SizeLimit},
        LocationCase{"OversizedFileReadOnlyFolder", kPlain, ProgramFile::Oversized, kReadOnly,
                     kKnown, kNoUserFile, kProgram, kUser, kSaved, FileProblem::SizeLimit},
        LocationCase{"FolderAsFile", kPlain, ProgramFile::Folder, kWritable, kKnown, kNoUserFile,
                     kProgram, kUser, kSaved, FileProblem::NotRegularFile},
        LocationCase{"FifoAsFile", kPlain, ProgramFile::Fifo, kWritable, kKnown, kNoUserFile,
                     kProgram, kUser, kSaved, FileProblem::NotRegularFile},
        LocationCase{"FileWithoutReadPermission", kPlain, ProgramFile::NoReadPermission, kWritable,
                     kKnown, kNoUserFile, kProgram, kUser, kSaved, FileProblem::NoPermission},
        LocationCase{"OversizedFileAndUserFile", kPlain, ProgramFile::Oversized, kWritable, kKnown,
                     kUserFile, kUser, kUser, kSaved},
        LocationCase{"FifoAsFileAndUserFile", kPlain, ProgramFile::Fifo, kWritable, kKnown,
                     kUserFile, kUser, kUser, kSaved},
        // With no user's folder the file is the only one, and the save that
        // cannot read it leaves it alone.
        LocationCase{"NoUserFolderOversizedFile", kPlain, ProgramFile::Oversized, kWritable,
                     UserFolder::Unknown, kNoUserFile, kProgram, kProgram, FileProblem::SizeLimit,
                     FileProblem::SizeLimit},
        LocationCase{"NoUserFolderFifoAsFile", kPlain, ProgramFile::Fifo, kWritable,
                     UserFolder::Unknown, kNoUserFile, kProgram, kProgram,
                     FileProblem::NotRegularFile, FileProblem::NotRegularFile}),
    zopteran::testing::RowName());

}  // namespace
}  // namespace zopteran::settings
