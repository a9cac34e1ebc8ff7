#include "platform/private_socket.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace zopteran::platform {
namespace {

using Clock = std::chrono::steady_clock;

bool AddressOf(const std::string& path, sockaddr_un& address) {
  address = {};
  address.sun_family = AF_UNIX;
  // The name must fit with its closing zero.
  if (path.empty() || path.size() >= sizeof(address.sun_path)) {
    errno = ENAMETOOLONG;
    return false;
  }
  std::memcpy(address.sun_path, path.data(), path.size());
  return true;
}

int NewSocket() {
  return socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
}

bool PeerIsUser(int connection) {
  ucred peer{};
  socklen_t size = sizeof peer;
  return getsockopt(connection, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 &&
         size == sizeof peer && peer.uid == geteuid();
}

// Waits for `events` on `descriptor` until `deadline`; false once it has passed.
bool WaitFor(int descriptor, short events, Clock::time_point deadline) {
  while (true) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) return false;
    pollfd watched{descriptor, events, 0};
    const int ready = poll(&watched, 1, static_cast<int>(left));
    if (ready > 0) return true;
    if (ready < 0 && errno != EINTR) return false;
  }
}

}  // namespace

bool IsPrivateFolder(const std::string& folder) {
  // lstat: a link is no folder, however private the one it points to.
  struct stat status {};
  return lstat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode) &&
         status.st_uid == geteuid() && (status.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

int ListenPrivately(const std::string& path) {
  sockaddr_un address;
  if (!AddressOf(path, address)) return -1;
  const int listener = NewSocket();
  if (listener < 0) return -1;
  if (unlink(path.c_str()) != 0 && errno != ENOENT) {
    CloseSocket(listener);
    return -1;
  }
  // The folder lets no one else in, so the moment between the bind and the
  // chmod shows the socket to no one.
  if (bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
      chmod(path.c_str(), S_IRUSR | S_IWUSR) != 0 || listen(listener, 8) != 0) {
    const int error = errno;
    CloseSocket(listener);
    errno = error;
    return -1;
  }
  return listener;
}

void StopListening(int listener, const std::string& path) {
  if (listener < 0) return;
  CloseSocket(listener);
  unlink(path.c_str());
}

int AcceptFromUser(int listener, bool* outOfDescriptors) {
  if (outOfDescriptors) *outOfDescriptors = false;
  while (true) {
    const int connection = accept4(listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (connection < 0) {
      if (errno == EINTR || errno == ECONNABORTED) continue;
      if (outOfDescriptors) *outOfDescriptors = errno == EMFILE || errno == ENFILE;
      return -1;
    }
    if (PeerIsUser(connection)) return connection;
    CloseSocket(connection);
  }
}

ReadOutcome ReadAvailable(int connection, std::string& into) {
  char buffer[256];
  while (true) {
    const ssize_t got = recv(connection, buffer, sizeof buffer, 0);
    if (got > 0) {
      into.append(buffer, static_cast<size_t>(got));
      return ReadOutcome::Data;
    }
    if (got < 0 && errno == EINTR) continue;
    if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return ReadOutcome::Nothing;
    return ReadOutcome::Ended;
  }
}

bool WriteWithoutWaiting(int connection, std::string_view bytes) {
  while (true) {
    const ssize_t sent = send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent < 0 && errno == EINTR) continue;
    return sent == static_cast<ssize_t>(bytes.size());
  }
}

void CloseSocket(int descriptor) {
  if (descriptor >= 0) close(descriptor);
}

AskOutcome AskOverPrivateSocket(const std::string& path, std::string_view request,
                                std::string_view answer, std::chrono::milliseconds within) {
  const Clock::time_point deadline = Clock::now() + within;
  // Only a socket of the user's own is asked: a file of anyone else's at
  // its name is no copy of this user's program.
  struct stat status {};
  sockaddr_un address;
  if (lstat(path.c_str(), &status) != 0 || !S_ISSOCK(status.st_mode) ||
      status.st_uid != geteuid() || !AddressOf(path, address)) {
    return AskOutcome::NoOne;
  }
  const int connection = NewSocket();
  if (connection < 0) return AskOutcome::NoOne;
  struct Closer {
    int descriptor;
    ~Closer() { CloseSocket(descriptor); }
  } closer{connection};
  // A local connect is made or refused at once (EAGAIN: its queue is full).
  if (connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
      !PeerIsUser(connection)) {
    return AskOutcome::NoOne;
  }
  while (!request.empty()) {
    const ssize_t sent = send(connection, request.data(), request.size(), MSG_NOSIGNAL);
    if (sent > 0) {
      request.remove_prefix(static_cast<size_t>(sent));
    } else if (sent < 0 && errno == EINTR) {
      continue;
    } else if (sent < 0 && errno == EAGAIN) {
      if (!WaitFor(connection, POLLOUT, deadline)) return AskOutcome::NoAnswer;
    } else {
      return AskOutcome::NoAnswer;
    }
  }
  std::string received;
  while (received.find('\n') == std::string::npos) {
    switch (ReadAvailable(connection, received)) {
      case ReadOutcome::Data:
        break;
      case ReadOutcome::Nothing:
        if (!WaitFor(connection, POLLIN, deadline)) return AskOutcome::NoAnswer;
        break;
      case ReadOutcome::Ended:
        return AskOutcome::NoAnswer;
    }
    if (received.size() > answer.size()) break;
  }
  return received == answer ? AskOutcome::Answered : AskOutcome::NoAnswer;
}

}  // namespace zopteran::platform
