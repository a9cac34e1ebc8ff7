#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace zopteran::platform {

// Local stream sockets that only the user's own processes reach: a socket
// file in a folder the user owns and no one else may enter, readable and
// writable by the user alone, and a peer checked to run as the user. Every
// descriptor is non-blocking and closed on exec.

// Whether `folder` is a folder of the user's own that no one else may read,
// write or enter (no access for group and others), not a link to one.
bool IsPrivateFolder(const std::string& folder);

// Listens on `path`, in a private folder; a file left at the path is
// removed first (the caller holds what makes the name its own). The
// listening descriptor, or -1 with errno set.
int ListenPrivately(const std::string& path);

// Ends a listener: the descriptor closed and its socket file removed.
void StopListening(int listener, const std::string& path);

// The next waiting connection from a process of the user, or -1 when none
// waits (or the listener failed). Connections of anyone else are closed
// unanswered. `outOfDescriptors`, where given, tells whether the -1 came of
// having no descriptor left (the process's or the system's): the connection
// then still waits and the listener stays readable.
int AcceptFromUser(int listener, bool* outOfDescriptors = nullptr);

// What a read of a connection gave: bytes appended, nothing yet, or its end
// (closed by the peer, or an error).
enum class ReadOutcome { Data, Nothing, Ended };
ReadOutcome ReadAvailable(int connection, std::string& into);

// Writes all of `bytes` without waiting (a short line fits an empty
// socket's buffer); false when it could not.
bool WriteWithoutWaiting(int connection, std::string_view bytes);

void CloseSocket(int descriptor);

enum class AskOutcome {
  Answered,  // the line `answer` came back
  NoOne,     // no socket of the user's at `path`, or no one listens on it
  NoAnswer,  // it took the request but gave no answer in time, or another
};

// Connects to the socket at `path`, if it is the user's, sends `request`,
// and waits up to `within` for a line that must be `answer`.
AskOutcome AskOverPrivateSocket(const std::string& path, std::string_view request,
                                std::string_view answer, std::chrono::milliseconds within);

}  // namespace zopteran::platform
