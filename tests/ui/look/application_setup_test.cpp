#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <memory>

// The test main has run SetUpApplication, as the program does.

namespace {

// Qt's texts of a field's editing menu come out in Japanese, whatever the
// locale the tests run in.
TEST(ApplicationSetupTest, AFieldsEditingMenuIsJapanese) {
  QLineEdit field;
  field.setText(QStringLiteral("123"));
  const std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
  QStringList texts;
  for (const QAction* action : menu->actions()) {
    if (!action->isSeparator()) texts << action->text().section(QLatin1Char('\t'), 0, 0);
  }
  const QStringList expected{QStringLiteral("元に戻す(&U)"), QStringLiteral("やり直す(&R)"),
                             QStringLiteral("切り取り(&T)"), QStringLiteral("コピー(&C)"),
                             QStringLiteral("貼り付け(&P)"), QStringLiteral("削除"),
                             QStringLiteral("すべてを選択")};
  EXPECT_EQ(texts, expected) << texts.join(QLatin1Char('|')).toStdString();
}

}  // namespace
