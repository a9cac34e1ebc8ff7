#include "platform/qt_platform_choice.h"

#include <gtest/gtest.h>

#include <string>

#include "row_name.h"

namespace zopteran::platform {
namespace {

struct ChoiceCase {
  const char* name;
  const char* chosen;
  const char* display;
  std::string expected;
};

class QtPlatformChoice : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(QtPlatformChoice, Chooses) {
  const ChoiceCase& c = GetParam();
  EXPECT_EQ(QtPlatformsFor(c.chosen, c.display), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Environment, QtPlatformChoice,
    ::testing::Values(ChoiceCase{"XwaylandOrX11", nullptr, ":0", "xcb;wayland"},
                      ChoiceCase{"WaylandOnly", nullptr, nullptr, "wayland;xcb"},
                      ChoiceCase{"EmptyDisplayIsNone", nullptr, "", "wayland;xcb"},
                      ChoiceCase{"EmptyChoiceIsNone", "", ":1", "xcb;wayland"},
                      ChoiceCase{"UserChoseWayland", "wayland", ":0", ""},
                      ChoiceCase{"UserChoseOffscreen", "offscreen", nullptr, ""}),
    zopteran::testing::RowName());

}  // namespace
}  // namespace zopteran::platform
