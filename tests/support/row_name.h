#pragma once

#include <gtest/gtest.h>

#include <ostream>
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

// Prints a row that has a `name` as that name, where a failure names the
// parameter. Found by argument-dependent lookup, so each test file takes it
// into the namespace of its rows: `using zopteran::testing::PrintTo;`.
template <class Row>
requires requires(const Row& row, std::ostream& os) {
  os << row.name;
}
void PrintTo(const Row& row, std::ostream* os) {
  *os << row.name;
}

}  // namespace zopteran::testing
