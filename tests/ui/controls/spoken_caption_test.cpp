#include "ui/controls/spoken_caption.h"

#include <gtest/gtest.h>

namespace zopteran::ui {
namespace {

struct Case {
  const char* caption;
  const char* spoken;
};

void PrintTo(const Case& row, std::ostream* os) {
  *os << row.caption;
}

class SpokenCaptionTest : public ::testing::TestWithParam<Case> {};

TEST_P(SpokenCaptionTest, IsReadAsMeant) {
  EXPECT_EQ(SpokenCaption(QString::fromUtf8(GetParam().caption)).toStdString(), GetParam().spoken);
}

INSTANTIATE_TEST_SUITE_P(
    Captions, SpokenCaptionTest,
    ::testing::Values(
        // Half-width katakana widened, small kana and voicing marks included.
        Case{"ｱｸｾｽ予定時刻", "アクセス予定時刻"}, Case{"転送ﾌｧｲﾙ容量", "転送ファイル容量"},
        Case{"ﾌﾞﾗｳｻﾞｰ", "ブラウザー"},
        // Blanks that space out one word go; others count once; none at the ends.
        Case{"昼         間", "昼間"}, Case{"現  在", "現在"}, Case{"  ヘッド (秒)", "ヘッド (秒)"},
        Case{"転送速度        (Byte/sec)", "転送速度 (Byte/sec)"},
        Case{"\u3000ゾプテラン はフリー", "ゾプテランはフリー"},
        // Full-width signs keep their meaning, ASCII stays ASCII.
        Case{"～", "～"}, Case{"？", "？"},
        Case{"Version " ZOPTERAN_VERSION, "Version " ZOPTERAN_VERSION},
        Case{"基本料金(円)", "基本料金(円)"}, Case{"", ""}, Case{"   ", ""}));

TEST(SpokenNameTest, JoinsTheSpokenCaptionsLeavingOutEmptyOnes) {
  EXPECT_EQ(SpokenName({QString::fromUtf8("ｱｸｾｽ予定時刻"), QString(), QString::fromUtf8("現  在"),
                        QString::fromUtf8(" 時")})
                .toStdString(),
            "アクセス予定時刻 現在 時");
  EXPECT_EQ(SpokenName({}).toStdString(), "");
}

}  // namespace
}  // namespace zopteran::ui
