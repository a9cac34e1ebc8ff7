#include "ui/windows/stored_text.h"

#include <QByteArrayView>
#include <QStringDecoder>
#include <cstddef>
#include <string_view>

#include "platform/private_profile.h"

namespace zopteran::ui {
namespace {

// The IANA name of the Windows mapping of code page 932 (～ is U+FF5E, not
// the U+301C of JIS X 0208). Qt reaches it through ICU.
constexpr const char* kCp932 = "windows-31j";

// Stateless: a sequence cut short at the end of the value is an error, not
// something to wait for; and a byte order mark is a character of the value.
constexpr auto kFlags =
    QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom;

QString FromCp932(QByteArrayView bytes) {
  QStringDecoder whole(kCp932, kFlags);
  // Without ICU Qt knows no code page 932; the field then shows what UTF-8
  // makes of the bytes, and the bytes themselves are still saved unchanged.
  if (!whole.isValid()) return QString::fromUtf8(bytes);
  QString text = whole(bytes);
  if (!whole.hasError()) return text;
  // ICU puts U+001A, a control character, for what it cannot map; one
  // character at a time shows each such one as U+FFFD instead.
  text.clear();
  for (qsizetype pos = 0; pos < bytes.size();) {
    const auto length = static_cast<qsizetype>(platform::Cp932CharacterLength(
        std::string_view(bytes.data() + pos, static_cast<std::size_t>(bytes.size() - pos))));
    QStringDecoder one(kCp932, kFlags);
    const QString character = one(bytes.sliced(pos, length));
    text += one.hasError() ? QString(QChar::ReplacementCharacter) : character;
    pos += length;
  }
  return text;
}

}  // namespace

std::string Utf8FromFileBytes(std::string_view stored) {
  const QByteArrayView bytes(stored);
  QStringDecoder utf8(QStringConverter::Utf8, kFlags);
  const QString text = utf8(bytes);
  if (!utf8.hasError()) return text.toStdString();
  return FromCp932(bytes).toStdString();
}

QString FieldTextFromUtf8(std::string_view utf8) {
  QStringDecoder decoder(QStringConverter::Utf8, kFlags);
  return decoder(QByteArrayView(utf8));
}

}  // namespace zopteran::ui
