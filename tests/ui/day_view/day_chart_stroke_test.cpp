#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <cmath>
#include <functional>
#include <optional>

#include "desktop_palettes.h"
#include "row_name.h"
#include "ui/day_view/day_chart.h"
#include "ui_fixture.h"

namespace zopteran::ui {
namespace {

using calc::CalcInputs;
using calc::DayProfile;
using calc::kMinutesPerDay;
using calc::LineKind;
using calc::TariffSettings;
using testing::UiTest;

// The lines as they were first drawn: every minute its own step, 2,881
// points a line, whether the total changes there or not.
class PerMinuteChart : public DayChart {
 protected:
  void strokeLines(QPainter& painter, const Layout& l) const override {
    for (LineKind line : {LineKind::Teisoku, LineKind::Kousoku}) {
      QPainterPath path;
      bool drawing = false;
      for (int m = 0; m < kMinutesPerDay; ++m) {
        const calc::MinuteTotal& total = profile()->total(line, m);
        if (!total.ok()) {
          drawing = false;
          continue;
        }
        const QPointF start(l.x(m), std::round(l.y(total.yen)));
        if (drawing) {
          path.lineTo(start);
        } else {
          path.moveTo(start);
        }
        path.lineTo(l.x(m + 1), start.y());
        drawing = true;
      }
      painter.setPen(linePen(line));
      painter.drawPath(path);
    }
  }
};

struct Day {
  CalcInputs inputs;
  TariffSettings tariffs;
};

using Change = std::function<void(Day&)>;

struct StrokeCase {
  const char* name;
  Change change;
  int width;
  int height;
  std::optional<int> marked;
  int cursor;
};

using zopteran::testing::PrintTo;

void Kilobytes(Day& d, const char* size) {
  d.inputs.UnitOption0 = true;
  d.inputs.FileSize = size;
}

const StrokeCase kStrokeCases[] = {
    {"DesignDay", [](Day& d) { Kilobytes(d, "1000"); }, 720, 400, 14 * 60 + 30, 21 * 60 + 30},
    {"StartUp", [](Day&) {}, 720, 400, std::nullopt, 0},
    // A width that puts the minutes' edges off whole pixels.
    {"OddWidth", [](Day& d) { Kilobytes(d, "1000"); }, 1013, 377, 3 * 60, 8 * 60},
    {"Narrow", [](Day& d) { Kilobytes(d, "1000"); }, 430, 230, std::nullopt, 12 * 60},
    {"FractionalRates",
     [](Day& d) {
       Kilobytes(d, "1000");
       d.tariffs.TeisokuHirumaRyoukin = "8.3";
       d.tariffs.DenwaKijyunRyoukin = "10.01";
       d.inputs.TeisokuTelOption0 = false;
     },
     800, 420, 19 * 60, 23 * 60},
    {"WindowsPastMidnight",
     [](Day& d) {
       Kilobytes(d, "1000");
       d.tariffs.HostYakanKaishiJi = "20";
       d.tariffs.HostYakanKaishiFun = "45";
       d.tariffs.HostYakanSyuuryouJi = "05";
       d.tariffs.DenwaShinyaKaishiJi = "23";
       d.tariffs.DenwaShinyaKaishiFun = "30";
       d.tariffs.DenwaShinyaSyuuryouJi = "4";
       d.tariffs.DenwaYakanKaishiJi = "21";
       d.tariffs.DenwaYakanSyuuryouJi = "1";
     },
     720, 400, 0, 1439},
    // Blank through the daytime band: each line ends at the gap and starts again.
    {"Gaps",
     [](Day& d) {
       Kilobytes(d, "1000");
       d.tariffs.DenwaHirumaDai1 = "";
     },
     720, 400, std::nullopt, 2 * 60},
    {"HighSpeedGapOnly",
     [](Day& d) {
       Kilobytes(d, "1000");
       d.inputs.KousokuTelOption0 = false;
       d.tariffs.DenwaHirumaDai2 = '0';  // a char: g++ 12 -O3 -Wrestrict, GCC bug 105329
     },
     720, 400, 10 * 60, 9 * 60},
    // Neighbouring totals that land on the same pixel row.
    {"StepsSmallerThanAPixel",
     [](Day& d) {
       Kilobytes(d, "1000");
       d.tariffs.TeisokuYakanRyoukin = "9.99";
       d.tariffs.KousokuYakanRyoukin = "24.999";
     },
     720, 400, std::nullopt, 5 * 60},
    {"NegativeTotals", [](Day& d) { d.tariffs.TeisokuOverHead = "-100"; }, 720, 400, 0, 0},
    {"FlatDay",
     [](Day& d) {
       Kilobytes(d, "1000");
       d.tariffs.HostYakanSyuuryouJi = "03";
       d.tariffs.DenwaShinyaSyuuryouJi = "23";
       d.tariffs.DenwaShinyaSyuuryouFun = "00";
       d.tariffs.DenwaYakanSyuuryouJi = "19";
     },
     720, 400, std::nullopt, 700},
    {"NothingComputes", [](Day& d) { d.inputs.FileSize = "abc"; }, 720, 400, std::nullopt, 0},
};

struct Look {
  const char* name;
  double scale;
  bool dark;
};

const Look kLooks[] = {
    {"Scale1Light", 1, false},
    {"Scale2Light", 2, false},
    {"Scale1Dark", 1, true},
    {"Scale2Dark", 2, true},
};

class DayChartStrokeTest : public UiTest, public ::testing::WithParamInterface<StrokeCase> {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    palette_ = QApplication::palette();
  }
  void TearDown() override {
    QApplication::setPalette(palette_);
    UiTest::TearDown();
  }

