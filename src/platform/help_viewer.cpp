#include "platform/help_viewer.h"

#include <QAbstractTextDocumentLayout>
#include <QEvent>
#include <QFile>
#include <QGuiApplication>
#include <QMetaObject>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFrame>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace zopteran::platform {

namespace {

const QString kTitle = QStringLiteral("ゾプテラン ヘルプ");
constexpr QSize kInitialSize(600, 520);
constexpr int kMargin = 10;

// A text view that loads nothing on its own: images, style sheets and other
// documents named by the help file stay unread, so the viewer touches no file
// but the help file itself.
class HelpText : public QTextBrowser {
 public:
  using QTextBrowser::QTextBrowser;

  QVariant loadResource(int, const QUrl&) override { return {}; }

  // A margin round the text, and room below the last line equal to the
  // view's height, so that every topic, the last one included, can be
  // brought to the top.
  void updateMargins() {
    QTextFrame* root = document()->rootFrame();
    QTextFrameFormat format = root->frameFormat();
    const int room = viewport()->height();
    if (format.bottomMargin() != room || format.topMargin() != kMargin) {
      format.setTopMargin(kMargin);
      format.setLeftMargin(kMargin);
      format.setRightMargin(kMargin);
      format.setBottomMargin(room);
      root->setFrameFormat(format);
    }
  }

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QTextBrowser::resizeEvent(event);
    updateMargins();
  }
};

// The block that holds the anchor `name`; invalid when there is none.
QTextBlock AnchorBlock(const QTextDocument& document, const QString& name) {
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      if (it.fragment().charFormat().anchorNames().contains(name)) return block;
    }
  }
  return {};
}

QString MissingFilePage(const QString& helpFile) {
  return QStringLiteral(
             "<h3>ヘルプファイルを開けません</h3>"
             "<p>ヘルプファイル「%1」が見つからないか、読み込めませんでした。</p>"
             "<p>ヘルプファイル ZOPTERAN.HLP がプログラムと同じフォルダーにあるか"
             "確かめてください。</p>")
      .arg(helpFile.toHtmlEscaped());
}

}  // namespace

// The help window. Qt keeps every window outside an application-modal
// window's family from taking input, so while a modal window is up the help
// window makes itself transient for it; otherwise it is transient for its
// owner, the main window.
class HelpBrowserViewer::Window : public QWidget {
 public:
  Window() {
    setObjectName(QStringLiteral("HelpViewer"));
    setWindowTitle(kTitle);
    setWindowModality(Qt::NonModal);
    setAttribute(Qt::WA_DeleteOnClose, false);
    text_ = new HelpText(this);
    text_->setObjectName(QStringLiteral("HelpText"));
    text_->setOpenLinks(false);
    text_->setOpenExternalLinks(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(text_);
    resize(kInitialSize);
    QObject::connect(text_, &QTextBrowser::anchorClicked, this,
                     [this](const QUrl& url) { followLink(url); });
  }

  QTextBrowser* text() const { return text_; }

  void showTopic(QWidget* owner, const QString& helpFile, quint32 context) {
    owner_ = owner;
    load(helpFile);
    if (!isVisible()) {
      create();
      followModal();
      show();
    }
    if (isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
    raise();
    activateWindow();
    goTo(QString::number(context));
  }

 protected:
  bool event(QEvent* event) override {
    if (event->type() == QEvent::WindowBlocked) {
      // Not right away: Qt is still walking its windows.
      QTimer::singleShot(0, this, [this]() { followModal(); });
    }
    return QWidget::event(event);
  }

 private:
  void load(const QString& helpFile) {
    QFile file(helpFile);
    loaded_ = file.open(QIODevice::ReadOnly);
    if (loaded_) {
      text_->setHtml(QString::fromUtf8(file.readAll()));
    } else {
      text_->setHtml(MissingFilePage(helpFile));
    }
    text_->updateMargins();
  }

  // An unknown topic shows the file from its start, the general topic.
  void goTo(const QString& anchor) {
    const QTextBlock block = loaded_ ? AnchorBlock(*text_->document(), anchor) : QTextBlock();
    QScrollBar* scroll = text_->verticalScrollBar();
    if (!block.isValid()) {
      text_->moveCursor(QTextCursor::Start);
      scroll->setValue(0);
      return;
    }
    // The topic's heading at the top, with the space above it, rather than
    // its first line flush against the edge.
    text_->setTextCursor(QTextCursor(block));
    const QRectF area = text_->document()->documentLayout()->blockBoundingRect(block);
    const qreal above = std::max(block.blockFormat().topMargin(), qreal(kMargin));
    scroll->setValue(std::max(0, qRound(area.top() - above)));
  }

  // Only "#topic" within this file: a link naming a scheme, another file or
  // a host is left alone.
  void followLink(const QUrl& url) {
    if (!url.scheme().isEmpty() || !url.host().isEmpty() || !url.path().isEmpty()) return;
    if (!url.hasFragment()) return;
    goTo(url.fragment());
  }

  void followModal() {
    QWindow* self = windowHandle();
    if (!self) return;
    QWindow* modal = QGuiApplication::modalWindow();
    QWindow* target = modal && modal != self ? modal : ownerWindow();
    if (self->transientParent() != target) self->setTransientParent(target);
    QObject::disconnect(watch_);
    if (modal && modal != self) {
      // When the modal window goes, hand the help window back to its owner
      // (or to the next modal window).
      watch_ = QObject::connect(modal, &QWindow::visibleChanged, this, [this](bool visible) {
        if (!visible) QTimer::singleShot(0, this, [this]() { followModal(); });
      });
    }
  }

  QWindow* ownerWindow() const {
    if (!owner_) return nullptr;
    QWidget* top = owner_->window();
    return top == this ? nullptr : top->windowHandle();
  }

  HelpText* text_ = nullptr;
  QPointer<QWidget> owner_;
  QMetaObject::Connection watch_;
  bool loaded_ = false;
};

HelpBrowserViewer::HelpBrowserViewer() = default;
HelpBrowserViewer::~HelpBrowserViewer() = default;

void HelpBrowserViewer::call(QWidget* owner, const QString& helpFile, HelpCommand command,
                             quint32 data) {
  owner_ = owner;
  switch (command) {
    case HelpCommand::Context:
      if (!window_) window_ = std::make_unique<Window>();
      window_->showTopic(owner, helpFile, data);
      break;
    case HelpCommand::Quit:
      if (window_) window_->hide();
      break;
  }
}

QWidget* HelpBrowserViewer::window() const {
  return window_.get();
}

QTextBrowser* HelpBrowserViewer::browser() const {
  return window_ ? window_->text() : nullptr;
}

}  // namespace zopteran::platform
