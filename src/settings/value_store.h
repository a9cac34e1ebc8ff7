#pragma once

#include <array>
#include <bitset>
#include <string>

#include "calc/calc_inputs.h"
#include "calc/stored_values.h"
#include "calc/tariff_settings.h"

namespace zopteran::settings {

// The values of both windows while the program runs, by id: the texts of the
// fields and clock labels exactly as the windows show them (UTF-8), the option
// buttons, and the windows' edges in twips. The settings load fills it and the
// save writes it out; the windows show it and hand their edits back to it.
// A new store holds the design values.
class ValueStore {
 public:
  ValueStore();

  // A field's or clock label's text.
  const std::string& text(calc::ValueId id) const { return texts_[calc::IndexOf(id)]; }
  void setText(calc::ValueId id, std::string text) { texts_[calc::IndexOf(id)] = std::move(text); }

  // A text as the settings file read it: the bytes, and the text they are
  // shown as. Until the text changes, a save writes those bytes again, so a
  // value in another encoding survives a run in which nobody edited it.
  void setLoadedText(calc::ValueId id, std::string bytes, std::string shown);
  // What a save writes for a text: the bytes it was read as while it still
  // shows what they were read as, else the text.
  const std::string& storedText(calc::ValueId id) const;
  // Whether that is the bytes as read, which a save writes back as they
  // are, rather than the text, which it writes in the file's encoding.
  bool storesLoadedBytes(calc::ValueId id) const;

  bool chosen(calc::ValueId id) const { return chosen_[calc::IndexOf(id)]; }
  // Choosing a button clears the other of its pair; clearing it leaves the
  // other as it is, so a pair can end with neither chosen.
  void setChosen(calc::ValueId id, bool chosen);

  float twips(calc::ValueId id) const { return twips_[calc::IndexOf(id)]; }
  void setTwips(calc::ValueId id, float twips) { twips_[calc::IndexOf(id)] = twips; }

  // What a calculation takes.
  calc::TariffSettings tariffs() const;
  calc::CalcInputs inputs() const;

  bool operator==(const ValueStore&) const = default;

 private:
  std::array<std::string, calc::kValueCount> texts_;
  std::array<std::string, calc::kValueCount> loadedBytes_;
  std::array<std::string, calc::kValueCount> loadedShown_;
  std::bitset<calc::kValueCount> loaded_;
  std::bitset<calc::kValueCount> chosen_;
  std::array<float, calc::kValueCount> twips_{};
};

}  // namespace zopteran::settings
