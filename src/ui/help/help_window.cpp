#include "ui/help/help_window.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QStatusBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>

#include "ui/help/help_text.h"
#include "ui/help/readable_link.h"
#include "ui/windows/frame_margins.h"
#include "ui/windows/keep_clear.h"
#include "ui/windows/open_beside.h"

namespace zopteran::ui {
namespace {

const QString kTitle = QStringLiteral("ゾプテラン ヘルプ");
const QString kContentsAnchor = QStringLiteral("contents");
constexpr QSize kInitialSize(600, 520);
// As small as it is made to open beside its owner rather than over it: a
// topic's heading and a few lines of it, with the tool bar.
constexpr QSize kSmallestSize(280, 200);

QString MissingFilePage(const QString& helpFile) {
  return QStringLiteral(
             "<h3>ヘルプファイルを開けません</h3>"
             "<p>ヘルプファイル「%1」が見つからないか、読み込めませんでした。</p>"
             "<p>ヘルプファイル ZOPTERAN.HLP がプログラムと同じフォルダーにあるか"
             "確認してください。</p>")
      .arg(helpFile.toHtmlEscaped());
}

}  // namespace

HelpWindow::HelpWindow(const ExternalOpener& opener) : opener_(opener) {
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
  layout->setSpacing(0);
  layout->addWidget(makeToolBar());
  layout->addWidget(text_);
  status_ = new QStatusBar(this);
  status_->setObjectName(QStringLiteral("HelpStatus"));
  status_->setSizeGripEnabled(false);
  status_->hide();
  layout->addWidget(status_);
  resize(kInitialSize);
  QObject::connect(text_, &QTextBrowser::anchorClicked, this,
                   [this](const QUrl& url) { followLink(url); });
  // Backspace goes back from the text only: in the search field it edits.
  auto* backspace = new QShortcut(QKeySequence(Qt::Key_Backspace), text_);
  backspace->setContext(Qt::WidgetShortcut);
  QObject::connect(backspace, &QShortcut::activated, this, [this] { step(-1); });
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  QObject::connect(escape, &QShortcut::activated, this, &QWidget::close);
  updateSteps();
}

QTextBrowser* HelpWindow::text() const {
  return text_;
}

void HelpWindow::showTopic(QWidget* owner, const QString& helpFile, int topic) {
  owner_ = owner;
  load(helpFile);
  if (!isVisible()) {
    create();
    followModal();
    placeOnOwnersScreen();
    show();
  }
  if (isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
  raise();
  activateWindow();
  // The keys of the text (arrows, Page Down, Tab to a link) at once.
  text_->setFocus(Qt::OtherFocusReason);
  goTo(QString::number(topic));
}

bool HelpWindow::event(QEvent* event) {
  // Where the user leaves it, read while it shows: once hidden, the frame
  // a window manager no longer reports is gone from Qt's reckoning too.
  if ((event->type() == QEvent::Move || event->type() == QEvent::Resize) && windowHandle() &&
      windowHandle()->isVisible()) {
    leftAt_ = frameGeometry();
  }
  if (event->type() == QEvent::WindowBlocked) {
    // Not right away: Qt is still walking its windows.
    QTimer::singleShot(0, this, [this]() { followModal(); });
  }
  return QWidget::event(event);
}

void HelpWindow::load(const QString& helpFile) {
  // Set before the text: the style sheet applies as the page is read.
  text_->document()->setDefaultStyleSheet(
      QStringLiteral("a[href] { color: %1; }").arg(ReadableLinkColour(text_->palette()).name()));
  QFile file(helpFile);
  loaded_ = file.open(QIODevice::ReadOnly);
  if (loaded_) {
    text_->setHtml(QString::fromUtf8(file.readAll()));
  } else {
    text_->setHtml(MissingFilePage(helpFile));
  }
  text_->updateMargins();
}

// An unknown topic shows the file from its start, the general topic. The
// place left is kept for 戻る.
void HelpWindow::goTo(const QString& anchor) {
  const QTextBlock block = loaded_ ? AnchorBlock(*text_->document(), anchor) : QTextBlock();
  Place to;
  if (block.isValid()) {
    // The topic's heading at the top, with the space above it, rather
    // than its first line flush against the edge.
    const QRectF area = text_->document()->documentLayout()->blockBoundingRect(block);
    const qreal above = std::max(block.blockFormat().topMargin(), qreal(kHelpTextMargin));
    to = {block.position(), std::max(0, qRound(area.top() - above))};
  }
  if (!places_.empty()) {
    places_[here_] = here();
    places_.resize(here_ + 1);
  }
  places_.push_back(to);
  here_ = places_.size() - 1;
  showPlace(to);
}

// 戻る (-1) and 進む (+1) through the places seen.
void HelpWindow::step(int by) {
  const bool possible = by < 0 ? here_ > 0 : here_ + 1 < places_.size();
  if (!possible) return;
  places_[here_] = here();
  here_ = by < 0 ? here_ - 1 : here_ + 1;
  showPlace(places_[here_]);
}

HelpWindow::Place HelpWindow::here() const {
  return {text_->textCursor().position(), text_->verticalScrollBar()->value()};
}

void HelpWindow::showPlace(const Place& place) {
  QTextCursor cursor(text_->document());
  cursor.setPosition(std::min(place.position, text_->document()->characterCount() - 1));
  text_->setTextCursor(cursor);
  text_->verticalScrollBar()->setValue(place.scroll);
  findStatus_->clear();
  status_->hide();
  updateSteps();
}

void HelpWindow::updateSteps() {
  back_->setEnabled(here_ > 0);
  forward_->setEnabled(here_ + 1 < places_.size());
}

// "#topic" within this file is followed and a web page handed to the
// desktop's browser; a link to another file, program or scheme is left
// alone.
void HelpWindow::followLink(const QUrl& url) {
  if (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https")) {
    status_->hide();
    if (opener_) {
      QPointer<HelpWindow> self(this);
      opener_(url, [self, url] {
        if (self) self->tellNotOpened(url);
      });
    }
    return;
  }
  if (!url.scheme().isEmpty() || !url.host().isEmpty() || !url.path().isEmpty()) return;
  if (!url.hasFragment()) return;
  goTo(url.fragment());
}

// A web link that no program could open: said below the text, until the
// next topic or link.
void HelpWindow::tellNotOpened(const QUrl& url) {
  // The link last: a long one is what the line cuts, never the words.
  status_->showMessage(
      QStringLiteral("リンク先を開けるブラウザーが見つかりません: %1").arg(url.toDisplayString()));
  status_->setToolTip(url.toDisplayString());
  status_->show();
}

void HelpWindow::followModal() {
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

QToolBar* HelpWindow::makeToolBar() {
  auto* bar = new QToolBar(this);
  bar->setObjectName(QStringLiteral("HelpToolBar"));
  bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
  bar->setMovable(false);
  auto add = [bar](const char* name, const QString& text, const QString& tip,
                   const QKeySequence& key) {
    QAction* action = bar->addAction(text);
    action->setObjectName(QString::fromLatin1(name));
    action->setToolTip(tip);
    action->setShortcut(key);
    action->setShortcutContext(Qt::WindowShortcut);
    return action;
  };
  QAction* contents = add("HelpContents", QStringLiteral("目次"),
                          QStringLiteral("目次を表示します"), QKeySequence());
  QObject::connect(contents, &QAction::triggered, this, [this] { goTo(kContentsAnchor); });
  back_ = add("HelpBack", QStringLiteral("戻る"),
              QStringLiteral("前に表示していた場所に戻ります（Alt+←、Backspace）"),
              QKeySequence(Qt::ALT | Qt::Key_Left));
  QObject::connect(back_, &QAction::triggered, this, [this] { step(-1); });
  forward_ = add("HelpForward", QStringLiteral("進む"),
                 QStringLiteral("「戻る」を押す前の場所に進みます（Alt+→）"),
                 QKeySequence(Qt::ALT | Qt::Key_Right));
  QObject::connect(forward_, &QAction::triggered, this, [this] { step(+1); });
  bar->addSeparator();

  auto* label = new QLabel(QStringLiteral("検索："), bar);
  find_ = new QLineEdit(bar);
  find_->setObjectName(QStringLiteral("HelpFind"));
  find_->setPlaceholderText(QStringLiteral("このトピックの中を検索"));
  find_->setToolTip(
      QStringLiteral("表示中のトピックの中を検索します（Ctrl+F）。Enter キーで次を検索します。"));
  find_->setClearButtonEnabled(true);
  find_->setMaximumWidth(200);
  find_->setAccessibleName(QStringLiteral("検索"));
  // Half way between the text and the field: some schemes leave the hint
  // in a colour that hardly shows on a dark field.
  QPalette hint = find_->palette();
  const QColor ink = hint.color(QPalette::Text);
  const QColor field = hint.color(QPalette::Base);
  hint.setColor(QPalette::PlaceholderText,
                QColor((ink.red() + field.red()) / 2, (ink.green() + field.green()) / 2,
                       (ink.blue() + field.blue()) / 2));
  find_->setPalette(hint);
  label->setBuddy(find_);
  findStatus_ = new QLabel(bar);
  findStatus_->setObjectName(QStringLiteral("HelpFindStatus"));
  findStatus_->setContentsMargins(6, 0, 6, 0);
  bar->addWidget(label);
  bar->addWidget(find_);
  bar->addWidget(findStatus_);
  auto* find = new QShortcut(QKeySequence::Find, this);
  QObject::connect(find, &QShortcut::activated, this, [this] {
    find_->setFocus(Qt::ShortcutFocusReason);
    find_->selectAll();
  });
  QObject::connect(find_, &QLineEdit::textEdited, this, [this] { findInTopic(false); });
  QObject::connect(find_, &QLineEdit::returnPressed, this, [this] { findInTopic(true); });
  return bar;
}

// The topic a search looks in: the one of the last hit or heading gone to
// while it is in view, else the one at the top of the view.
std::pair<int, int> HelpWindow::currentTopic() const {
  const QTextCursor cursor = text_->textCursor();
  const bool inView = text_->viewport()->rect().intersects(text_->cursorRect(cursor));
  const int position =
      inView ? cursor.selectionStart() : text_->cursorForPosition(QPoint(0, 0)).position();
  return TopicAround(*text_->document(), position);
}

// The first hit of the search text in the topic shown or, with `next`,
// the one after the hit selected, from the topic's top again after its
// last.
void HelpWindow::findInTopic(bool next) {
  const QString wanted = find_->text();
  findStatus_->clear();
  if (wanted.isEmpty()) return;
  const auto [first, last] = currentTopic();
  const QTextCursor selected = text_->textCursor();
  const bool afterHit = next && selected.hasSelection() && selected.selectionStart() >= first &&
                        selected.selectionEnd() <= last;
  const int from = afterHit ? selected.selectionEnd() : first;
  auto findFrom = [this, &wanted, first = first, last = last](int start) {
    const QTextCursor hit = text_->document()->find(wanted, start);
    const bool inside =
        !hit.isNull() && hit.selectionStart() >= first && hit.selectionEnd() <= last;
    return inside ? hit : QTextCursor();
  };
  QTextCursor hit = findFrom(from);
  if (hit.isNull() && from != first) hit = findFrom(first);
  if (hit.isNull()) {
    findStatus_->setText(QStringLiteral("見つかりません"));
    return;
  }
  text_->setTextCursor(hit);
  text_->ensureCursorVisible();
}

// Inside the available area of the owner's screen, beside the owner where
// there is room, else where it covers the least of it and never over the
// buttons that close it: a window manager may put a new window anywhere,
// and one opened over a window low on the screen would run off it. The
// frame is known before the window shows (FrameMarginsOf), so the title bar
// lies on the screen from the first opening on. Shown again, it keeps the
// place and size the user gave it, pulled back inside the area.
void HelpWindow::placeOnOwnersScreen() {
  // Beside the window it serves: the one F1 was pressed in (the settings
  // window, the day view), else the owner.
  QWidget* owner = QApplication::activeWindow();
  if (!owner || owner == this) owner = owner_ ? owner_->window() : nullptr;
  if (owner == this) owner = nullptr;
  QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  const QMargins margins = FrameMarginsOf(*this);
  QRect frame;
  // Opened again for the same window: where the user left it.
  if (placed_ && placedFor_ == owner) {
    frame = KeepInside(leftAt_.isValid() ? leftAt_ : frameGeometry(), area);
  } else {
    const QRect beside = owner ? owner->frameGeometry() : area;
    const BesideRoom room{owner ? KeepClearOf(*owner) : QRect(), kSmallestSize.grownBy(margins)};
    frame = FrameBeside(BesideRule::kSideOrLeastCovering, beside, kInitialSize.grownBy(margins),
                        area, room);
  }
  PlaceFrame(*this, frame, margins);
  placed_ = true;
  placedFor_ = owner;
  leftAt_ = frame;
}

QWindow* HelpWindow::ownerWindow() const {
  if (!owner_) return nullptr;
  QWidget* top = owner_->window();
  return top == this ? nullptr : top->windowHandle();
}

}  // namespace zopteran::ui
