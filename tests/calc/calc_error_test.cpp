/*
 * Pins the numeric codes of Overflow and TypeMismatch, and the exact Japanese message for these
 * two and for Other, so a change to either mapping shows up here.
 */
#include "calc/calc_error.h"

#include <gtest/gtest.h>

namespace zopteran::calc {
namespace {

TEST(CalcError, CodesAndMessages) {
  EXPECT_EQ(CalcErrorCode(CalcError::Overflow), 6);
  EXPECT_EQ(CalcErrorCode(CalcError::TypeMismatch), 13);
  EXPECT_EQ(CalcErrorMessage(CalcError::Overflow),
            "オプション設定が誤っています。「基準時間」「転送速度」「昼間時間」などの設定を調べてく"
            "ださい。");
  EXPECT_EQ(CalcErrorMessage(CalcError::TypeMismatch),
            "未入力の項目があるなど、設定に誤りがあります。");
  EXPECT_EQ(CalcErrorMessage(CalcError::Other), "作者の予測しないエラーが発生しました。");
}

}  // namespace
}  // namespace zopteran::calc
