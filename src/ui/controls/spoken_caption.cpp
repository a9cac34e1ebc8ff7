#include "ui/controls/spoken_caption.h"

namespace zopteran::ui {

namespace {

// Half-width katakana with their marks and half-width punctuation of Japanese.
bool IsHalfWidthKana(QChar c) {
  return c.unicode() >= 0xFF61 && c.unicode() <= 0xFF9F;
}

// Only these are widened: NFKC over the whole caption would also turn the
// full-width "～" and "？" into ASCII. A run is normalised at once, so a
// voicing mark joins its kana ("ﾌﾞ" gives "ブ").
QString WidenKana(const QString& text) {
  QString wide;
  for (qsizetype i = 0; i < text.size();) {
    qsizetype end = i;
    while (end < text.size() && IsHalfWidthKana(text[end])) ++end;
    if (end > i) {
      wide += text.mid(i, end - i).normalized(QString::NormalizationForm_KC);
      i = end;
    } else {
      wide += text[i++];
    }
  }
  return wide;
}

bool IsWide(QChar c) {
  return c.unicode() > 0x7F;
}

}  // namespace

QString SpokenCaption(const QString& caption) {
  const QString text = WidenKana(caption);
  QString spoken;
  for (qsizetype i = 0; i < text.size();) {
    if (!text[i].isSpace()) {
      spoken += text[i++];
      continue;
    }
    qsizetype end = i;
    while (end < text.size() && text[end].isSpace()) ++end;
    const bool atEnd = i == 0 || end == text.size();
    const bool insideWord = !atEnd && IsWide(text[i - 1]) && IsWide(text[end]);
    if (!atEnd && !insideWord) spoken += QLatin1Char(' ');
    i = end;
  }
  return spoken;
}

QString SpokenName(const QStringList& captions) {
  QStringList spoken;
  for (const QString& caption : captions) {
    const QString part = SpokenCaption(caption);
    if (!part.isEmpty()) spoken << part;
  }
  return spoken.join(QLatin1Char(' '));
}

}  // namespace zopteran::ui
