#pragma once

#include <QPushButton>
#include <array>
#include <functional>
#include <string_view>
#include <vector>

#include "calc/tariff_settings.h"
#include "ui/button_only_dialog.h"
#include "ui/field_edit.h"

class QLabel;

namespace zopteran::ui {

// A caption whose box is fitted once its face is in use: sized to the
// caption (toCaption) or the face shrunk until the caption fits the box.
struct SizedLabel {
  QLabel* label;
  bool toCaption;
};

// The settings window `Settei`: the 29 tariff fields, which are the live
// store of the tariffs for the whole run, and the buttons ？, 中止 and 記憶.
// It is created once, hidden, and only ever hidden again afterwards: Esc and
// close requests are refused, so the fields never lose their texts.
class SetteiWindow : public ButtonOnlyDialog {
  Q_OBJECT

 public:
  static constexpr int kFieldCount = 29;

  explicit SetteiWindow(QWidget* parent = nullptr);

  // The 29 texts as the fields hold them now.
  calc::TariffSettings tariffSnapshot() const;

  // The field of a settings key ("TeisokuHirumaRyoukin"), nullptr if unknown.
  FieldEdit* field(std::string_view key) const;

  // 記憶 (or Enter in a field): save(); hide.  中止: load(); save(); hide.
  void setStoreActions(std::function<void()> save, std::function<void()> load);

 signals:
  void helpRequested(int context);

 protected:
  bool event(QEvent* event) override;

 private:
  void build();
  void wire();
  void nameForScreenReaders();
  void keepEdits();
  void discardEdits();

  std::array<FieldEdit*, kFieldCount> fields_{};
  QPushButton* help_ = nullptr;
  QPushButton* modoru_ = nullptr;
  QPushButton* kakikomi_ = nullptr;
  std::function<void()> save_;
  std::function<void()> load_;
  std::vector<SizedLabel> toSize_;  // captions sized at the first polish
};

}  // namespace zopteran::ui
