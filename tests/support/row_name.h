#pragma once

#include <gtest/gtest.h>

#include <string>

namespace zopteran::testing {

// Names each row of a parameterised suite after its `name` member, so that a
// failure says which row of the table it came from.
struct RowName {
  template <class Row>
  std::string operator()(const ::testing::TestParamInfo<Row>& row) const {
    return std::string(row.param.name);
  }
};

}  // namespace zopteran::testing
