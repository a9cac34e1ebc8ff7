#include "app/one_copy.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <cstring>
#include <memory>
#include <string>

#include "platform/private_socket.h"
#include "row_name.h"

namespace zopteran::app {
namespace {

using Claim = OneCopy::Claim;
using namespace std::chrono_literals;

constexpr QFile::Permissions kOwnerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;

// A runtime folder (the user's alone, as a session's is) and a program
// folder of their own for each test.
class OneCopyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(temp_.isValid());
    ASSERT_TRUE(QDir(temp_.path()).mkpath("runtime"));
    ASSERT_TRUE(QFile::setPermissions(runtime(), kOwnerOnly));
    ASSERT_TRUE(QDir(temp_.path()).mkpath("program"));
    ASSERT_TRUE(QDir(temp_.path()).mkpath("other"));
  }

  QString runtime() const { return temp_.filePath("runtime"); }
  QString settingsFile() const { return temp_.filePath("program/ZOPTERAN.INI"); }
  QString otherSettingsFile() const { return temp_.filePath("other/ZOPTERAN.INI"); }
  QString path(const QString& name) const { return temp_.filePath(name); }

  // The claim of a second copy, made on a thread of its own while this one
  // serves the first copy's socket, as two processes would run.
  Claim claimElsewhere(const QString& settings, std::chrono::milliseconds within = 10s) {
    Claim claim = Claim::Unguarded;
    const QString folder = runtime();
    std::unique_ptr<QThread> thread(QThread::create([&claim, folder, settings, within] {
      OneCopy second(folder, settings);
      claim = second.claim(within);
    }));
    thread->start();
    EXPECT_TRUE(QTest::qWaitFor([&thread] { return thread->isFinished(); }, 20000));
    thread->wait();
    return claim;
  }

 private:
  QTemporaryDir temp_;
};

TEST_F(OneCopyTest, FirstCopyRunsWithItsLockAndSocketInTheRuntimeFolder) {
  OneCopy first(runtime(), settingsFile());
  EXPECT_EQ(first.claim(), Claim::Running);

  const QString name = CopyName(settingsFile());
  EXPECT_EQ(first.lockPath(), QDir(runtime()).filePath(name + ".lock"));
  EXPECT_EQ(first.socketPath(), QDir(runtime()).filePath(name + ".socket"));
  EXPECT_TRUE(QFile::exists(first.lockPath()));
  EXPECT_TRUE(QFile::exists(first.socketPath()));
  // Nothing beside the settings file, which the claim never touches.
  EXPECT_TRUE(
      QDir(path("program")).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System));
}

TEST_F(OneCopyTest, SecondCopyOfTheSameFileBringsTheFirstToTheFront) {
  OneCopy first(runtime(), settingsFile());
  ASSERT_EQ(first.claim(), Claim::Running);
  QSignalSpy front(&first, &OneCopy::frontRequested);

  EXPECT_EQ(claimElsewhere(settingsFile()), Claim::HandedOver);
  EXPECT_EQ(front.count(), 1);
  // Asked again, it answers again.
  EXPECT_EQ(claimElsewhere(settingsFile()), Claim::HandedOver);
  EXPECT_EQ(front.count(), 2);
}

TEST_F(OneCopyTest, CopiesOfDifferentFilesRunSideBySide) {
  OneCopy first(runtime(), settingsFile());
  ASSERT_EQ(first.claim(), Claim::Running);
  QSignalSpy front(&first, &OneCopy::frontRequested);
  OneCopy other(runtime(), otherSettingsFile());

  EXPECT_EQ(other.claim(), Claim::Running);
  EXPECT_NE(other.lockPath(), first.lockPath());
  EXPECT_EQ(front.count(), 0);
}

TEST_F(OneCopyTest, EndedCopyLetsTheNextRun) {
  auto first = std::make_unique<OneCopy>(runtime(), settingsFile());
  ASSERT_EQ(first->claim(), Claim::Running);
  first.reset();

  OneCopy next(runtime(), settingsFile());
  EXPECT_EQ(next.claim(), Claim::Running);
}

