#include "platform/startup_notice.h"

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "row_name.h"
#include "test_display.h"

namespace zopteran::platform {
namespace {

struct MessageRow {
  const char* name;
  const char* startupId;
  const char* message;
};

class StartupRemoveMessageTest : public ::testing::TestWithParam<MessageRow> {};

TEST_P(StartupRemoveMessageTest, NamesTheLaunch) {
  EXPECT_EQ(StartupRemoveMessage(GetParam().startupId), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Ids, StartupRemoveMessageTest,
    ::testing::Values(MessageRow{"plain", "menu-1234-host-zopteran-0_TIME42",
                                 "remove: ID=menu-1234-host-zopteran-0_TIME42"},
                      MessageRow{"blank", "a b_TIME1", "remove: ID=\"a b_TIME1\""},
                      MessageRow{"quote", "a\"b", "remove: ID=\"a\\\"b\""},
                      MessageRow{"backslash", "a\\b", "remove: ID=\"a\\\\b\""}),
    testing::RowName());

// What a desktop's launch feedback hears on the root window: the client
// messages of the startup notification, joined up to the zero byte.
class StartupNoticeOnTheDisplayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Run under the test's own Xvfb (tests/e2e/with_xvfb.sh) only.
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "no X display";
    ASSERT_TRUE(display_.connected());
    const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(display_.connection(), display_.root(), XCB_CW_EVENT_MASK, &mask);
    begin_ = display_.Atom("_NET_STARTUP_INFO_BEGIN");
    more_ = display_.Atom("_NET_STARTUP_INFO");
    display_.Sync();
  }

  // The text of the messages that arrived, or what arrived out of order.
  std::string Heard() {
    display_.Sync();
    std::string text;
    bool begun = false;
    while (xcb_generic_event_t* event = xcb_poll_for_event(display_.connection())) {
      std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> owned(event, &std::free);
      if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE) continue;
      const auto* message = reinterpret_cast<const xcb_client_message_event_t*>(event);
      if (message->format != 8) continue;
      if (message->type == begin_) {
        if (begun) return "a second BEGIN after: " + text;
        begun = true;
      } else if (message->type != more_ || !begun) {
        continue;
      }
      const char* data = reinterpret_cast<const char*>(message->data.data8);
      const std::size_t length = strnlen(data, 20);
      text.append(data, length);
      if (length < 20) return text;
    }
    return begun ? "unterminated: " + text : "";
  }

  zopteran::testing::TestDisplay display_;
  xcb_atom_t begin_ = XCB_ATOM_NONE;
  xcb_atom_t more_ = XCB_ATOM_NONE;
};

TEST_F(StartupNoticeOnTheDisplayTest, RemoveMessageReachesTheRootWindow) {
  // Longer than one message.
  const std::string id = "launcher-4711-workstation-zopteran-3_TIME123456";
  EndStartupNotice(id);
  EXPECT_EQ(Heard(), "remove: ID=" + id);
}

TEST_F(StartupNoticeOnTheDisplayTest, TextFillingOneMessageEndsInTheNext) {
  // 20 characters fill one message: its zero byte must follow in a second.
  const std::string id = "123456789";
  ASSERT_EQ(StartupRemoveMessage(id).size(), 20u);
  EndStartupNotice(id);
  EXPECT_EQ(Heard(), "remove: ID=" + id);
}

TEST_F(StartupNoticeOnTheDisplayTest, NoIdSendsNothing) {
  EndStartupNotice("");
  EXPECT_EQ(Heard(), "");
}

}  // namespace
}  // namespace zopteran::platform
