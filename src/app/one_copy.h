#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>
#include <chrono>
#include <memory>

#include "app/command_line.h"

class QSocketNotifier;

namespace zopteran::app {

// One running copy per settings file: two copies writing the same file
// would each save over the other's changes at exit. The first copy to claim
// a settings file holds a lock named after it and listens on a local socket
// beside the lock; a later copy finds the lock held by a live process and
// asks that copy to come to the front instead of starting. Both live in the
// user's runtime folder, never beside the program, whose folder an installed
// program may not write; a runtime folder others may enter guards nothing.
// The socket is the system's own (platform/private_socket.h), so the start
// loads nothing of a network library.
class OneCopy : public QObject {
  Q_OBJECT

 public:
  enum class Claim {
    Running,     // this copy holds the settings file and may start
    HandedOver,  // the running copy has been asked to the front and said so
    NoAnswer,    // a live copy holds the lock but did not answer in time
    Unguarded,   // no private runtime folder to put a lock in: this copy starts unguarded
  };

  // `runtimeFolder` empty: no guard is possible (Claim::Unguarded).
  OneCopy(const QString& runtimeFolder, const QString& settingsFile);
  ~OneCopy() override;

  // Takes the lock, or asks the copy that holds it to the front and waits
  // up to `answerWithin` for its answer. A lock left by a copy that was
  // killed is taken over at once.
  Claim claim(std::chrono::milliseconds answerWithin = std::chrono::seconds(10));

  const QString& lockPath() const { return lockPath_; }
  const QString& socketPath() const { return socketPath_; }

 signals:
  // A later copy with the same settings file was started.
  void frontRequested();

 private:
  void listen();
  void answer();

  QString runtimeFolder_;
  QString lockPath_;
  QString socketPath_;
  std::unique_ptr<QLockFile> lock_;
  int listener_ = -1;
  QSocketNotifier* listening_ = nullptr;
};

// The user's runtime folder ($XDG_RUNTIME_DIR, or what Qt puts in its place),
// empty when there is none.
QString RuntimeFolder();

// The name a settings file's lock and socket carry: the same for every
// spelling of the file's path (links, "..", a relative path), different for
// different files, and short enough for a socket path.
QString CopyName(const QString& settingsFile);

// The line for standard error when the copy that holds `settingsFile` did
// not answer: this copy does not start, and says why.
QString NoAnswerLine(const QString& settingsFile, TerminalLanguage language);

}  // namespace zopteran::app
