#include "app/settings_file_notice.h"

#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <cstring>

namespace zopteran::app {
QString SettingsFileName(const std::string& path) {
  return QFile::decodeName(QByteArray::fromStdString(path));
}

QString SettingsFileReason(const platform::FileOutcome& outcome, bool writing,
                           TerminalLanguage language) {
  using platform::FileProblem;
  struct Reason {
    const char* japanese;
    const char* english;
  };
  const auto fixed = [&]() -> std::optional<Reason> {
    switch (outcome.problem) {
      case FileProblem::DiskFull:
        return Reason{"ディスクの空き容量が足りません。", "the disk is full"};
      case FileProblem::NoPermission:
        return writing ? Reason{"書き込み権限がありません。", "no permission to write"}
                       : Reason{"読み取り権限がありません。", "no permission to read"};
      case FileProblem::ReadOnlyFile:
        return Reason{"読み取り専用のファイルです。", "the file is read-only"};
      case FileProblem::SizeLimit:
        return Reason{"ファイルサイズの上限を超えています。", "the file size limit is exceeded"};
      case FileProblem::NotRegularFile:
        return Reason{"通常のファイルではありません。", "not a regular file"};
      case FileProblem::UnstorableValue:
        return Reason{"改行などの制御文字を含む値は保存できません。",
                      "a value holds a line break or another control character"};
      case FileProblem::UnencodableValue:
        return Reason{"この設定ファイルの文字コード（シフトJIS）で表せない文字を含む値があります。",
                      "a value holds a character the file's Shift_JIS cannot hold"};
      case FileProblem::None:
      case FileProblem::Other:
        break;
    }
    if (outcome.error == 0) return Reason{"原因不明のエラーです。", "unknown error"};
    return std::nullopt;
  }();
  if (fixed) {
    return QString::fromUtf8(language == TerminalLanguage::Japanese ? fixed->japanese
                                                                    : fixed->english);
  }
  // The system's own wording, in the user's language where it has one.
  return QString::fromLocal8Bit(std::strerror(outcome.error));
}

QString SaveFailureMessage(const settings::SaveReport& report) {
  return QStringLiteral("設定ファイルを保存できませんでした。\n") + SettingsFileName(report.path) +
         QStringLiteral("\n理由: ") + SettingsFileReason(report.outcome, true) +
         QStringLiteral("\nファイルは書き換えていません。");
}

QString LoadFailureMessage(const settings::LoadReport& report) {
  QString text = QStringLiteral("設定ファイルを読み込めませんでした。\n") +
                 SettingsFileName(report.path) + QStringLiteral("\n理由: ") +
                 SettingsFileReason(report.outcome, false) +
                 QStringLiteral("\n初期値で起動します。このファイルは変更しません。");
  if (!report.keptIn.empty()) {
    text +=
        QStringLiteral("\n設定は次のファイルに保存します。\n") + SettingsFileName(report.keptIn);
  }
  return text;
}

void ShowSettingsFileMessage(QWidget* parent, const QString& text) {
  QMessageBox box(QMessageBox::Warning, QStringLiteral("ゾプテラン"), text, QMessageBox::NoButton,
                  parent);
  box.setObjectName(QStringLiteral("SettingsFileMessage"));
  // The button the program's own message window has, for Enter and Esc alike.
  QPushButton* acknowledge = box.addButton(QStringLiteral("了解"), QMessageBox::AcceptRole);
  acknowledge->setObjectName(QStringLiteral("Acknowledge"));
  box.setDefaultButton(acknowledge);
  box.setEscapeButton(acknowledge);
  box.exec();
}

SettingsFileNotice::SettingsFileNotice(std::function<void(const QString&)> show)
    : show_(std::move(show)) {}

void SettingsFileNotice::saved(const settings::SaveReport& report, bool forced) {
  if (report.ok()) {
    lastSaveFailure_.reset();
    return;
  }
  const Failure failure{report.path, report.outcome};
  const bool repeated = lastSaveFailure_ == failure;
  lastSaveFailure_ = failure;
  if (!repeated || forced) tell(SaveFailureMessage(report));
}

void SettingsFileNotice::loaded(const settings::LoadReport& report) {
  if (report.creation) saved(*report.creation);
  if (!report.unreadable) {
    lastLoadFailure_.reset();
    return;
  }
  const Failure failure{report.path, report.outcome};
  const bool repeated = lastLoadFailure_ == failure;
  lastLoadFailure_ = failure;
  if (!repeated) tell(LoadFailureMessage(report));
}

void SettingsFileNotice::release() {
  held_ = false;
  std::vector<QString> waiting;
  waiting.swap(waiting_);
  for (const QString& text : waiting) show_(text);
}

void SettingsFileNotice::tell(const QString& text) {
  if (held_) {
    waiting_.push_back(text);
  } else {
    show_(text);
  }
}

}  // namespace zopteran::app
