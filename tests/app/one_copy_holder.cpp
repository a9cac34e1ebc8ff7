// A copy of the program reduced to its claim on a settings file, for the
// tests that need the holder in a process of its own (killed, or asked to
// the front across processes). Usage: one_copy_holder <runtime folder>
// <settings file>. Prints "running" once it holds the file (or what else
// its claim gave), then "front" for each request to come to the front.
#include <QCoreApplication>
#include <cstdio>

#include "app/one_copy.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList arguments = QCoreApplication::arguments();
  if (arguments.size() != 3) return 2;
  zopteran::app::OneCopy oneCopy(arguments[1], arguments[2]);
  QObject::connect(&oneCopy, &zopteran::app::OneCopy::frontRequested, [] {
    std::puts("front");
    std::fflush(stdout);
  });
  const bool running = oneCopy.claim() == zopteran::app::OneCopy::Claim::Running;
  std::puts(running ? "running" : "not running");
  std::fflush(stdout);
  return running ? QCoreApplication::exec() : 1;
}
