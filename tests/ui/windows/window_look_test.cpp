// The windows as designed whatever the desktop: under a dark or a
// high-contrast desktop palette each comes out pixel for pixel as under the
// light one, in the design's colours, while the menu bar follows the desktop;
// the frame captions stand on the frames' top lines, clear of the controls;
// the settings window shows no icon. Pictures for a person to look at land in
// $ZOPTERAN_SHOTS when it is set.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <string>

#include "desktop_palettes.h"
#include "ipa_fonts.h"
#include "qt_print.h"
#include "ui/windows/about_window.h"
#include "ui/windows/err_form.h"
#include "ui/windows/main_window.h"
#include "ui/windows/settei_window.h"
#include "ui_fixture.h"

namespace zopteran::ui::testing {
namespace {

// ---- desktop palettes -------------------------------------------------------

QPalette LightDesktop() {
  return QApplication::style()->standardPalette();
}

// A high-contrast scheme: white and yellow on black, cyan selection.
QPalette HighContrastDesktop() {
  QPalette p(Qt::white, Qt::black, Qt::white, Qt::white, Qt::white, Qt::white, Qt::white, Qt::black,
             Qt::black);
  p.setColor(QPalette::Highlight, Qt::cyan);
  p.setColor(QPalette::HighlightedText, Qt::black);
  p.setColor(QPalette::Button, Qt::black);
  p.setColor(QPalette::ButtonText, Qt::yellow);
  p.setColor(QPalette::ToolTipBase, Qt::black);
  p.setColor(QPalette::ToolTipText, Qt::yellow);
  p.setColor(QPalette::PlaceholderText, Qt::green);
  p.setColor(QPalette::Disabled, QPalette::WindowText, Qt::green);
  p.setColor(QPalette::Disabled, QPalette::Text, Qt::green);
  p.setColor(QPalette::Disabled, QPalette::ButtonText, Qt::green);
  return p;
}

struct Desktop {
  const char* name;
  QPalette (*palette)();
};

const Desktop kDesktops[] = {
    {"light", LightDesktop},
    {"dark", DarkDesktop},
    {"highcontrast", HighContrastDesktop},
};

void Keep(const QImage& image, const std::string& name) {
  const QString folder = qEnvironmentVariable("ZOPTERAN_SHOTS");
  if (folder.isEmpty()) return;
  QDir().mkpath(folder);
  image.save(folder + "/" + QString::fromStdString(name) + ".png");
  // And three times as large, to look at single pixels.
  image.scaled(image.size() * 3, Qt::IgnoreAspectRatio, Qt::FastTransformation)
      .save(folder + "/" + QString::fromStdString(name) + "_x3.png");
}

// Each test sets desktop palettes of its own; the application's palette and
// caret come back afterwards.
class DesktopPaletteTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    saved_ = QApplication::palette();
    flashTime_ = QApplication::cursorFlashTime();
    QApplication::setCursorFlashTime(0);  // a steady caret, the same in every picture
  }
  void TearDown() override {
    QApplication::setPalette(saved_);
    QApplication::setCursorFlashTime(flashTime_);
    UiTest::TearDown();
  }

  QPalette saved_;
  int flashTime_ = 0;
};

QImage Rgb(const QPixmap& pixmap) {
  QImage image = pixmap.toImage().convertToFormat(QImage::Format_RGB32);
  image.setDevicePixelRatio(pixmap.devicePixelRatio());
  return image;
}

// The colour at `point` (logical pixels of `widget`) in a picture of `root`.
QColor At(const QImage& picture, QWidget* root, QWidget* widget, QPoint point) {
  const QPoint logical = widget->mapTo(root, point);
  const double ratio = picture.devicePixelRatio();
  return QColor(
      picture.pixel(int(logical.x() * ratio + ratio / 2), int(logical.y() * ratio + ratio / 2)));
}

// ---- the windows, each built under a desktop palette -------------------------

enum class Which { Main, Settei, About, Message };

