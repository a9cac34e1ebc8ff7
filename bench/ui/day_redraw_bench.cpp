#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include "calc/day_profile.h"
#include "ui/day_view/day_chart.h"

namespace {

using zopteran::calc::CalcInputs;
using zopteran::calc::DayProfile;
using zopteran::calc::TariffSettings;
using zopteran::ui::DayChart;

const CalcInputs kInputs{.FileSize = "1000", .UnitOption0 = true};

// The chart is painted into an image of its own size, as the window system
// would ask for it after an update.
void PaintChart(DayChart& chart, QImage& image) {
  image.fill(Qt::white);
  QPainter painter(&image);
  chart.render(&painter);
}

// What every calculation of the main window costs while the view is open:
// the whole day computed again and the chart painted.
void DayRedraw(benchmark::State& state) {
  DayChart chart;
  chart.resize(chart.sizeHint());
  QImage image(chart.size(), QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    chart.setProfile(DayProfile(kInputs, TariffSettings{}));
    PaintChart(chart, image);
    benchmark::DoNotOptimize(image.constBits());
  }
}

// The paint alone, for a cursor move.
void DayChartPaint(benchmark::State& state) {
  DayChart chart;
  chart.resize(chart.sizeHint());
  chart.setProfile(DayProfile(kInputs, TariffSettings{}));
  QImage image(chart.size(), QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    PaintChart(chart, image);
    benchmark::DoNotOptimize(image.constBits());
  }
}

BENCHMARK(DayRedraw)->Unit(benchmark::kMillisecond);
BENCHMARK(DayChartPaint)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
