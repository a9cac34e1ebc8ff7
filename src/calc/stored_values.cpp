#include "calc/stored_values.h"

namespace zopteran::calc {

const StoredValue* FindStoredValue(ValueWindow window, std::string_view key) {
  for (const StoredValue& row : kStoredValues) {
    if (row.window == window && row.key == key) return &row;
  }
  return nullptr;
}

std::string DesignText(ValueId id) {
  return std::string(RowOf(id).designText);
}

bool DesignChosen(ValueId id) {
  return RowOf(id).designChosen();
}

}  // namespace zopteran::calc
