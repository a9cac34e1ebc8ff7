#include "app/one_copy.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>
#include <filesystem>
#include <system_error>

namespace zopteran::app {
namespace {

// The whole conversation: one request, one answer, each a line.
constexpr char kRequest[] = "raise\n";
constexpr char kAnswer[] = "raised\n";

// How long a later copy waits between two looks while the copy that holds
// the lock has not begun to listen yet (it takes the lock first).
constexpr unsigned long kLookAgainMs = 20;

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

int Remaining(const QDeadlineTimer& deadline) {
  return static_cast<int>(deadline.remainingTime());
}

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
          ? "同じ設定ファイルを使うゾプテランがすでに動いていますが、応答がありません"
          : "ゾプテラン already runs with the same settings file and does not answer";
  return QStringLiteral("zopteran: ") + QString::fromUtf8(text) + QStringLiteral(": ") +
         settingsFile;
}

OneCopy::OneCopy(const QString& runtimeFolder, const QString& settingsFile) {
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

OneCopy::~OneCopy() = default;

OneCopy::Claim OneCopy::claim(std::chrono::milliseconds answerWithin) {
  if (!lock_) return Claim::Unguarded;
  const QDeadlineTimer deadline(answerWithin);
  while (true) {
    if (lock_->tryLock(std::chrono::milliseconds::zero())) {
      listen();
      return Claim::Running;
    }
    // A lock that cannot be made at all (a runtime folder not ours, full)
    // guards nothing; the program still runs.
    if (lock_->error() != QLockFile::LockFailedError) return Claim::Unguarded;
    if (askRunningCopy(std::chrono::milliseconds(Remaining(deadline)))) return Claim::HandedOver;
    if (deadline.hasExpired()) return Claim::NoAnswer;
    // The holder may have taken the lock and not yet listen, or be ending
    // and about to let the lock go: both are looked at again.
    QThread::msleep(kLookAgainMs);
  }
}

void OneCopy::listen() {
  // A socket file left by a copy that was killed; the lock makes it ours.
  QLocalServer::removeServer(socketPath_);
  server_ = new QLocalServer(this);
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  connect(server_, &QLocalServer::newConnection, this, &OneCopy::answer);
  // Without the socket a later copy finds no one to ask and gives up after
  // its wait; this copy runs on regardless.
  server_->listen(socketPath_);
}

void OneCopy::answer() {
  while (QLocalSocket* socket = server_->nextPendingConnection()) {
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    auto serve = [this, socket] {
      if (!socket->canReadLine()) return;
      if (socket->readLine() == kRequest) {
        emit frontRequested();
        socket->write(kAnswer);
      }
      socket->disconnectFromServer();
    };
    connect(socket, &QLocalSocket::readyRead, this, serve);
    serve();
  }
}

bool OneCopy::askRunningCopy(std::chrono::milliseconds within) {
  const QDeadlineTimer deadline(within);
  QLocalSocket socket;
  socket.connectToServer(socketPath_);
  if (!socket.waitForConnected(Remaining(deadline))) return false;
  socket.write(kRequest);
  if (!socket.waitForBytesWritten(Remaining(deadline))) return false;
  while (!socket.canReadLine()) {
    if (!socket.waitForReadyRead(Remaining(deadline))) return false;
  }
  return socket.readLine() == kAnswer;
}

}  // namespace zopteran::app
