#include "platform/graphics/chart_screen.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "platform/graphics/draw_macro.h"

namespace tg {

namespace {

// The plot area in pixels.
constexpr int kPlotLeft = 64;
constexpr int kPlotWidth = kChartViewWidth;
constexpr int kPlotRight = kPlotLeft + kPlotWidth;
constexpr int kPlotBottom = kChartViewHeight;
constexpr int kXAxisRight = 639;
constexpr int kTickLength = 4;

// Text positions: the labels sit below the X axis (row INT(167 / 8) + 3)
// and left of the Y axis (column INT(64 / 8) - 4).
constexpr int kXLabelRow = kPlotBottom / kCellPixels + 3;
constexpr int kYLabelCol = kPlotLeft / kCellPixels - 4;
constexpr int kXLabelColumns = 7;
constexpr int kXTitleRow = 25;
constexpr int kLongestXTitle = 72;
constexpr int kLongestYTitle = 22;
constexpr int kNoteCol = 60;
constexpr int kMostYTicks = 11;

// Background labels keep to the plot's rows and columns clear of the
// scale notes on rows 1 and 2.
constexpr int kFirstLabelRow = 3;
constexpr int kLastLabelRow = kPlotBottom / kCellPixels;  // 20
constexpr int kFirstLabelCol = kPlotLeft / kCellPixels + 2;

// Series look -> dash pattern and symbol; each symbol starts and ends at
// its point, so a line drawn after it starts from the point itself.
struct SeriesLook {
  std::uint16_t pattern;
  std::string_view symbol;
};
constexpr SeriesLook kLooks[kChartLooks] = {
    {0xFFFF, "BU2R4D4L8U4R4BD2"},                    // rectangle 8 wide, 4 high
    {0xCCCC, "BD3L6M+6,-6M+6,+6L6BU3"},              // triangle, base 12 wide 3 below, apex 3 above
    {0xFF00, "BD4M+6,-4M-6,-4M-6,+4M+6,+4BU4"},      // diamond 12 wide, 8 high
    {0xB000, "BD3M+5,-2U3M-5,-2M-5,+2D3M+5,+2BU3"},  // six sides, 10 wide, 7 high
};
// The h-s chart in patterns no series has: the saturation line every other
// pixel, the isobars a pixel in eight; the critical point a small cross.
constexpr std::uint16_t kSaturationPattern = 0xAAAA;
constexpr std::uint16_t kIsobarPattern = 0x8080;
constexpr std::string_view kCriticalCross = "BU3D6BU3BL3R6BL3";

// A pixel coordinate from its exact value: halves go to the even pixel.
int toPixel(float v) { return static_cast<int>(std::clamp(std::nearbyint(v), -32768.0f, 32767.0f)); }

class ScreenChart {
 public:
  ScreenChart(const ChartDrawing& chart, GraphicsScreen& screen) : chart_(chart), screen_(screen) {}

  int px(float x) const {
    return toPixel((x - chart_.x.min) * kPlotWidth / (chart_.x.max - chart_.x.min) + kPlotLeft);
  }
  int py(float y) const {
    return toPixel(kPlotBottom - kPlotBottom * (y - chart_.y.min) / (chart_.y.max - chart_.y.min));
  }
  PixelPoint at(ChartPoint p) const { return {px(p.x), py(p.y)}; }

  void background() {
    for (const BackgroundCurve& curve : chart_.background.curves) {
      Dash dash{curve.kind == BackgroundKind::SaturationLine ? kSaturationPattern : kIsobarPattern};
      for (std::size_t i = 1; i < curve.points.size(); ++i)
        screen_.drawLine(at(curve.points[i - 1]), at(curve.points[i]), dash);
    }
    for (const ChartPoint& p : chart_.background.criticalPoint) drawMacro(screen_, at(p), kCriticalCross);
    for (const BackgroundCurve& curve : chart_.background.curves)
      if (!curve.label.empty() && !curve.points.empty()) label(at(curve.points.back()), curve.label);
  }