const char* NameOf(Which which) {
  switch (which) {
    case Which::Main:
      return "main";
    case Which::Settei:
      return "settei";
    case Which::About:
      return "about";
    case Which::Message:
      return "message";
  }
  return "?";
}

const char* const kMessage = "未入力の項目があるなど、設定に誤りがあります。";

// Builds the window after `desktop` was made the application's palette, as
// at a start under that theme, shows it as the active window and hands it to
// `look` while it is up. The message window is modal, so it is looked at
// from inside its display. A window that never came up fails the calling
// row: its `look`, and every expectation in it, never ran.
void WhileUp(Which which, const QPalette& desktop, const std::function<void(QWidget*)>& look) {
  QApplication::setPalette(desktop);
  bool looked = false;
  const auto lookAt = [&](QWidget* window) {
    looked = true;
    look(window);
  };
  auto showActive = [](QWidget* window) {
    window->show();
    QApplication::setActiveWindow(window);
    return QTest::qWaitForWindowActive(window);
  };
  switch (which) {
    case Which::Main: {
      MainWindow window;
      ASSERT_TRUE(showActive(&window));
      lookAt(&window);
      break;
    }
    case Which::Settei: {
      SetteiWindow window;
      ASSERT_TRUE(showActive(&window));
      lookAt(&window);
      break;
    }
    case Which::About: {
      AboutWindow window;
      ASSERT_TRUE(showActive(&window));
      lookAt(&window);
      break;
    }
    case Which::Message: {
      ErrForm form;
      AnswerNextModal([&](QWidget* modal) {
        lookAt(modal);
        QTest::mouseClick(modal->findChild<QPushButton*>("Command1"), Qt::LeftButton);
      });
      form.showMessage(QString::fromUtf8(kMessage));
      // An answer still waiting for its window would give up in a later
      // test; it gives up in this one.
      if (!looked) {
        EXPECT_TRUE(QTest::qWaitFor([] { return Pending().count == 0; }, 10000));
      }
      break;
    }
  }
  EXPECT_TRUE(looked) << "the " << NameOf(which) << " window never came up";
}

// The part of a window drawn from its design: the main window's client area
// (its menu bar is the desktop's), the whole of the others.
QWidget* Designed(QWidget* window) {
  if (auto* main = qobject_cast<MainWindow*>(window)) return main->clientArea();
  return window;
}

QImage Picture(Which which, const QPalette& desktop, const std::string& name) {
  QImage picture;
  WhileUp(which, desktop, [&](QWidget* window) { picture = Rgb(Designed(window)->grab()); });
  Keep(picture, name);
  return picture;
}

// ---- the same pixels under every desktop palette ----------------------------

struct PaletteCase {
  Which which;
  Desktop desktop;
};

void PrintTo(const PaletteCase& c, std::ostream* os) {
  *os << NameOf(c.which) << " under " << c.desktop.name;
}

class SamePixelsTest : public DesktopPaletteTest,
                       public ::testing::WithParamInterface<PaletteCase> {};

TEST_P(SamePixelsTest, AsUnderTheLightPalette) {
  const PaletteCase& c = GetParam();
  const std::string prefix = NameOf(c.which);
  const QImage light = Picture(c.which, LightDesktop(), prefix + "_light");
  const QImage other = Picture(c.which, c.desktop.palette(), prefix + "_" + c.desktop.name);
  ASSERT_FALSE(light.isNull());
  ASSERT_FALSE(other.isNull());
  ASSERT_EQ(other.size(), light.size());
  int differing = 0;
  QPoint first(-1, -1);
  for (int y = 0; y < light.height(); ++y) {
    for (int x = 0; x < light.width(); ++x) {
      if (light.pixel(x, y) == other.pixel(x, y)) continue;
      if (differing++ == 0) first = QPoint(x, y);
    }
  }
  EXPECT_EQ(differing, 0) << "first at device pixel " << first.x() << "," << first.y() << ": "
                          << QColor(other.pixel(first)).name().toStdString() << " instead of "
                          << QColor(light.pixel(first)).name().toStdString();
}

