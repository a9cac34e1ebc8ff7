#pragma once

#include <QObject>
#include <functional>

class QUrl;

namespace zopteran::ui {

// Hands a web link to the desktop's browser and tells when no program took
// it. Through xdg-open where it is installed, watched until it ends: a
// launcher that fails (no browser, none set as the default) within a few
// seconds calls `failed`. Without xdg-open, through Qt's own search for a
// browser ($BROWSER and a few known ones), which fails at once when it finds
// none. A launcher still running when the opener goes is ended with it; a
// browser it started stays.
class WebLinkOpener : public QObject {
 public:
  WebLinkOpener();
  ~WebLinkOpener() override;

  void open(const QUrl& url, const std::function<void()>& failed);
};

}  // namespace zopteran::ui
