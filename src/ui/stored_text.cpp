#include "ui/stored_text.h"

#include <QByteArrayView>
#include <QStringDecoder>
#include <cstddef>

namespace zopteran::ui {
namespace {

// The IANA name of the Windows mapping of code page 932 (～ is U+FF5E, not
// the U+301C of JIS X 0208). Qt reaches it through ICU.
constexpr const char* kCp932 = "windows-31j";

// Stateless: a sequence cut short at the end of the value is an error, not
// something to wait for; and a byte order mark is a character of the value.
constexpr auto kFlags =
    QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom;

// Length of the character at the front of `bytes` in code page 932: a lead
// byte and the byte that can follow it are one, as the read cut counts them.
qsizetype Cp932CharacterLength(QByteArrayView bytes) {
  const auto in = [](unsigned char c, unsigned char low, unsigned char high) {
    return c >= low && c <= high;
  };
  const auto lead = static_cast<unsigned char>(bytes[0]);
  if (!in(lead, 0x81, 0x9F) && !in(lead, 0xE0, 0xFC)) return 1;
  if (bytes.size() < 2) return 1;
  const auto trail = static_cast<unsigned char>(bytes[1]);
  return (in(trail, 0x40, 0x7E) || in(trail, 0x80, 0xFC)) ? 2 : 1;
}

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
    const qsizetype length = Cp932CharacterLength(bytes.sliced(pos));
    QStringDecoder one(kCp932, kFlags);
    const QString character = one(bytes.sliced(pos, length));
    text += one.hasError() ? QString(QChar::ReplacementCharacter) : character;
    pos += length;
  }
  return text;
}

}  // namespace

QString TextFromStoredBytes(std::string_view stored) {
  const QByteArrayView bytes(stored.data(), static_cast<qsizetype>(stored.size()));
  QStringDecoder utf8(QStringConverter::Utf8, kFlags);
  QString text = utf8(bytes);
  if (!utf8.hasError()) return text;
  return FromCp932(bytes);
}

}  // namespace zopteran::ui
