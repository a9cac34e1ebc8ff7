#include "settings/value_store.h"

#include <utility>

#include "settings/value_conversion.h"

namespace zopteran::settings {

using calc::IndexOf;
using calc::kStoredValues;
using calc::StoredValue;
using calc::ValueKind;

ValueStore::ValueStore() {
  for (const StoredValue& row : kStoredValues) {
    const std::size_t at = IndexOf(row.id);
    switch (row.kind) {
      case ValueKind::Text:
      case ValueKind::Clock:
        texts_[at] = std::string(row.designText);
        break;
      case ValueKind::Option:
        chosen_[at] = row.designChosen();
        break;
      case ValueKind::Position:
        twips_[at] = ToPosition(row.designText).value_or(0.0f);
        break;
    }
  }
}

void ValueStore::setLoadedText(calc::ValueId id, std::string bytes, std::string shown) {
  const std::size_t at = IndexOf(id);
  texts_[at] = shown;
  loadedBytes_[at] = std::move(bytes);
  loadedShown_[at] = std::move(shown);
  loaded_[at] = true;
}

bool ValueStore::storesLoadedBytes(calc::ValueId id) const {
  const std::size_t at = IndexOf(id);
  return loaded_[at] && texts_[at] == loadedShown_[at];
}

const std::string& ValueStore::storedText(calc::ValueId id) const {
  const std::size_t at = IndexOf(id);
  return storesLoadedBytes(id) ? loadedBytes_[at] : texts_[at];
}

void ValueStore::setChosen(calc::ValueId id, bool chosen) {
  chosen_[IndexOf(id)] = chosen;
  if (chosen) chosen_[IndexOf(calc::PartnerOf(id))] = false;
}

calc::TariffSettings ValueStore::tariffs() const {
  calc::TariffSettings tariffs;
  for (const StoredValue& row : kStoredValues) {
    if (row.tariff) tariffs.*row.tariff = texts_[IndexOf(row.id)];
  }
  return tariffs;
}

calc::CalcInputs ValueStore::inputs() const {
  calc::CalcInputs inputs;
  for (const StoredValue& row : kStoredValues) {
    if (row.input) inputs.*row.input = texts_[IndexOf(row.id)];
    if (row.chosen) inputs.*row.chosen = chosen_[IndexOf(row.id)];
  }
  return inputs;
}

}  // namespace zopteran::settings