TEST_F(OneCopyTest, HolderThatDoesNotAnswerKeepsTheSecondCopyFromRunning) {
  // A live process holds the lock but has no socket (this one, through a
  // lock of its own): the second copy gives up after its wait.
  OneCopy probe(runtime(), settingsFile());
  QLockFile holder(probe.lockPath());
  ASSERT_TRUE(holder.tryLock(0ms));

  EXPECT_EQ(OneCopy(runtime(), settingsFile()).claim(200ms), Claim::NoAnswer);
}

TEST_F(OneCopyTest, SocketIsTheUsersAlone) {
  OneCopy first(runtime(), settingsFile());
  ASSERT_EQ(first.claim(), Claim::Running);

  struct stat status {};
  ASSERT_EQ(lstat(QFile::encodeName(first.socketPath()).constData(), &status), 0);
  EXPECT_TRUE(S_ISSOCK(status.st_mode));
  EXPECT_EQ(status.st_uid, geteuid());
  EXPECT_EQ(status.st_mode & 0777, 0600u);
}

TEST_F(OneCopyTest, OnlyTheRequestIsAnswered) {
  OneCopy first(runtime(), settingsFile());
  ASSERT_EQ(first.claim(), Claim::Running);
  QSignalSpy front(&first, &OneCopy::frontRequested);
  const std::string socket = QFile::encodeName(first.socketPath()).toStdString();
  platform::AskOutcome outcome = platform::AskOutcome::NoOne;
  std::unique_ptr<QThread> thread(QThread::create([&outcome, socket] {
    outcome = platform::AskOverPrivateSocket(socket, "hello\n", "raised\n", 2s);
  }));
  thread->start();
  EXPECT_TRUE(QTest::qWaitFor([&thread] { return thread->isFinished(); }, 10000));
  thread->wait();

  EXPECT_EQ(outcome, platform::AskOutcome::NoAnswer);
  EXPECT_EQ(front.count(), 0);
  // And it still answers the request after that.
  EXPECT_EQ(claimElsewhere(settingsFile()), Claim::HandedOver);
}

// Connects the plain socket `peer` to the one at `path`.
bool ConnectTo(int peer, const QString& path) {
  const QByteArray name = QFile::encodeName(path);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (static_cast<std::size_t>(name.size()) >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
  return connect(peer, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
}

// A plain socket connected to the one at `path`, or -1.
int ConnectedPeer(const QString& path) {
  const int peer = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (peer >= 0 && !ConnectTo(peer, path)) {
    close(peer);
    return -1;
  }
  return peer;
}

// A peer that connects and then says nothing more than `sent`: the running
// copy hangs up on it within seconds, so that such peers cannot pile up
// open connections for the whole run.
struct SilentPeer {
  const char* name;
  const char* sent;
};

class OneCopySilentPeerTest : public OneCopyTest,
                              public ::testing::WithParamInterface<SilentPeer> {};

TEST_P(OneCopySilentPeerTest, IsHungUpOn) {
  OneCopy first(runtime(), settingsFile());
  ASSERT_EQ(first.claim(), Claim::Running);
  QSignalSpy front(&first, &OneCopy::frontRequested);
  const int peer = ConnectedPeer(first.socketPath());
  ASSERT_GE(peer, 0);
  const std::string sent = GetParam().sent;
  if (!sent.empty()) {
    ASSERT_EQ(send(peer, sent.data(), sent.size(), MSG_NOSIGNAL),
              static_cast<ssize_t>(sent.size()));
  }

  // The end of the connection, as the peer sees it: a read of nothing.
  const auto hungUp = [peer] {
    pollfd watched{peer, POLLIN, 0};
    if (poll(&watched, 1, 0) <= 0) return false;
    char byte = 0;
    return recv(peer, &byte, 1, MSG_DONTWAIT) == 0;
  };
  EXPECT_TRUE(QTest::qWaitFor(hungUp, 10000));
  close(peer);
  EXPECT_EQ(front.count(), 0);
  // And it still answers a real request.
  EXPECT_EQ(claimElsewhere(settingsFile()), Claim::HandedOver);
}

INSTANTIATE_TEST_SUITE_P(Peers, OneCopySilentPeerTest,
                         ::testing::Values(SilentPeer{"nothing", ""},
                                           SilentPeer{"half_a_request", "rai"}),
                         testing::RowName());

// Seconds of processor time this process has used.
double ProcessorSeconds() {
  rusage used{};
  getrusage(RUSAGE_SELF, &used);
  return static_cast<double>(used.ru_utime.tv_sec + used.ru_stime.tv_sec) +
         static_cast<double>(used.ru_utime.tv_usec + used.ru_stime.tv_usec) / 1e6;
}

// With no descriptor left to take a connection, the connection waits in the
// listener's queue: the running copy looks at it again a while later, not
// over and over at once, and serves it when a descriptor is free again.
TEST_F(OneCopyTest, ConnectionWithNoDescriptorLeftWaitsWithoutSpinning) {
  OneCopy first(runtime(), settingsFile());
  ASSERT_EQ(first.claim(), Claim::Running);
  QSignalSpy front(&first, &OneCopy::frontRequested);
  const int peer = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  ASSERT_GE(peer, 0);

  // The lowest free descriptor made the limit: no new one can be made.
  rlimit limit{};
  ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &limit), 0);
  const int lowestFree = dup(0);
  ASSERT_GE(lowestFree, 0);
  close(lowestFree);
  rlimit lowered = limit;
  lowered.rlim_cur = static_cast<rlim_t>(lowestFree);
  ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &lowered), 0);
  // A connection needs no new descriptor on this side; its acceptance does.
  ASSERT_TRUE(ConnectTo(peer, first.socketPath()));
  ASSERT_EQ(send(peer, "raise\n", 6, MSG_NOSIGNAL), 6);
  const double before = ProcessorSeconds();
  QTest::qWait(1000);
  const double spent = ProcessorSeconds() - before;
  ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &limit), 0);

  EXPECT_LT(spent, 0.1) << "seconds of processor time while the connection waited";
  const auto answered = [peer] {
    pollfd watched{peer, POLLIN, 0};
    return poll(&watched, 1, 0) > 0;
  };
  EXPECT_TRUE(QTest::qWaitFor(answered, 10000));
  char answer[16] = {};
  EXPECT_EQ(recv(peer, answer, sizeof answer, MSG_DONTWAIT), 7);
  EXPECT_STREQ(answer, "raised\n");
  EXPECT_EQ(front.count(), 1);
  close(peer);
}

