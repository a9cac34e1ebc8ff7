#include "ui/help/web_link_opener.h"

#include <QDesktopServices>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace zopteran::ui {

namespace {

// A launcher that ends with a failure later than this has run the browser
// for a while (xdg-open waits for some browsers): that is no failed link.
constexpr qint64 kFailureWithinMs = 15000;

}  // namespace

WebLinkOpener::WebLinkOpener() = default;

WebLinkOpener::~WebLinkOpener() {
  for (QProcess* launcher : findChildren<QProcess*>()) {
    launcher->disconnect(this);
    if (launcher->state() != QProcess::NotRunning) {
      launcher->kill();
      launcher->waitForFinished(1000);
    }
  }
}

void WebLinkOpener::open(const QUrl& url, const std::function<void()>& failed) {
  const QString xdgOpen = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
  if (xdgOpen.isEmpty()) {
    if (!QDesktopServices::openUrl(url)) failed();
    return;
  }
  auto* launcher = new QProcess(this);
  launcher->setProgram(xdgOpen);
  launcher->setArguments({QString::fromLatin1(url.toEncoded())});
  // Nobody reads them: a browser that writes much must never block on a pipe.
  launcher->setStandardOutputFile(QProcess::nullDevice());
  launcher->setStandardErrorFile(QProcess::nullDevice());
  QElapsedTimer since;
  since.start();
  connect(launcher, &QProcess::errorOccurred, this,
          [launcher, failed](QProcess::ProcessError error) {
            if (error != QProcess::FailedToStart) return;
            failed();
            launcher->deleteLater();
          });
  connect(
      launcher, &QProcess::finished, this,
      [launcher, failed, since](int code, QProcess::ExitStatus status) {
        if ((status != QProcess::NormalExit || code != 0) && since.elapsed() < kFailureWithinMs) {
          failed();
        }
        launcher->deleteLater();
      });
  launcher->start();
}

}  // namespace zopteran::ui
