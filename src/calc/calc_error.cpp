#include "calc/calc_error.h"

namespace zopteran::calc {

int CalcErrorCode(CalcError error) {
  switch (error) {
    case CalcError::Overflow:
      return 6;
    case CalcError::TypeMismatch:
      return 13;
    case CalcError::Other:
      break;
  }
  return 0;
}

std::string_view CalcErrorMessage(CalcError error) {
  switch (error) {
    case CalcError::Overflow:
      return "オプション設定が誤っています。「基準時間」「転送速度」「昼間時間」などの設定を調べて"
             "ください。";
    case CalcError::TypeMismatch:
      return "未入力の項目があるなど、設定に誤りがあります。";
    case CalcError::Other:
      break;
  }
  return "作者の予測しないエラーが発生しました。";
}

}  // namespace zopteran::calc
