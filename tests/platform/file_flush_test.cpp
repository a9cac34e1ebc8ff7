// The flushes a replacement of the settings file makes, as the system sees
// them: fsync() and rename() of this binary are the flush probe's.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <set>
#include <string>

#include "flush_probe.h"
#include "platform/file_io.h"
#include "row_name.h"
#include "test_files.h"

namespace zopteran::platform {
namespace {

using zopteran::testing::FlushProbe;
using zopteran::testing::ReadBytes;
using zopteran::testing::RunWherePermissionsHold;
using zopteran::testing::SystemCall;
using zopteran::testing::TempDir;
using zopteran::testing::WriteBytes;

const std::string kShort = "[RYOUKIN]\r\nTop=1\r\n";
const std::string kLong = "[RYOUKIN]\r\nTop=1\r\n" + std::string(20000, 'x') + "\r\n";

std::set<std::string> Names(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

// A new file, then a replacement of it, shorter and then longer.
TEST(FileFlush, ANewFileIsFlushedBeforeItsRenameAndTheFolderAfter) {
  TempDir dir;
  const std::string path = dir.file("ZOPTERAN.INI");
  for (const std::string* bytes : {&kLong, &kShort, &kLong}) {
    SCOPED_TRACE(std::filesystem::exists(path) ? "replacement" : "new file");
    FlushProbe probe;
    ASSERT_EQ(ReplaceFile(path, *bytes).problem, FileProblem::None);
    EXPECT_TRUE(zopteran::testing::ReplacedDurably(probe.calls(), path, *bytes));
    EXPECT_EQ(ReadBytes(path), *bytes);
  }
}

// In a folder that takes no new file, the child that rewrites the file
// flushes it once it holds the new bytes.
TEST(FileFlush, AnInPlaceRewriteIsFlushedByItsChild) {
  RunWherePermissionsHold([] {
    TempDir dir;
    const std::string path = dir.file("ZOPTERAN.INI");
    WriteBytes(path, kShort);
    ASSERT_EQ(::chmod(dir.path().c_str(), 0555), 0);
    for (const std::string* bytes : {&kLong, &kShort}) {
      FlushProbe probe;
      ASSERT_EQ(ReplaceFile(path, *bytes).problem, FileProblem::None);
      EXPECT_TRUE(zopteran::testing::RewrittenInPlaceDurably(probe.calls(), path, *bytes));
      EXPECT_EQ(ReadBytes(path), *bytes);
    }
  });
}

struct LateErrorCase {
  const char* name;
  bool inPlace;  // the folder takes no new file
};
using zopteran::testing::PrintTo;

class LateWriteError : public ::testing::TestWithParam<LateErrorCase> {};

// A write-back error that only the flush reports: the save says so, and the
// file keeps its old bytes, flushed again where they were put back.
TEST_P(LateWriteError, IsReportedAndLeavesTheOldFile) {
  const LateErrorCase c = GetParam();
  RunWherePermissionsHold([&c] {
    TempDir dir;
    const std::string path = dir.file("ZOPTERAN.INI");
    WriteBytes(path, kShort);
    if (c.inPlace) {
      ASSERT_EQ(::chmod(dir.path().c_str(), 0555), 0);
    }
    FlushProbe probe;
    probe.failFileFlushes(1, EIO);
    const FileOutcome outcome = ReplaceFile(path, kLong);
    EXPECT_EQ(outcome.problem, FileProblem::Other);
    EXPECT_EQ(outcome.error, EIO);
    EXPECT_EQ(ReadBytes(path), kShort);
    EXPECT_EQ(Names(dir.path()), std::set<std::string>{"ZOPTERAN.INI"});
    if (c.inPlace) {
      EXPECT_TRUE(zopteran::testing::RewrittenInPlaceDurably(probe.calls(), path, kShort));
    } else {
      for (const SystemCall& call : probe.calls()) {
        EXPECT_NE(call.kind, SystemCall::Rename) << call.path << " -> " << call.to;
      }
    }
  });
}

INSTANTIATE_TEST_SUITE_P(Saves, LateWriteError,
                         ::testing::Values(LateErrorCase{"NewFile", false},
                                           LateErrorCase{"InPlace", true}),
                         zopteran::testing::RowName());

}  // namespace
}  // namespace zopteran::platform