 private:
  QPalette palette_;
};

void SetUpChart(DayChart& chart, const StrokeCase& c) {
  Day day;
  c.change(day);
  chart.resize(c.width, c.height);
  chart.setProfile(DayProfile(day.inputs, day.tariffs));
  chart.setMarkedMinute(c.marked);
  chart.setCursorMinute(c.cursor);
}

QImage Render(DayChart& chart, double scale) {
  QImage image(chart.size() * scale, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(scale);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  chart.render(&painter);
  painter.end();
  return image;
}

// How many pixels inside `within` (in the chart's own units) have this colour.
int PixelsOf(const QImage& image, const QColor& colour, const QRectF& within) {
  const QRect pixels =
      QRectF(within.topLeft() * image.devicePixelRatio(), within.size() * image.devicePixelRatio())
          .toAlignedRect();
  int count = 0;
  for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
    for (int x = pixels.left(); x <= pixels.right(); ++x) {
      count += image.pixelColor(x, y) == colour ? 1 : 0;
    }
  }
  return count;
}

TEST_P(DayChartStrokeTest, LooksAsWhenEveryMinuteWasStroked) {
  const StrokeCase& c = GetParam();
  for (const Look& look : kLooks) {
    SCOPED_TRACE(look.name);
    QApplication::setPalette(look.dark ? testing::DarkDesktop() : QPalette());
    DayChart chart;
    PerMinuteChart reference;
    SetUpChart(chart, c);
    SetUpChart(reference, c);
    const QImage drawn = Render(chart, look.scale);
    const QImage expected = Render(reference, look.scale);
    ASSERT_EQ(drawn.size(), QSize(c.width, c.height) * look.scale);
    int differing = 0;
    for (int y = 0; y < drawn.height(); ++y) {
      for (int x = 0; x < drawn.width(); ++x) {
        if (drawn.pixel(x, y) != expected.pixel(x, y)) ++differing;
      }
    }
    EXPECT_EQ(differing, 0);
    if (differing > 0) {
      const QString base = QDir(folder()).filePath(QString::fromUtf8(c.name) + look.name);
      drawn.save(base + QStringLiteral("_drawn.png"));
      expected.save(base + QStringLiteral("_expected.png"));
    }
    // Not two empty pictures: each line that computes is drawn in the plot.
    for (LineKind line : {LineKind::Teisoku, LineKind::Kousoku}) {
      const bool computes = chart.profile()->cheapest(line).has_value();
      EXPECT_EQ(PixelsOf(drawn, DayChart::lineColour(line), chart.plotRect()) > 0, computes);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Days, DayChartStrokeTest, ::testing::ValuesIn(kStrokeCases),
                         zopteran::testing::RowName());

}  // namespace
}  // namespace zopteran::ui
