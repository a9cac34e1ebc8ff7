#include "app/one_copy.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/private_socket.h"

namespace zopteran::app {
namespace {

// The whole conversation: one request, one answer, each a line.
constexpr char kRequest[] = "raise\n";
constexpr char kAnswer[] = "raised\n";

// How long a later copy waits between two looks while the copy that holds
// the lock has not begun to listen yet (it takes the lock first).
constexpr unsigned long kLookAgainMs = 20;

// How long a connection may take to send its request. A later copy sends it
// as soon as it connects; a peer that stays silent longer is hung up on, so
// that such peers cannot hold descriptors for the whole run. A later copy
// that is hung up on asks again within its own wait.
constexpr int kRequestWithinMs = 3000;

// How long the listener rests when no descriptor is left for a connection.
constexpr int kLookAgainWhenFullMs = 200;

// The longest existing part of the path resolved (links, "..", "."), the
// rest only tidied: a settings file that does not exist yet has its name too.
QString CanonicalPath(const QString& path) {
  std::error_code error;
  const std::filesystem::path native(QFile::encodeName(QDir::cleanPath(path)).toStdString());
  std::filesystem::path canonical =
      std::filesystem::weakly_canonical(std::filesystem::absolute(native, error), error);
  if (error) canonical = std::filesystem::absolute(native, error).lexically_normal();
  return QFile::decodeName(QByteArray::fromStdString(canonical.string()));
}

std::string NativePath(const QString& path) {
  return QFile::encodeName(path).toStdString();
}

// One later copy's connection, served as its bytes come: a request line is
// answered and the connection closed; anything else is closed unanswered.
class Conversation : public QObject {
 public:
  Conversation(int connection, OneCopy* copy) : QObject(copy), connection_(connection) {
    QTimer::singleShot(kRequestWithinMs, this, [this] { deleteLater(); });
    auto* readable = new QSocketNotifier(connection, QSocketNotifier::Read, this);
    connect(readable, &QSocketNotifier::activated, this, [this, copy, readable] {
      const platform::ReadOutcome read = platform::ReadAvailable(connection_, received_);
      if (read == platform::ReadOutcome::Nothing) return;
      const std::string_view request(kRequest);
      if (received_ == request) {
        emit copy->frontRequested();
        platform::WriteWithoutWaiting(connection_, kAnswer);
      } else if (read == platform::ReadOutcome::Data && received_.size() < request.size() &&
                 request.substr(0, received_.size()) == received_) {
        return;  // the rest of the request is on its way
      }
      readable->setEnabled(false);
      deleteLater();
    });
  }
  ~Conversation() override { platform::CloseSocket(connection_); }

 private:
  int connection_;
  std::string received_;
};

}  // namespace

QString RuntimeFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
}

QString CopyName(const QString& settingsFile) {
  const QByteArray hash =
      QCryptographicHash::hash(CanonicalPath(settingsFile).toUtf8(), QCryptographicHash::Sha256);
  // 128 bits tell files apart; the whole hash would crowd a socket path,
  // whose length the system limits to about a hundred bytes.
  return QStringLiteral("zopteran-") + QString::fromLatin1(hash.toHex().left(32));
}

QString NoAnswerLine(const QString& settingsFile, TerminalLanguage language) {
  const char* text =
      language == TerminalLanguage::Japanese
          ? "同じ設定ファイルを使うゾプテランがすでに起動していますが、応答がありません"
          : "ゾプテラン already runs with the same settings file and does not answer";
  return QStringLiteral("zopteran: ") + QString::fromUtf8(text) + QStringLiteral(": ") +
         settingsFile;
}

OneCopy::OneCopy(const QString& runtimeFolder, const QString& settingsFile)
    : runtimeFolder_(runtimeFolder) {
  if (runtimeFolder.isEmpty()) return;
  const QString base = QDir(runtimeFolder).filePath(CopyName(settingsFile));
  lockPath_ = base + QStringLiteral(".lock");
  socketPath_ = base + QStringLiteral(".socket");
  lock_ = std::make_unique<QLockFile>(lockPath_);
  // The lock is held for the whole run, hours maybe: its age tells nothing.
  // Only an owner that is gone (its process id no longer running this
  // program) makes it stale, and then it is taken over at once.
  lock_->setStaleLockTime(std::chrono::milliseconds::zero());
}

// The socket goes before the lock: a copy that takes the lock next finds
// no listener of this one's.
OneCopy::~OneCopy() {
  delete listening_;
  platform::StopListening(listener_, NativePath(socketPath_));
}

OneCopy::Claim OneCopy::claim(std::chrono::milliseconds answerWithin) {
  // A folder others may enter could hold anyone's lock or socket.
  if (!lock_ || !platform::IsPrivateFolder(NativePath(runtimeFolder_))) return Claim::Unguarded;
  const QDeadlineTimer deadline(answerWithin);
  while (true) {
    if (lock_->tryLock(std::chrono::milliseconds::zero())) {
      listen();
      return Claim::Running;
    }
    // A lock that cannot be made at all (a runtime folder not ours, full)
    // guards nothing; the program still runs.
    if (lock_->error() != QLockFile::LockFailedError) return Claim::Unguarded;
    if (platform::AskOverPrivateSocket(NativePath(socketPath_), kRequest, kAnswer,
                                       std::chrono::milliseconds(deadline.remainingTime())) ==
        platform::AskOutcome::Answered) {
      return Claim::HandedOver;
    }
    if (deadline.hasExpired()) return Claim::NoAnswer;
    // The holder may have taken the lock and not yet listen, or be ending
    // and about to let the lock go: both are looked at again.
    QThread::msleep(kLookAgainMs);
  }
}

void OneCopy::listen() {
  // A socket file left by a copy that was killed goes first; the lock makes
  // the name ours. Without the socket a later copy finds no one to ask and
  // gives up after its wait; this copy runs on regardless.
  listener_ = platform::ListenPrivately(NativePath(socketPath_));
  if (listener_ < 0) return;
  listening_ = new QSocketNotifier(listener_, QSocketNotifier::Read, this);
  connect(listening_, &QSocketNotifier::activated, this, &OneCopy::answer);
}

void OneCopy::answer() {
  bool outOfDescriptors = false;
  for (int connection;
       (connection = platform::AcceptFromUser(listener_, &outOfDescriptors)) >= 0;) {
    new Conversation(connection, this);
  }
  // A connection no descriptor is left for keeps the listener readable: it
  // is looked at again a while later, not over and over at once.
  if (outOfDescriptors) {
    listening_->setEnabled(false);
    QTimer::singleShot(kLookAgainWhenFullMs, listening_,
                       [listening = listening_] { listening->setEnabled(true); });
  }
}

}  // namespace zopteran::app