  void axes() {
    screen_.drawLine({kPlotLeft, 0}, {kPlotLeft, kPlotBottom});
    screen_.drawLine({kPlotLeft, kPlotBottom}, {kXAxisRight, kPlotBottom});
  }

  void series(const ChartSeries& s) {
    if (s.points.empty()) return;
    const SeriesLook& look = kLooks[std::clamp(s.look, 0, kChartLooks - 1)];
    Dash dash{look.pattern};
    PixelPoint previous = at(s.points.front());
    screen_.setPixel(previous.x, previous.y);
    if (s.symbols) drawMacro(screen_, previous, look.symbol);
    for (std::size_t i = 1; i < s.points.size(); ++i) {
      const PixelPoint p = at(s.points[i]);
      if (s.line) screen_.drawLine(previous, p, dash);
      if (s.symbols) {
        screen_.setPixel(p.x, p.y);
        drawMacro(screen_, p, look.symbol);
      }
      previous = p;
    }
  }

  void titles() {
    const std::string_view xTitle = chart_.x.title, yTitle = chart_.y.title;
    if (!xTitle.empty()) {
      const int length = std::min<int>(static_cast<int>(xTitle.size()), kLongestXTitle);
      screen_.printAt(kXTitleRow, (kLongestXTitle - length) / 2 + 9, xTitle);
    }
    const int length = std::min<int>(static_cast<int>(yTitle.size()), kLongestYTitle);
    const int top = (kLongestYTitle - length) / 2;
    for (int t = 1; t <= length; ++t) screen_.printAt(top + t, 1, yTitle.substr(static_cast<std::size_t>(t - 1), 1));
  }

  void scaleNotes() {
    if (!chart_.x.scaleNote.empty()) screen_.printAt(1, kNoteCol, chart_.x.scaleNote);
    if (!chart_.y.scaleNote.empty()) screen_.printAt(2, kNoteCol, chart_.y.scaleNote);
  }

  void xTicks() {
    int u = 0;
    for (const ChartTick& tick : chart_.x.ticks) {
      const int col = kXLabelColumns * u++ + 6;
      if (col <= kGraphicsTextCols) screen_.printAt(kXLabelRow, col, tick.label);
      const int x = px(tick.value);
      screen_.drawLine({x, kPlotBottom - kTickLength}, {x, kPlotBottom});
      if (chart_.x.grid) screen_.drawLine({x, kPlotBottom}, {x, 0});
    }
  }

  void yTicks() {
    int j = 0;
    for (const ChartTick& tick : chart_.y.ticks) {
      if (j < kMostYTicks) screen_.printAt(21 - 2 * j++, kYLabelCol, tick.label);
      const int y = py(tick.value);
      screen_.drawLine({kPlotLeft, y}, {kPlotLeft + kTickLength, y});
      if (chart_.y.grid) screen_.drawLine({kPlotLeft + kTickLength, y}, {kPlotRight, y});
    }
  }

 private:
  // A background label in the text cells by its point, moved left and into
  // the plot's rows as needed; left out where it would cover another.
  void label(PixelPoint p, std::string_view text) {
    const int length = static_cast<int>(text.size());
    const int row = std::clamp(p.y / kCellPixels + 1, kFirstLabelRow, kLastLabelRow);
    const int col = std::clamp(p.x / kCellPixels + 1, kFirstLabelCol, kGraphicsTextCols - length + 1);
    if (col < kFirstLabelCol) return;
    for (int c = col; c < col + length; ++c)
      if (screen_.textAt(row, c)) return;
    screen_.printAt(row, col, text);
  }

  const ChartDrawing& chart_;
  GraphicsScreen& screen_;
};

}  // namespace

void drawChart(const ChartDrawing& chart, GraphicsScreen& screen) {
  screen.clear();
  ScreenChart draw(chart, screen);
  draw.background();
  draw.axes();
  for (const ChartSeries& s : chart.series) draw.series(s);
  draw.titles();
  draw.scaleNotes();
  draw.xTicks();
  draw.yTicks();
}

}  // namespace tg
