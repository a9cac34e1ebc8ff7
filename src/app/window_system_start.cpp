#include "app/window_system_start.h"

#include <QByteArray>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>

#include "platform/standard_error_hold.h"

namespace zopteran::app {

namespace {

QString Named(const char* name, const char* value, const char* unsetJapanese,
              const char* unsetEnglish, bool japanese) {
  if (value && *value) {
    return QString::fromLatin1(name) + QLatin1Char('=') + QString::fromLocal8Bit(value);
  }
  return QString::fromLatin1(name) + QString::fromUtf8(japanese ? unsetJapanese : unsetEnglish);
}

// The watch under way, for the message handler, which Qt calls without one.
platform::StandardErrorHold* gHold = nullptr;
QtMessageHandler gPrevious = nullptr;
// The platform plugin Qt was asked for and could not find, if it said so:
// then a display may well be there, and the line must not blame it.
QString gMissingPlugin;

QString MissingPluginNamed(const QMessageLogContext& context, const QString& message) {
  static const QLatin1String kNotFound("Could not find the Qt platform plugin \"");
  if (!context.category || qstrcmp(context.category, "qt.qpa.plugin") != 0) return {};
  if (!message.startsWith(kNotFound)) return {};
  const qsizetype end = message.indexOf(QLatin1Char('"'), kNotFound.size());
  return end < 0 ? QString() : message.mid(kNotFound.size(), end - kNotFound.size());
}

void Watch(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtFatalMsg && gHold) {
    // Qt gives up the start (no platform plugin could be made) and would
    // abort: its words and the libraries' are dropped for the program's own.
    gHold->discard();
    const QString text = gMissingPlugin.isEmpty()
                             ? NoDisplayLine(std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"))
                             : MissingPluginLine(gMissingPlugin);
    const QByteArray line = text.toLocal8Bit() + '\n';
    std::fputs(line.constData(), stderr);
    std::fflush(stderr);
    std::_Exit(1);
  }
  if (gHold && gMissingPlugin.isEmpty()) gMissingPlugin = MissingPluginNamed(context, message);
  if (gPrevious) gPrevious(type, context, message);
}

}  // namespace

QString NoDisplayLine(const char* display, const char* waylandDisplay) {
  const bool neither = !(display && *display) && !(waylandDisplay && *waylandDisplay);
  if (neither) {
    return QStringLiteral(
        "zopteran: ディスプレイに接続できないため起動できません（DISPLAY も WAYLAND_DISPLAY も"
        "設定されていません）。/ cannot start without a display: neither DISPLAY nor "
        "WAYLAND_DISPLAY is set.");
  }
  return QStringLiteral(
             "zopteran: ディスプレイに接続できないため起動できません（%1、%2）。/ cannot start: no "
             "display can be opened (%3, %4).")
      .arg(Named("DISPLAY", display, " は未設定", " not set", true),
           Named("WAYLAND_DISPLAY", waylandDisplay, " は未設定", " not set", true),
           Named("DISPLAY", display, " は未設定", " not set", false),
           Named("WAYLAND_DISPLAY", waylandDisplay, " は未設定", " not set", false));
}

QString MissingPluginLine(const QString& plugin) {
  return QStringLiteral(
             "zopteran: 表示方式「%1」のプラグインが見つからないため起動できません（-platform と "
             "QT_QPA_PLATFORM を確認してください）。/ cannot start: no Qt platform plugin named "
             "\"%1\" (check -platform and QT_QPA_PLATFORM).")
      .arg(plugin);
}

WindowSystemStart::WindowSystemStart() : hold_(std::make_unique<platform::StandardErrorHold>()) {
  gHold = hold_.get();
  gPrevious = qInstallMessageHandler(Watch);
}

WindowSystemStart::~WindowSystemStart() {
  started();
}

void WindowSystemStart::started() {
  if (!hold_) return;
  qInstallMessageHandler(gPrevious);
  gHold = nullptr;
  gPrevious = nullptr;
  hold_->release();
  hold_.reset();
}

}  // namespace zopteran::app
