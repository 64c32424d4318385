#include "history/sheet_history.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "sheet/cell_display.h"

namespace tg {

namespace {

constexpr std::size_t kMostFileMarks = 32;

int cellIndex(int row, int col) { return row * kColCount + col; }

bool sameAttr(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }

// A step's cells, one after the other: the attribute, then the text and the
// formula, each as its length and its bytes.
void packNumber(std::string& out, std::uint32_t value) {
  char bytes[sizeof value];
  std::memcpy(bytes, &value, sizeof value);
  out.append(bytes, sizeof value);
}

void packCell(std::string& out, const std::string& text, const std::string& formula, float attr) {
  packNumber(out, std::bit_cast<std::uint32_t>(attr));
  packNumber(out, static_cast<std::uint32_t>(text.size()));
  out += text;
  packNumber(out, static_cast<std::uint32_t>(formula.size()));
  out += formula;
}

class PackedReader {
 public:
  explicit PackedReader(std::string_view packed) : rest_(packed) {}
  float attr() { return std::bit_cast<float>(number()); }
  std::string_view text() {
    const std::uint32_t size = number();
    std::string_view text = rest_.substr(0, size);
    rest_.remove_prefix(size);
    return text;
  }

 private:
  std::uint32_t number() {
    std::uint32_t value = 0;
    std::memcpy(&value, rest_.data(), sizeof value);
    rest_.remove_prefix(sizeof value);
    return value;
  }
  std::string_view rest_;
};

}  // namespace

std::size_t SheetHistory::Step::bytes() const {
  std::size_t total = sizeof(Step) + name.capacity() + packed.capacity() + cells.capacity() * sizeof(cells[0]);
  if (fileName) total += fileName->capacity();
  if (settings) total += settings->capacity();
  return total;
}

SheetHistory::SheetFields SheetHistory::fieldsOf(const Sheet& s) {
  return {s.usedLastRow, s.usedLastCol, s.recalcStatus, s.recalcOrder, s.steamFormulation};
}

void SheetHistory::setFields(Sheet& s, const SheetFields& f) {
  s.usedLastRow = f.usedLastRow;
  s.usedLastCol = f.usedLastCol;
  s.recalcStatus = f.recalcStatus;
  s.recalcOrder = f.recalcOrder;
  s.steamFormulation = f.steamFormulation;
}

SheetHistory::SheetHistory(const SheetDocument& d)
    : baseline_(d.sheet),
      baselineFileName_(d.fileName),
      baselineSettings_(d.settings ? d.settings->text() : std::string()),
      startView_(d.view) {
  markFile(d.fileName);
}

bool SheetHistory::record(SheetDocument& d, std::string_view name) {
  Step step;
  Sheet& s = d.sheet;
  for (int r = 0; r <= kMaxRow; ++r) {
    for (int c = 0; c <= kMaxCol; ++c) {
      std::string& oldText = baseline_.cellText[r][c];
      std::string& oldFormula = baseline_.cellFormula[r][c];
      float& oldAttr = baseline_.cellAttr[r][c];
      const std::string& text = s.cellText[r][c];
      const std::string& formula = s.cellFormula[r][c];
      const float attr = s.cellAttr[r][c];
      const bool sameRest = oldFormula == formula && sameAttr(oldAttr, attr);
      if (sameRest && oldText == text) continue;
      if (!(sameRest && sameOnceDrawn(oldText, text))) {
        step.cells.push_back(static_cast<std::uint16_t>(cellIndex(r, c)));
        packCell(step.packed, oldText, oldFormula, oldAttr);
        oldFormula = formula;
        oldAttr = attr;
      }
      oldText = text;
    }
  }
  step.fieldsBefore = fieldsOf(baseline_);
  step.fieldsAfter = fieldsOf(s);
  setFields(baseline_, step.fieldsAfter);
  bool changed = !step.cells.empty() || !step.fieldsBefore.sameSettings(step.fieldsAfter);
  if (d.settings) {
    std::string settings = d.settings->text();
    if (settings != baselineSettings_) {
      changed = true;
      step.settings = std::exchange(baselineSettings_, std::move(settings));
    }
  }
  if (d.fileName != baselineFileName_) {
    std::string before = std::exchange(baselineFileName_, d.fileName);
    if (changed && !name.empty()) step.fileName = std::move(before);
  }
  step.viewBefore = startView_;
  step.viewAfter = d.view;
  startView_ = d.view;
  if (!changed || name.empty()) return false;

  step.name = name;
  step.contentBefore = content_;
  content_ = ++lastContent_;
  step.contentAfter = content_;
  for (const Step& forgotten : undone_) stepBytes_ -= forgotten.bytes();
  undone_.clear();
  stepBytes_ += step.bytes();
  done_.push_back(std::move(step));
  keepWithinBounds();
  return true;
}

StepTaken SheetHistory::apply(Step& step, SheetDocument& d, bool forward) {
  stepBytes_ -= step.bytes();
  // The settings as they stand, before the sheet's own fields (the order is
  // one of both) change under them.
  std::optional<std::string> settingsNow;
  if (step.settings && d.settings) settingsNow = d.settings->text();
  StepTaken taken{step.name, {}};
  taken.cells.reserve(step.cells.size());
  std::string otherSide;
  otherSide.reserve(step.packed.size());
  PackedReader stored(step.packed);
  Sheet& s = d.sheet;
  for (std::uint16_t index : step.cells) {
    const int r = index / kColCount, c = index % kColCount;
    taken.cells.push_back({r, c});
    std::string& text = s.cellText[r][c];
    std::string& formula = s.cellFormula[r][c];
    float& attr = s.cellAttr[r][c];
    packCell(otherSide, text, formula, attr);
    attr = stored.attr();
    text = stored.text();
    formula = stored.text();
    baseline_.cellText[r][c] = text;
    baseline_.cellFormula[r][c] = formula;
    baseline_.cellAttr[r][c] = attr;
  }
  step.packed = std::move(otherSide);

  const SheetFields& fields = forward ? step.fieldsAfter : step.fieldsBefore;
  setFields(s, fields);
  setFields(baseline_, fields);
  d.view = forward ? step.viewAfter : step.viewBefore;
  startView_ = d.view;
  if (step.fileName) {
    std::swap(*step.fileName, d.fileName);
    baselineFileName_ = d.fileName;
  }
  if (settingsNow) {
    d.settings->restore(*step.settings);
    step.settings = std::move(settingsNow);
    baselineSettings_ = d.settings->text();
  }
  content_ = forward ? step.contentAfter : step.contentBefore;
  stepBytes_ += step.bytes();
  return taken;
}

std::optional<StepTaken> SheetHistory::takeStep(std::deque<Step>& from, std::deque<Step>& to, SheetDocument& d,
                                                bool forward) {
  if (from.empty()) return std::nullopt;
  Step step = std::move(from.back());
  from.pop_back();
  StepTaken taken = apply(step, d, forward);
  to.push_back(std::move(step));
  keepWithinBounds();
  return taken;
}

std::optional<StepTaken> SheetHistory::undo(SheetDocument& d) { return takeStep(done_, undone_, d, false); }
std::optional<StepTaken> SheetHistory::redo(SheetDocument& d) { return takeStep(undone_, done_, d, true); }

void SheetHistory::keepWithinBounds() {
  while (done_.size() > kMaxSteps || (done_.size() > kMinSteps && stepBytes_ > kMemoryBudget)) {
    stepBytes_ -= done_.front().bytes();
    done_.pop_front();
  }
}

void SheetHistory::markFile(const std::string& fileName) {
  forgetFile(fileName);
  if (savedAs_.size() >= kMostFileMarks) savedAs_.erase(savedAs_.begin());
  savedAs_.emplace_back(content_, fileName);
}

void SheetHistory::forgetFile(const std::string& fileName) {
  std::erase_if(savedAs_, [&](const auto& mark) { return mark.second == fileName; });
}

bool SheetHistory::unsaved(const std::string& fileName) const {
  return std::none_of(savedAs_.begin(), savedAs_.end(),
                      [&](const auto& mark) { return mark.first == content_ && mark.second == fileName; });
}

}  // namespace tg
