#pragma once

#include <QPushButton>
#include <array>
#include <string_view>
#include <vector>

#include "calc/stored_values.h"
#include "settings/value_store.h"
#include "ui/controls/button_only_dialog.h"
#include "ui/controls/field_edit.h"

class QLabel;

namespace zopteran::ui {

// A caption whose box is fitted once its face is in use: sized to the
// caption (toCaption) or the face shrunk until the caption fits the box.
struct SizedLabel {
  QLabel* label;
  bool toCaption;
};

// The settings window `Settei`: the 29 tariff fields and the buttons ？, 中止
// and 記憶. It shows the tariffs of a ValueStore and hands the edits back to
// it when told; what the buttons do is for its owner to decide: the window
// only says which was pressed. Esc and close requests are refused, so the
// window is only ever hidden by its owner.
class SetteiWindow : public ButtonOnlyDialog {
  Q_OBJECT

 public:
  static constexpr int kFieldCount = 29;

  // The fields hold the design texts; the window stands at the top-left
  // corner of its owner's screen until it is moved.
  explicit SetteiWindow(QWidget* parent = nullptr);

  // The store's 29 tariffs into the fields, and the fields' texts into it.
  void showValues(const settings::ValueStore& store);
  void takeValues(settings::ValueStore& store) const;

  // The field of a tariff, nullptr for an id or key that is no tariff.
  FieldEdit* field(calc::ValueId id) const;
  FieldEdit* field(std::string_view key) const;

  // The size of the window's client area, made or not.
  static QSize designSize();

 signals:
  void keepRequested();     // 記憶, or Enter in a field
  void discardRequested();  // 中止
  void helpRequested(int context);

 protected:
  bool event(QEvent* event) override;

 private:
  void build();
  void wire();

  std::array<FieldEdit*, kFieldCount> fields_{};
  QPushButton* help_ = nullptr;
  QPushButton* modoru_ = nullptr;
  QPushButton* kakikomi_ = nullptr;
  std::vector<SizedLabel> toSize_;  // captions sized at the first polish
};

}  // namespace zopteran::ui
