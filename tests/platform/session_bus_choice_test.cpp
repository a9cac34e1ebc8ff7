#include "platform/session_bus_choice.h"

#include <gtest/gtest.h>

#include <string>

#include "row_name.h"

namespace zopteran::platform {
namespace {

struct BusCase {
  const char* name;
  const char* address;
  bool busSocketExists;
  std::string expected;
};

class SessionBusChoice : public ::testing::TestWithParam<BusCase> {};

TEST_P(SessionBusChoice, Chooses) {
  const BusCase& c = GetParam();
  EXPECT_EQ(SessionBusAddressFor(c.address, c.busSocketExists), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Environment, SessionBusChoice,
    ::testing::Values(BusCase{"NamedBusStands", "unix:path=/run/user/1000/bus", false, ""},
                      BusCase{"RuntimeFolderBusStands", nullptr, true, ""},
                      BusCase{"NoBusAnywhereIsDisabled", nullptr, false, "disabled:"},
                      BusCase{"EmptyAddressIsNone", "", false, "disabled:"},
                      BusCase{"EmptyAddressWithRuntimeBus", "", true, ""}),
    zopteran::testing::RowName());

}  // namespace
}  // namespace zopteran::platform
