#include "files/sheet_settings.h"

#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <utility>

#include "files/sheet_text.h"
#include "fit/curve_fit.h"
#include "fit/curve_value.h"

namespace tg {

namespace {

constexpr std::string_view kSectionStart = "SETTINGS";
constexpr std::string_view kSectionEnd = "END SETTINGS";
constexpr const char* kLineEnd = "\r\n";
// A key longer than this is no key of ours; it is named cut to this.
constexpr std::size_t kLongestKeyShown = 20;

// ---- Value texts: words, cells, ranges, numbers ----

std::vector<std::string_view> words(std::string_view text) {
  std::vector<std::string_view> out;
  while (!text.empty()) {
    const std::size_t blank = text.find(' ');
    if (blank != 0) out.push_back(text.substr(0, blank));
    if (blank == std::string_view::npos) break;
    text.remove_prefix(blank + 1);
  }
  return out;
}

std::string joined(const std::vector<std::string>& parts, const char* between) {
  std::string out;
  for (const std::string& part : parts) out += (out.empty() ? "" : between) + part;
  return out;
}

std::string cellText(CellRef c) { return referenceText(c.row, c.col); }

// A cell of the sheet named exactly as referenceText writes it ("A0".."Y75").
std::optional<CellRef> cellNamed(std::string_view name) {
  const std::optional<TokenReference> ref = tokenReference(name);
  if (!ref || !onSheet(ref->cell) || cellText(ref->cell) != name) return std::nullopt;
  return ref->cell;
}

std::string rangeText(const CellRange& range) { return cellText(range.first) + ".." + cellText(range.last); }

std::optional<CellRange> rangeNamed(std::string_view text) {
  const std::size_t dots = text.find("..");
  if (dots == std::string_view::npos) return std::nullopt;
  const auto first = cellNamed(text.substr(0, dots));
  const auto last = cellNamed(text.substr(dots + 2));
  if (!first || !last) return std::nullopt;
  return CellRange{*first, *last};
}

// A finite single in any decimal form (the writer's is the shortest text
// that reads back as the same value).
std::optional<float> singleNamed(std::string_view text) {
  float value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::string singlesText(std::span<const float> values) {
  std::string out;
  for (const float v : values) out += (out.empty() ? "" : " ") + shortestNumber(v);
  return out;
}

std::optional<std::vector<float>> singlesNamed(std::span<const std::string_view> texts) {
  std::vector<float> values;
  for (const std::string_view text : texts) {
    const auto value = singleNamed(text);
    if (!value) return std::nullopt;
    values.push_back(*value);
  }
  return values;
}

// A word of a list, by the number it stands for.
template <std::size_t N>
struct WordTable {
  std::array<std::pair<int, std::string_view>, N> words;

  std::optional<std::string_view> wordOf(int value) const {
    for (const auto& [v, word] : words)
      if (v == value) return word;
    return std::nullopt;
  }
  std::optional<int> valueOf(std::string_view text) const {
    for (const auto& [v, word] : words)
      if (word == text) return v;
    return std::nullopt;
  }
};

constexpr WordTable<3> kOrders{{{{1, "COLUMNS"}, {2, "ROWS"}, {3, "NATURAL"}}}};
constexpr WordTable<3> kStyles{{{{kStyleBoth, "BOTH"}, {kStyleLine, "LINE"}, {kStyleSymbols, "SYMBOLS"}}}};
constexpr WordTable<5> kGrids{
    {{{kGridNone, "NONE"}, {kGridX, "XGRID"}, {kGridY, "YGRID"}, {kGridBoth, "BOTH"}, {kGridOtherKey, "OTHER"}}}};
constexpr WordTable<4> kFitTypes{
    {{{kFitPolynomial, "POLYNOMIAL"}, {kFitLogX, "Y=F(LN(X))"}, {kFitSemiLog, "SEMI-LOG"}, {kFitLogLog, "LOG-LOG"}}}};

// ---- The settings, one entry each ----

// `index` tells entries of one kind apart (the graphs A..D).
struct SettingEntry {
  std::string_view key;
  int index;
  // The value's text; nothing when it is as on a new sheet.
  std::optional<std::string> (*write)(const SheetSettings&, int index);
  // False when the text is no value of the setting.
  bool (*read)(SheetSettings&, int index, std::string_view value);
  // As on a new sheet.
  void (*reset)(SheetSettings&, int index);
};

// The recalculation order: 0 (a wrong key in the order menu) sweeps by
// columns as 1 does, and is kept as 1.
std::optional<std::string> writeOrder(const SheetSettings& s, int) {
  if (s.recalcOrder != 2 && s.recalcOrder != 3) return std::nullopt;
  return std::string(*kOrders.wordOf(s.recalcOrder));
}
bool readOrder(SheetSettings& s, int, std::string_view value) {
  const auto order = kOrders.valueOf(value);
  if (order) s.recalcOrder = static_cast<std::int16_t>(*order);
  return order.has_value();
}
void resetOrder(SheetSettings& s, int) { s.recalcOrder = 1; }

// The steam formulation: written only for IF97, so that a sheet on the 1969
// equation is written as before.
std::optional<std::string> writeSteam(const SheetSettings& s, int) {
  if (s.steam == SteamFormulation::Equation1969) return std::nullopt;
  return std::string(formulationText(s.steam));
}
bool readSteam(SheetSettings& s, int, std::string_view value) {
  const auto formulation = formulationNamed(value);
  if (!formulation || formulationText(*formulation) != value) return false;
  s.steam = *formulation;
  return true;
}
void resetSteam(SheetSettings& s, int) { s.steam = SteamFormulation::Equation1969; }

// A graph: "X A0..A5 Y B0..B5 STYLE BOTH GRID NONE", its ranges when given.
std::optional<std::string> writeGraph(const SheetSettings& s, int g) {
  const GraphDefinition& graph = s.graphs.graphs[static_cast<std::size_t>(g)];
  if (graph == GraphDefinition{}) return std::nullopt;
  const auto style = kStyles.wordOf(graph.plotStyle);
  const auto grid = kGrids.wordOf(graph.gridMode);
  if (!style || !grid) return std::nullopt;  // no command sets another
  std::vector<std::string> parts;
  if (graph.x) parts.push_back("X " + rangeText(*graph.x));
  if (graph.y) parts.push_back("Y " + rangeText(*graph.y));
  parts.push_back("STYLE " + std::string(*style));
  parts.push_back("GRID " + std::string(*grid));
  return joined(parts, " ");
}
bool readGraph(SheetSettings& s, int g, std::string_view value) {
  GraphDefinition graph;
  const std::vector<std::string_view> w = words(value);
  if (w.size() % 2 != 0) return false;
  for (std::size_t i = 0; i < w.size(); i += 2) {
    const std::string_view name = w[i], text = w[i + 1];
    if (name == "X" || name == "Y") {
      const auto range = rangeNamed(text);
      if (!range) return false;
      (name == "X" ? graph.x : graph.y) = range;
    } else if (name == "STYLE" || name == "GRID") {
      const auto number = name == "STYLE" ? kStyles.valueOf(text) : kGrids.valueOf(text);
      if (!number) return false;
      (name == "STYLE" ? graph.plotStyle : graph.gridMode) = *number;
    } else {
      return false;
    }
  }
  s.graphs.graphs[static_cast<std::size_t>(g)] = graph;
  return true;
}
void resetGraph(SheetSettings& s, int g) { s.graphs.graphs[static_cast<std::size_t>(g)] = {}; }

std::optional<std::string> writeCurrentGraph(const SheetSettings& s, int) {
  if (s.graphs.currentGraph == 0) return std::nullopt;
  return std::string(1, graphLetter(s.graphs.currentGraph));
}
bool readCurrentGraph(SheetSettings& s, int, std::string_view value) {
  if (value.size() != 1 || value[0] < 'A' || value[0] >= 'A' + kGraphCount) return false;
  s.graphs.currentGraph = value[0] - 'A';
  return true;
}
void resetCurrentGraph(SheetSettings& s, int) { s.graphs.currentGraph = 0; }

// The two axis titles, as typed: index 0 the X title, 1 the Y title.
constexpr std::string GraphState::* kAxisTitles[] = {&GraphState::xAxisTitle, &GraphState::yAxisTitle};
std::optional<std::string> writeAxisTitle(const SheetSettings& s, int axis) {
  const std::string& title = s.graphs.*kAxisTitles[axis];
  if (title.empty()) return std::nullopt;
  return title;
}
bool readAxisTitle(SheetSettings& s, int axis, std::string_view value) {
  s.graphs.*kAxisTitles[axis] = std::string(value);
  return true;
}
void resetAxisTitle(SheetSettings& s, int axis) { (s.graphs.*kAxisTitles[axis]).clear(); }

// The fit's X (index 0) or Y values: the cells they were taken from, then
// the values as taken ("A1..A5 100 150 200 250 300"). As in the Data menu,
// new data, a type or a degree leave no current fit: a line read after the
// coefficients makes them stale.
constexpr FitTable FitState::* kFitTables[] = {&FitState::fitDataX, &FitState::fitDataY};
constexpr std::optional<CellRange> FitState::* kFitCells[] = {&FitState::fitRangeX, &FitState::fitRangeY};
std::optional<std::string> writeFitValues(const SheetSettings& s, int axis) {
  const FitTable& table = s.fit.*kFitTables[axis];
  const std::optional<CellRange>& cells = s.fit.*kFitCells[axis];
  if (!cells && fitCount(table) == 0) return std::nullopt;
  std::string out = cells ? rangeText(*cells) : "";
  if (fitCount(table) > 0) out += (out.empty() ? "" : " ") + singlesText(fitValues(table));
  return out;
}
bool readFitValues(SheetSettings& s, int axis, std::string_view value) {
  std::vector<std::string_view> w = words(value);
  std::optional<CellRange> cells;
  if (!w.empty() && w.front().find("..") != std::string_view::npos) {
    cells = rangeNamed(w.front());
    if (!cells) return false;
    w.erase(w.begin());
  }
  const auto values = singlesNamed(w);
  if (!values || !setFitValues(s.fit.*kFitTables[axis], *values)) return false;
  s.fit.*kFitCells[axis] = cells;
  s.fit.fitCurrent = false;
  return true;
}
void resetFitValues(SheetSettings& s, int axis) {
  s.fit.*kFitTables[axis] = {};
  (s.fit.*kFitCells[axis]).reset();
  s.fit.fitCurrent = false;
}

std::optional<std::string> writeFitType(const SheetSettings& s, int) {
  const auto word = kFitTypes.wordOf(s.fit.fitType);
  if (!word) return std::nullopt;
  return std::string(*word);
}
bool readFitType(SheetSettings& s, int, std::string_view value) {
  const auto type = kFitTypes.valueOf(value);
  if (!type) return false;
  s.fit.fitType = *type;
  s.fit.fitCurrent = false;
  return true;
}
void resetFitType(SheetSettings& s, int) {
  s.fit.fitType = 0;
  s.fit.fitCurrent = false;
}

// The degree as typed, whatever it is.
std::optional<std::string> writeFitDegree(const SheetSettings& s, int) {
  if (s.fit.fitDegree == 0) return std::nullopt;
  return shortestNumber(s.fit.fitDegree);
}
bool readFitDegree(SheetSettings& s, int, std::string_view value) {
  const auto degree = singleNamed(value);
  if (!degree) return false;
  s.fit.fitDegree = *degree;
  s.fit.fitCurrent = false;
  return true;
}
void resetFitDegree(SheetSettings& s, int) {
  s.fit.fitDegree = 0;
  s.fit.fitCurrent = false;
}

std::optional<std::string> writeCoefficientCells(const SheetSettings& s, int) {
  if (!s.fit.fitCoefficientCells) return std::nullopt;
  return rangeText(*s.fit.fitCoefficientCells);
}
bool readCoefficientCells(SheetSettings& s, int, std::string_view value) {
  s.fit.fitCoefficientCells = rangeNamed(value);
  return s.fit.fitCoefficientCells.has_value();
}
void resetCoefficientCells(SheetSettings& s, int) { s.fit.fitCoefficientCells.reset(); }

// A current fit's coefficients c1..c(degree + 1), so that @CURVE gives what
// it gave; written after the data, type and degree it belongs to, which it
// must suit. Its fitted values, errors and correlation are the curve's over
// those data.
std::optional<std::string> writeCoefficients(const SheetSettings& s, int) {
  if (!fitReady(s.fit)) return std::nullopt;
  const auto count = static_cast<std::size_t>(s.fit.fitDegree) + 1;
  return singlesText(std::span<const float>(s.fit.fitCoefficients).first(count));
}
bool readCoefficients(SheetSettings& s, int, std::string_view value) {
  FitState& fit = s.fit;
  const std::vector<std::string_view> w = words(value);
  const auto coefficients = singlesNamed(w);
  const int points = fitCount(fit.fitDataX);
  if (!coefficients || !fitTypeValid(fit.fitType) || fit.fitDegree != static_cast<float>(w.size()) - 1 ||
      !degreeAcceptable(fit.fitDegree, points) || points > kMaxFitPoints || fitCount(fit.fitDataY) != points)
    return false;
  const FitResult curve = fittedCurve(fitValues(fit.fitDataX), fitValues(fit.fitDataY), fit.fitType, *coefficients);
  if (!curve.fitted()) return false;
  applyFit(fit, curve);
  return true;
}
void resetCoefficients(SheetSettings& s, int) {
  FitState& fit = s.fit;
  fit.fitCurrent = false;
  fit.fitCoefficients = {};
  fit.fitYCal = {};
  fit.fitPercentError = {};
  fit.fitCorrelation = 0;
}

// The print range's corners as Range gave them.
std::optional<std::string> writePrintRange(const SheetSettings& s, int) {
  const PrintSettings& p = s.print;
  if (p.printFirstRow == 0 && p.printFirstCol == 0 && p.printLastRow == 0 && p.printLastCol == 0) return std::nullopt;
  return rangeText({{p.printFirstRow, p.printFirstCol}, {p.printLastRow, p.printLastCol}});
}
bool readPrintRange(SheetSettings& s, int, std::string_view value) {
  const auto range = rangeNamed(value);
  if (!range) return false;
  PrintSettings& p = s.print;
  p.printFirstRow = static_cast<std::int16_t>(range->first.row);
  p.printFirstCol = static_cast<std::int16_t>(range->first.col);
  p.printLastRow = static_cast<std::int16_t>(range->last.row);
  p.printLastCol = static_cast<std::int16_t>(range->last.col);
  return true;
}
void resetPrintRange(SheetSettings& s, int) {
  const PrintSettings fresh;
  s.print.printFirstRow = fresh.printFirstRow;
  s.print.printFirstCol = fresh.printFirstCol;
  s.print.printLastRow = fresh.printLastRow;
  s.print.printLastCol = fresh.printLastCol;
}

// The title (0), setup codes (1) and line width (2), as their prompts take
// them: a text the prompt would refuse is not read.
struct PrintText {
  std::string PrintSettings::* text;
  std::optional<std::string> (*problem)(std::string_view);
};
constexpr PrintText kPrintTexts[] = {
    {&PrintSettings::printTitle, titleProblem},
    {&PrintSettings::printSetup, setupProblem},
    {&PrintSettings::printLineWidth, lineWidthProblem},
};
std::optional<std::string> writePrintText(const SheetSettings& s, int which) {
  const auto text = kPrintTexts[which].text;
  if (s.print.*text == PrintSettings{}.*text) return std::nullopt;
  return s.print.*text;
}
bool readPrintText(SheetSettings& s, int which, std::string_view value) {
  if (kPrintTexts[which].problem(value)) return false;
  s.print.*kPrintTexts[which].text = std::string(value);
  return true;
}
void resetPrintText(SheetSettings& s, int which) {
  const auto text = kPrintTexts[which].text;
  s.print.*text = PrintSettings{}.*text;
}

// In the order they are written; the fit's coefficients come after what
// they must suit.
constexpr SettingEntry kEntries[] = {
    {"ORDER", 0, writeOrder, readOrder, resetOrder},
    {"STEAM", 0, writeSteam, readSteam, resetSteam},
    {"GRAPH A", 0, writeGraph, readGraph, resetGraph},
    {"GRAPH B", 1, writeGraph, readGraph, resetGraph},
    {"GRAPH C", 2, writeGraph, readGraph, resetGraph},
    {"GRAPH D", 3, writeGraph, readGraph, resetGraph},
    {"GRAPH CURRENT", 0, writeCurrentGraph, readCurrentGraph, resetCurrentGraph},
    {"GRAPH X TITLE", 0, writeAxisTitle, readAxisTitle, resetAxisTitle},
    {"GRAPH Y TITLE", 1, writeAxisTitle, readAxisTitle, resetAxisTitle},
    {"FIT X", 0, writeFitValues, readFitValues, resetFitValues},
    {"FIT Y", 1, writeFitValues, readFitValues, resetFitValues},
    {"FIT TYPE", 0, writeFitType, readFitType, resetFitType},
    {"FIT DEGREE", 0, writeFitDegree, readFitDegree, resetFitDegree},
    {"FIT CELLS", 0, writeCoefficientCells, readCoefficientCells, resetCoefficientCells},
    {"FIT COEFFICIENTS", 0, writeCoefficients, readCoefficients, resetCoefficients},
    {"PRINT RANGE", 0, writePrintRange, readPrintRange, resetPrintRange},
    {"PRINT TITLE", 0, writePrintText, readPrintText, resetPrintText},
    {"PRINT SETUP", 1, writePrintText, readPrintText, resetPrintText},
    {"PRINT WIDTH", 2, writePrintText, readPrintText, resetPrintText},
};

const SettingEntry* entryOf(std::string_view key) {
  for (const SettingEntry& entry : kEntries)
    if (entry.key == key) return &entry;
  return nullptr;
}

// ---- The section's lines ----

// Lines end at LF, the CR before it dropped; `ended` is false for a last
// line that has no LF: the file was cut in it.
struct SectionLine {
  std::string_view text;
  bool ended = true;
};

class SectionLines {
 public:
  explicit SectionLines(std::string_view bytes) : rest_(bytes) {}
  bool done() const { return rest_.empty(); }
  SectionLine next() {
    const std::size_t lf = rest_.find('\n');
    SectionLine line{rest_.substr(0, lf), lf != std::string_view::npos};
    rest_.remove_prefix(lf == std::string_view::npos ? rest_.size() : lf + 1);
    if (line.ended && !line.text.empty() && line.text.back() == '\r') line.text.remove_suffix(1);
    return line;
  }

 private:
  std::string_view rest_;
};

// What an editor or an old program may leave after the end line.
bool onlyFiller(std::string_view bytes) {
  return bytes.find_first_not_of(" \t\r\n\x1a") == std::string_view::npos;
}

std::string keyShown(std::string_view line) {
  const std::string_view key = line.substr(0, line.find('='));
  return lineSafeText(key.substr(0, kLongestKeyShown));
}

// Every setting as on a new sheet.
void resetSheetSettings(SheetSettings& settings) {
  for (const SettingEntry& entry : kEntries) entry.reset(settings, entry.index);
}

}  // namespace

std::string formatSettingsSection(const SheetSettings& settings) {
  std::string lines;
  for (const SettingEntry& entry : kEntries)
    if (const auto value = entry.write(settings, entry.index))
      lines += std::string(entry.key) + "=" + lineSafeText(*value) + kLineEnd;
  if (lines.empty()) return {};
  return std::string(kSectionStart) + kLineEnd + lines + std::string(kSectionEnd) + kLineEnd;
}

SettingsRead parseSettingsSection(std::string_view bytes, SheetSettings& settings) {
  SettingsRead read;
  if (onlyFiller(bytes)) return read;
  SectionLines lines(bytes);
  const SectionLine start = lines.next();
  if (!start.ended || start.text != kSectionStart) {
    read.notRead.push_back("the lines after the end line");
    return read;
  }
  read.found = true;
  resetSheetSettings(settings);
  while (!lines.done()) {
    const SectionLine line = lines.next();
    if (line.ended && line.text == kSectionEnd) return read;
    if (line.text.empty() && line.ended) continue;
    const std::size_t equals = line.text.find('=');
    const SettingEntry* entry = equals == std::string_view::npos ? nullptr : entryOf(line.text.substr(0, equals));
    // A line cut short may still read, as a shorter value: it is not taken.
    if (!line.ended || !entry || !entry->read(settings, entry->index, line.text.substr(equals + 1))) {
      if (entry) entry->reset(settings, entry->index);
      read.notRead.push_back(keyShown(line.text));
    }
  }
  read.cutShort = true;
  return read;
}

void restoreSettingsSection(std::string_view section, SheetSettings& settings) {
  resetSheetSettings(settings);
  parseSettingsSection(section, settings);
}

std::string notReadText(const SettingsRead& read) {
  std::string text = joined(read.notRead, ", ");
  if (read.cutShort) text += std::string(text.empty() ? "" : "; ") + "the section is cut short";
  return text;
}

void followMovedCells(SheetSettings& settings, const ReferenceMap& moves) {
  if (moves.empty()) return;
  const auto follow = [&](CellRef cell) { return moves.target(cell).value_or(cell); };
  const auto followRange = [&](std::optional<CellRange>& range) {
    if (range) range = CellRange{follow(range->first), follow(range->last)};
  };
  for (GraphDefinition& graph : settings.graphs.graphs) {
    followRange(graph.x);
    followRange(graph.y);
  }
  followRange(settings.fit.fitRangeX);
  followRange(settings.fit.fitRangeY);
  followRange(settings.fit.fitCoefficientCells);
  PrintSettings& p = settings.print;
  const CellRef first = follow({p.printFirstRow, p.printFirstCol});
  const CellRef last = follow({p.printLastRow, p.printLastCol});
  p.printFirstRow = static_cast<std::int16_t>(first.row);
  p.printFirstCol = static_cast<std::int16_t>(first.col);
  p.printLastRow = static_cast<std::int16_t>(last.row);
  p.printLastCol = static_cast<std::int16_t>(last.col);
}

}  // namespace tg