std::vector<PaletteCase> PaletteCases() {
  std::vector<PaletteCase> cases;
  for (Which which : {Which::Main, Which::Settei, Which::About, Which::Message}) {
    for (const Desktop& desktop : kDesktops) {
      if (std::string(desktop.name) != "light") cases.push_back({which, desktop});
    }
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Windows, SamePixelsTest, ::testing::ValuesIn(PaletteCases()),
                         [](const ::testing::TestParamInfo<PaletteCase>& row) {
                           return std::string(NameOf(row.param.which)) + "_" +
                                  row.param.desktop.name;
                         });

// ---- and those pixels in the design's colours --------------------------------

// What a point of a control shows: exactly a colour; a dark dot (a chosen
// option's, whose smoothing the style decides), no channel above 100; or, for
// a text, some pixel of the control's inside in about that colour.
enum class Check { Exactly, Dot, Ink };

struct DesignPoint {
  Which which;
  const char* control;  // objectName; nullptr for the window's designed part
  QPoint at;            // logical pixels in the control (not for Ink)
  Check check;
  QColor colour;
  const char* what;
};

void PrintTo(const DesignPoint& p, std::ostream* os) {
  *os << NameOf(p.which) << " " << p.what;
}

// Whether some pixel of `rect` (logical, in `widget`) is within `tolerance`
// of `colour` in every channel.
bool HasInk(const QImage& picture, QWidget* root, QWidget* widget, const QRect& rect,
            const QColor& colour, int tolerance = 48) {
  for (int y = rect.top(); y <= rect.bottom(); ++y) {
    for (int x = rect.left(); x <= rect.right(); ++x) {
      const QColor c = At(picture, root, widget, {x, y});
      if (std::abs(c.red() - colour.red()) <= tolerance &&
          std::abs(c.green() - colour.green()) <= tolerance &&
          std::abs(c.blue() - colour.blue()) <= tolerance) {
        return true;
      }
    }
  }
  return false;
}

// The middle of an option button's indicator, where a chosen one has its dot.
QPoint IndicatorMiddle(QAbstractButton* button) {
  QStyleOptionButton option;
  option.initFrom(button);
  return button->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, button).center();
}

class DesignColourTest : public DesktopPaletteTest,
                         public ::testing::WithParamInterface<DesignPoint> {};

TEST_P(DesignColourTest, UnderEveryDesktopPalette) {
  const DesignPoint& p = GetParam();
  // The texts' ink is that of the window faces.
  if (p.check == Check::Ink && !HaveIpaFonts()) GTEST_SKIP() << kNoIpaFonts;
  for (const Desktop& desktop : kDesktops) {
    WhileUp(p.which, desktop.palette(), [&](QWidget* window) {
      QWidget* root = Designed(window);
      const QImage picture = Rgb(root->grab());
      QWidget* control =
          p.control ? window->findChild<QWidget*>(QString::fromUtf8(p.control)) : root;
      ASSERT_NE(control, nullptr) << p.control;
      if (p.check != Check::Ink) {
        const QPoint at = p.at == QPoint(-1, -1) && qobject_cast<QAbstractButton*>(control)
                              ? IndicatorMiddle(static_cast<QAbstractButton*>(control))
                              : p.at;
        const QColor seen = At(picture, root, control, at);
        if (p.check == Check::Exactly) {
          EXPECT_EQ(seen, p.colour) << desktop.name;
        } else {
          EXPECT_LE(std::max({seen.red(), seen.green(), seen.blue()}), 100)
              << desktop.name << ": " << seen.name().toStdString();
        }
      } else {
        EXPECT_TRUE(
            HasInk(picture, root, control, control->rect().adjusted(2, 2, -2, -2), p.colour))
            << desktop.name;
      }
    });
  }
}

