#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "calc/stored_values.h"
#include "settings/value_store.h"
#include "ui/windows/main_window.h"
#include "ui/windows/settei_window.h"
#include "ui/windows/stored_text.h"
#include "ui_fixture.h"

namespace zopteran::ui::testing {

// The id of a settings key of either window ("FileSize", "DenwaKijyunRyoukin").
inline calc::ValueId IdOfKey(std::string_view key) {
  for (const calc::StoredValue& row : calc::kStoredValues) {
    if (row.key == key) return row.id;
  }
  ADD_FAILURE() << "no stored value " << key;
  return calc::ValueId::FileSize;
}

// Both windows and a store between them, as the program holds them: a load
// puts bytes into the store and the store into the windows; a save takes the
// windows' texts back into the store and writes what the store would store.
class WindowValuesTest : public UiTest {
 protected:
  void load(std::string_view key, const std::string& bytes) {
    store_.setLoadedText(IdOfKey(key), bytes, Utf8FromFileBytes(bytes));
    main_.showValues(store_);
    settei_.showValues(store_);
  }
  std::string saved(std::string_view key) {
    main_.takeValues(store_);
    settei_.takeValues(store_);
    return store_.storedText(IdOfKey(key));
  }

  MainWindow main_;
  SetteiWindow settei_{&main_};
  settings::ValueStore store_;
};

}  // namespace zopteran::ui::testing
