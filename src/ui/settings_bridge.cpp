#include "ui/settings_bridge.h"

#include <QLineEdit>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <utility>

#include "ui/option_button.h"
#include "ui/stored_text.h"
#include "ui/twips.h"

namespace zopteran::ui {

SettingsBridge::SettingsBridge(QWidget& ryoukin, QWidget& settei)
    : ryoukin_(ryoukin), settei_(settei) {}

template <typename T>
T* SettingsBridge::find(std::string_view key) const {
  const QString name = QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size()));
  if (auto* found = ryoukin_.findChild<T*>(name)) return found;
  return settei_.findChild<T*>(name);
}

QWidget& SettingsBridge::window(settings::StoredWindow window) const {
  return window == settings::StoredWindow::Ryoukin ? ryoukin_ : settei_;
}

std::string SettingsBridge::fieldText(std::string_view key) const {
  auto* field = find<QLineEdit>(key);
  if (!field) return {};
  const QString text = field->text();
  const auto loaded = loaded_.find(key);
  if (loaded != loaded_.end() && loaded->second.shown == text) return loaded->second.bytes;
  return text.toStdString();
}

void SettingsBridge::setFieldText(std::string_view key, const std::string& bytes) {
  auto* field = find<QLineEdit>(key);
  if (!field) return;
  QString text = TextFromStoredBytes(bytes);
  field->setText(text);
  loaded_.insert_or_assign(std::string(key), LoadedText{bytes, std::move(text)});
}

bool SettingsBridge::optionChosen(std::string_view key) const {
  auto* button = find<OptionButton>(key);
  return button && button->isChecked();
}

void SettingsBridge::setOptionChosen(std::string_view key, bool chosen) {
  if (auto* button = find<OptionButton>(key)) button->setChecked(chosen);
}

float SettingsBridge::windowTop(settings::StoredWindow which) const {
  return PixelsToTwips(window(which).pos().y());
}

float SettingsBridge::windowLeft(settings::StoredWindow which) const {
  return PixelsToTwips(window(which).pos().x());
}

void SettingsBridge::setWindowTop(settings::StoredWindow which, float twips) {
  QWidget& target = window(which);
  target.move(target.pos().x(), EdgePixels(twips));
}

void SettingsBridge::setWindowLeft(settings::StoredWindow which, float twips) {
  QWidget& target = window(which);
  target.move(EdgePixels(twips), target.pos().y());
}

int EdgePixels(float twips) {
  // Qt's own limit for window coordinates and sizes.
  constexpr double kLimit = QWIDGETSIZE_MAX;
  if (std::isnan(twips)) return 0;
  const double pixels = std::clamp(static_cast<double>(twips) / kTwipsPerPixel, -kLimit, kLimit);
  return static_cast<int>(std::lround(pixels));
}

}  // namespace zopteran::ui