const QPoint kIndicator(-1, -1);  // the middle of an option button's indicator
const QColor kBlack(0, 0, 0);
const QColor kWhite(255, 255, 255);
const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);
const QColor kLightYellow(255, 255, 128);
const QColor kCyan(0, 255, 255);
const QColor kGreen(0, 255, 0);
const QColor kLightGrey(192, 192, 192);
const QColor kGrey(128, 128, 128);

// clang-format off
const DesignPoint kDesignPoints[] = {
    {Which::Main, nullptr, {2, 2}, Check::Exactly, kLightYellow, "client area"},
    {Which::Main, "Frame6", {140, 60}, Check::Exactly, kCyan, "low-speed frame"},
    {Which::Main, "Frame1", {140, 60}, Check::Exactly, kCyan, "high-speed frame"},
    {Which::Main, "Frame5", {20, 40}, Check::Exactly, kGreen, "file-size frame"},
    {Which::Main, "Frame2", {80, 64}, Check::Exactly, kLightGrey, "time frame"},
    {Which::Main, "JikanTei", {10, 10}, Check::Exactly, kLightYellow, "result"},
    {Which::Main, "FileSize", {10, 10}, Check::Exactly, kWhite, "file-size field"},
    {Which::Main, "DefTimeJi", {3, 3}, Check::Exactly, kWhite, "hour field"},
    {Which::Main, "Label10", {}, Check::Ink, kBlack, "caption text"},
    {Which::Main, "JikanTei", {}, Check::Ink, kBlack, "result text"},
    {Which::Main, "DefTimeJi", {}, Check::Ink, kBlack, "field text"},
    {Which::Main, "UnitOption(1)", {}, Check::Ink, kBlue, "unit button text"},
    {Which::Main, "JikokuOption(1)", {}, Check::Ink, kBlack, "time button text"},
    {Which::Main, "TeisokuTelOption(0)", kIndicator, Check::Dot, kBlack, "chosen indicator"},
    {Which::Main, "TeisokuTelOption(1)", kIndicator, Check::Exactly, kWhite, "indicator not chosen"},
    {Which::Main, "UnitOption(0)", kIndicator, Check::Exactly, kWhite, "unit indicator not chosen"},
    {Which::Settei, nullptr, {1, 1}, Check::Exactly, kGrey, "window"},
    {Which::Settei, "Frame5", {430, 60}, Check::Exactly, kLightGrey, "host frame"},
    {Which::Settei, "Frame6", {300, 20}, Check::Exactly, kGrey, "phone frame"},
    {Which::Settei, "DenwaYakanKaishiJi", {4, 4}, Check::Exactly, kWhite, "field"},
    {Which::Settei, "DenwaYakanKaishiJi", {}, Check::Ink, kBlack, "field text"},
    {Which::Settei, "TeisokuHirumaRyoukin", {}, Check::Ink, QColor(0, 0, 128), "selection"},
    {Which::Settei, "modoru", {}, Check::Ink, kBlack, "button text"},
    {Which::About, nullptr, {2, 2}, Check::Exactly, kLightGrey, "window"},
    {Which::About, "Line1", {20, 1}, Check::Exactly, kBlack, "rule"},
    {Which::About, "Label1", {}, Check::Ink, kBlack, "black text"},
    {Which::About, "Label3", {}, Check::Ink, kBlack, "window-text text"},
    {Which::About, "Command1", {}, Check::Ink, kBlack, "button text"},
    {Which::Message, nullptr, {2, 2}, Check::Exactly, kRed, "margin"},
    {Which::Message, "ErrorMessage", {6, 60}, Check::Exactly, kWhite, "message background"},
    {Which::Message, "ErrorMessage", {0, 60}, Check::Exactly, kBlack, "message border, left"},
    {Which::Message, "ErrorMessage", {60, 0}, Check::Exactly, kBlack, "message border, top"},
    {Which::Message, "ErrorMessage", {}, Check::Ink, kRed, "message text"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Points, DesignColourTest, ::testing::ValuesIn(kDesignPoints),
                         [](const ::testing::TestParamInfo<DesignPoint>& row) {
                           std::string name =
                               std::string(NameOf(row.param.which)) + "_" + row.param.what;
                           for (char& ch : name) {
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           }
                           return name;
                         });

// ---- the menu bar keeps the desktop's menu colours --------------------------

// WCAG's contrast ratio of two colours.
double Contrast(const QColor& a, const QColor& b) {
  auto luminance = [](const QColor& c) {
    auto channel = [](double v) {
      return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
  };
  const double la = luminance(a);
  const double lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The most contrasting pixel of `rect` (logical) against `background`.
double InkContrast(const QImage& picture, QWidget* widget, const QRect& rect,
                   const QColor& background) {
  double most = 1.0;
  for (int y = rect.top(); y <= rect.bottom(); ++y) {
    for (int x = rect.left(); x <= rect.right(); ++x) {
      most = std::max(most, Contrast(At(picture, widget, widget, {x, y}), background));
    }
  }
  return most;
}

TEST_F(DesktopPaletteTest, MenuBarTextReadsOnTheDesktopsMenuColoursUnderADarkPalette) {
  const QPalette dark = DarkDesktop();
  WhileUp(Which::Main, dark, [&](QWidget* window) {
    QMenuBar* bar = static_cast<MainWindow*>(window)->menuBar();
    const QImage picture = Rgb(bar->grab());
    Keep(picture, "menubar_dark");
    // Right of the last item the bar is empty.
    const QColor background = At(picture, bar, bar, {bar->width() - 3, bar->height() / 2});
    EXPECT_EQ(background, dark.color(QPalette::Window));
    for (QAction* action : bar->actions()) {
      EXPECT_GE(InkContrast(picture, bar, bar->actionGeometry(action), background), 7.0)
          << action->objectName().toStdString();
    }
    // Its drop-down likewise.
    auto* help = window->findChild<QMenu*>("Help_Menu");
    const QImage dropDown = Rgb(help->grab());
    Keep(dropDown, "dropdown_dark");
    const QColor menuBackground = At(dropDown, help, help, {help->width() - 4, 4});
    for (QAction* action : help->actions()) {
      EXPECT_GE(InkContrast(dropDown, help, help->actionGeometry(action), menuBackground), 7.0)
          << action->objectName().toStdString();
    }
  });
}

// ---- frame captions ----------------------------------------------------------

struct FrameCase {
  Which which;
  const char* frame;
};

void PrintTo(const FrameCase& c, std::ostream* os) {
  *os << NameOf(c.which) << " " << c.frame;
}

class FrameCaptionTest : public DesktopPaletteTest,
                         public ::testing::WithParamInterface<FrameCase> {};

// The caption as the frame alone draws it (without its controls): the
// device pixels that are neither the frame's colour nor its line colours.
QRect CaptionInk(const QImage& frameAlone, const QGroupBox* frame) {
  const QPalette& palette = frame->palette();
  const QRgb face = palette.color(QPalette::Window).rgb();
  const QRgb dark = palette.color(QPalette::Dark).rgb();
  const QRgb light = palette.color(QPalette::Light).rgb();
  QRect ink;
  for (int y = 0; y < frameAlone.height() / 2; ++y) {
    for (int x = 0; x < frameAlone.width(); ++x) {
      const QRgb c = frameAlone.pixel(x, y);
      if (c != face && c != dark && c != light) ink |= QRect(x, y, 1, 1);
    }
  }
  return ink;
}

TEST_P(FrameCaptionTest, StandsOnTheTopLineClearOfTheLeftLineAndOfTheControls) {
  if (!HaveIpaFonts()) GTEST_SKIP() << kNoIpaFonts;
  const FrameCase& c = GetParam();
  WhileUp(c.which, LightDesktop(), [&](QWidget* window) {
    auto* frame = window->findChild<QGroupBox*>(QString::fromUtf8(c.frame));
    ASSERT_NE(frame, nullptr);
    const QImage whole = Rgb(frame->grab());
    const double ratio = whole.devicePixelRatio();
    QImage alone(whole.size(), QImage::Format_RGB32);
    alone.setDevicePixelRatio(ratio);
    frame->render(&alone, {}, {}, QWidget::DrawWindowBackground);
    Keep(alone, std::string(NameOf(c.which)) + "_" + c.frame + "_alone");
    Keep(whole, std::string(NameOf(c.which)) + "_" + c.frame);

    const QRect ink = CaptionInk(alone, frame);
    ASSERT_FALSE(ink.isEmpty());
    const QRgb light = frame->palette().color(QPalette::Light).rgb();
    // The light half of the etched line: its top row, found right of any caption.
    const int right = alone.width() - int(4 * ratio);
    int top = 0;
    while (top < alone.height() && alone.pixel(right, top) != light) ++top;
    ASSERT_LT(top, alone.height() / 2);

    // On the top line: the line runs through the caption, not along its edge.
    const QString rows = QStringLiteral("ink rows %1-%2").arg(ink.top()).arg(ink.bottom());
    EXPECT_GT(top, ink.top() + ink.height() / 4) << rows.toStdString();
    EXPECT_LT(top, ink.bottom() - ink.height() / 4) << rows.toStdString();
    // A little right of the left corner, the line showing before it.
    EXPECT_GE(ink.left(), int(5 * ratio));
    EXPECT_LE(ink.left(), int(12 * ratio));
    const int lightColumn = int(1 * ratio);
    for (int x = lightColumn; x < ink.left() - int(3 * ratio); ++x) {
      EXPECT_EQ(alone.pixel(x, top), light) << "top line at " << x;
    }
    // Broken behind the caption, with a gap on either side.
    for (int x = ink.left() - int(1 * ratio); x <= ink.right() + int(1 * ratio); ++x) {
      EXPECT_NE(alone.pixel(x, top), light) << "line through the caption at " << x;
    }
    EXPECT_EQ(alone.pixel(ink.right() + int(4 * ratio), top), light) << "line after the caption";
    // The left line whole from the top line down.
    for (int y = top; y < alone.height() - int(3 * ratio); ++y) {
      EXPECT_EQ(alone.pixel(lightColumn, y), light) << "left line at " << y;
    }
    // No control of the frame covers any of it.
    int covered = 0;
    for (int y = ink.top(); y <= ink.bottom(); ++y) {
      for (int x = ink.left(); x <= ink.right(); ++x)
        covered += whole.pixel(x, y) != alone.pixel(x, y);
    }
    EXPECT_EQ(covered, 0);
  });
}

INSTANTIATE_TEST_SUITE_P(
    Frames, FrameCaptionTest,
    ::testing::Values(FrameCase{Which::Main, "Frame6"}, FrameCase{Which::Main, "Frame1"},
                      FrameCase{Which::Main, "Frame5"}, FrameCase{Which::Main, "Frame2"},
                      FrameCase{Which::Settei, "Frame5"}, FrameCase{Which::Settei, "Frame1"},
                      FrameCase{Which::Settei, "Frame6"}, FrameCase{Which::Settei, "Frame7"}),
    [](const ::testing::TestParamInfo<FrameCase>& row) {
      return std::string(NameOf(row.param.which)) + "_" + row.param.frame;
    });

// ---- the settings window's icon ----------------------------------------------

TEST_F(DesktopPaletteTest, SettingsWindowShowsNoIconNotEvenTheProgramsOwn) {
  SetteiWindow window;
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  for (const QIcon& icon : {window.windowIcon(), window.windowHandle()->icon()}) {
    for (int size : {16, 32, 48}) EXPECT_TRUE(icon.pixmap(size).isNull()) << size;
  }
  // The other windows keep the program's.
  EXPECT_FALSE(QApplication::windowIcon().pixmap(32).isNull());
}

}  // namespace
}  // namespace zopteran::ui::testing
