#pragma once

namespace zopteran::platform {

// SIGTERM, SIGHUP and SIGINT, the requests to end that a system shutdown, a
// service stop, a closed terminal or Ctrl+C send, as bytes on a pipe, so that
// the program can end through its own shutdown in its event loop instead of
// inside a signal handler. The handler only writes the signal's number to the
// pipe and gives the three signals back their default action: a second
// request ends a program that hangs in its shutdown.
//
// The first call makes the pipe; every call (re)installs the handler for each
// of the three that is not ignored: a signal ignored by whoever started the
// program (nohup, a shell's background job) stays ignored. Returns the pipe's read end
// (non-blocking, closed on exec), or -1 when the system refused the pipe or a handler.
int WatchTerminationSignals();

// Reads every byte waiting on `readEnd` without blocking; returns the number
// of the last signal read, 0 when nothing was waiting.
int TakeTerminationSignal(int readEnd);

}  // namespace zopteran::platform