TEST_F(OneCopyTest, SocketOfAnotherUserIsNotAsked) {
  // Only root can give a file away; another user cannot reach a private
  // runtime folder at all.
  OneCopy first(runtime(), settingsFile());
  ASSERT_EQ(first.claim(), Claim::Running);
  QSignalSpy front(&first, &OneCopy::frontRequested);
  const QByteArray socket = QFile::encodeName(first.socketPath());
  if (lchown(socket.constData(), 65534, 65534) != 0)
    GTEST_SKIP() << "needs root to give a file away";

  EXPECT_EQ(claimElsewhere(settingsFile(), 300ms), Claim::NoAnswer);
  EXPECT_EQ(front.count(), 0);
}

// A runtime folder someone else may enter: someone else could have put the
// lock or the socket there, so none is used.
struct OpenFolder {
  const char* name;
  QFile::Permissions permissions;
};

class OneCopyOpenFolderTest : public OneCopyTest,
                              public ::testing::WithParamInterface<OpenFolder> {};

TEST_P(OneCopyOpenFolderTest, LeavesTheCopyUnguarded) {
  ASSERT_TRUE(QFile::setPermissions(runtime(), GetParam().permissions));
  OneCopy copy(runtime(), settingsFile());

  EXPECT_EQ(copy.claim(), Claim::Unguarded);
  EXPECT_FALSE(QFile::exists(copy.lockPath()));
  EXPECT_FALSE(QFile::exists(copy.socketPath()));
}

INSTANTIATE_TEST_SUITE_P(
    Folders, OneCopyOpenFolderTest,
    ::testing::Values(OpenFolder{"group_may_enter", kOwnerOnly | QFile::ExeGroup},
                      OpenFolder{"others_may_read", kOwnerOnly | QFile::ReadOther},
                      OpenFolder{"everyone_may_write", kOwnerOnly | QFile::ReadGroup |
                                                           QFile::WriteGroup | QFile::ExeGroup |
                                                           QFile::ReadOther | QFile::WriteOther |
                                                           QFile::ExeOther}),
    testing::RowName());

TEST_F(OneCopyTest, RuntimeFolderThatIsAFileLeavesTheCopyUnguarded) {
  QFile file(path("a file"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  EXPECT_EQ(OneCopy(path("a file"), settingsFile()).claim(), Claim::Unguarded);
}

// A link to a private folder is no private folder: whoever may change the
// link may point it elsewhere between the look and the use.
TEST_F(OneCopyTest, RuntimeFolderThatIsALinkLeavesTheCopyUnguarded) {
  ASSERT_TRUE(QFile::link(runtime(), path("link")));
  OneCopy copy(path("link"), settingsFile());

  EXPECT_EQ(copy.claim(), Claim::Unguarded);
  EXPECT_TRUE(QDir(runtime()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System));
}

TEST_F(OneCopyTest, NoRuntimeFolderLeavesTheCopyUnguarded) {
  OneCopy copy(QString(), settingsFile());
  EXPECT_EQ(copy.claim(), Claim::Unguarded);
  EXPECT_TRUE(copy.lockPath().isEmpty());
}

// The holder in a process of its own, as the real program holds it.
class HolderProcess {
 public:
  HolderProcess(const QString& runtime, const QString& settings) {
    process_.start(QStringLiteral(ONE_COPY_HOLDER), {runtime, settings});
  }
  ~HolderProcess() {
    process_.kill();
    process_.waitForFinished(10000);
  }
  // The next line the holder prints, waiting up to 10 s for it.
  QByteArray nextLine() {
    while (!process_.canReadLine()) {
      if (!process_.waitForReadyRead(10000)) return {};
    }
    return process_.readLine().trimmed();
  }
  bool killAndWait() {
    process_.kill();
    return process_.waitForFinished(10000);
  }

 private:
  QProcess process_;
};

TEST_F(OneCopyTest, CopyInAnotherProcessIsAskedToTheFront) {
  HolderProcess holder(runtime(), settingsFile());
  ASSERT_EQ(holder.nextLine(), "running");

  EXPECT_EQ(OneCopy(runtime(), settingsFile()).claim(), Claim::HandedOver);
  EXPECT_EQ(holder.nextLine(), "front");
}

TEST_F(OneCopyTest, LockOfAKilledCopyIsTakenOverAtOnce) {
  HolderProcess holder(runtime(), settingsFile());
  ASSERT_EQ(holder.nextLine(), "running");
  ASSERT_TRUE(holder.killAndWait());
  OneCopy next(runtime(), settingsFile());
  ASSERT_TRUE(QFile::exists(next.lockPath())) << "the killed copy left no lock to take over";
  ASSERT_TRUE(QFile::exists(next.socketPath()));

  // A lock taken for a live one would leave the copy waiting for an answer
  // that never comes; the claim's wait is kept short so that shows.
  EXPECT_EQ(next.claim(1s), Claim::Running);
  // And it listens where the killed copy did.
  EXPECT_EQ(claimElsewhere(settingsFile()), Claim::HandedOver);
}

// Spellings of one settings file: each names the same lock as the plain path.
struct Spelling {
  const char* name;
  const char* path;  // below the test's folder
};

class OneCopySpellingTest : public OneCopyTest, public ::testing::WithParamInterface<Spelling> {};

TEST_P(OneCopySpellingTest, NamesTheSameLock) {
  ASSERT_TRUE(QFile::link(path("program"), path("link")));
  EXPECT_EQ(CopyName(path(QString::fromUtf8(GetParam().path))), CopyName(settingsFile()));
}

INSTANTIATE_TEST_SUITE_P(Spellings, OneCopySpellingTest,
                         ::testing::Values(Spelling{"plain", "program/ZOPTERAN.INI"},
                                           Spelling{"dot_dot", "other/../program/ZOPTERAN.INI"},
                                           Spelling{"dot", "program/./ZOPTERAN.INI"},
                                           Spelling{"doubled_separator", "program//ZOPTERAN.INI"},
                                           Spelling{"linked_folder", "link/ZOPTERAN.INI"}),
                         testing::RowName());

TEST_F(OneCopyTest, ExistingAndMissingFilesNameTheirLockAlike) {
  // The first start creates the file; the copy after it must find the same lock.
  const QString before = CopyName(settingsFile());
  QFile file(settingsFile());
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  EXPECT_EQ(CopyName(settingsFile()), before);
  EXPECT_NE(CopyName(otherSettingsFile()), before);
  EXPECT_NE(CopyName(path("program/zopteran.ini")), before);
}

}  // namespace
}  // namespace zopteran::app
