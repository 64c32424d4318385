#include "formula/formula_compiler.h"

#include <string>
#include <vector>

#include "engineering/turbine_functions.h"
#include "formula/dispatcher.h"
#include "formula/evaluator.h"
#include "formula/fault_check.h"
#include "formula/formula_grammar.h"
#include "formula/formula_values.h"
#include "formula/function_handlers.h"
#include "sheet/text_value.h"

namespace tg {

namespace {

constexpr int kLastSlot = kSlotCount - 1;
using Kind = CompiledCallKind;

// The walk's reading, step by step as the walk takes it. Indices are
// 0-based into `text`, which is workFormula as the walk holds it: the "0"
// before a leading sign, and the call marks ("|") made and undone where
// the readers make and undo them, since the evaluator of each part sees
// them. Every operand reader returns where the walk goes on: past the
// character that ends the operand, which the walk passes over.
class Compiler {
 public:
  Compiler(std::string_view formula, CompiledCode& out) : out_(out), firstCall_(out.calls.size()) {
    if (!formula.empty() && (formula[0] == '-' || formula[0] == '+')) text_.push_back('0');
    text_.append(formula);
  }

  bool compile() {
    // A typed "|" would make the two walks disagree; the walk reports it.
    if (text_.find('|') != std::string::npos) return false;
    return part(0, text_.size(), 1);
  }

 private:
  std::string_view upTo(std::size_t end) const { return std::string_view(text_).substr(0, end); }

  void mark(std::size_t at) {
    marks_.push_back({at, text_[at]});
    text_[at] = '|';
  }
  void undoMarks(std::size_t count) {
    while (marks_.size() > count) {
      text_[marks_.back().at] = marks_.back().was;
      marks_.pop_back();
    }
  }

  void emit(CompiledInstruction instruction) { out_.code.push_back(instruction); }
  static CompiledInstruction instruction(CompiledOp op, int operands = 0) {
    CompiledInstruction i;
    i.op = op;
    i.operands = static_cast<std::uint8_t>(operands);
    return i;
  }

  // The part [begin, end), its first operand in slot `first`: its operands
  // in order, then the evaluator's steps over them.
  bool part(std::size_t begin, std::size_t end, int first) {
    if (first > kLastSlot) return false;
    int count = 0;
    for (std::size_t at = begin; at < end;) {
      const OperandStart start = operandStartAt(upTo(end), at);
      if (start == OperandStart::kNone) {
        ++at;
        continue;
      }
      const int slot = first + count;
      if (slot > kLastSlot) return false;
      std::size_t next = 0;
      const bool read = start == OperandStart::kFunction    ? function(at, end, slot, next)
                        : start == OperandStart::kSteamCall ? steamCall(at, end, slot, next)
                        : start == OperandStart::kReference ? reference(at, end, next)
                                                            : number(at, end, next);
      if (!read) return false;
      ++count;
      at = next;
    }
    steps_.clear();
    const std::size_t slotCount = static_cast<std::size_t>(kSlotCount - (first - 1));
    if (recordReduction(std::string_view(text_).substr(begin, end - begin), count, slotCount, steps_) !=
        EvaluatorResult::kEvaluated)
      return false;
    if (count == 0) {
      emit(instruction(CompiledOp::kNumber));  // an empty part is 0, as its slot holds
      return true;
    }
    for (const ReductionStep step : steps_) {
      CompiledInstruction reduction = instruction(CompiledOp::kStep, count);
      reduction.stepOp = step.op;
      reduction.first = step.left;
      reduction.second = step.right;
      emit(reduction);
    }
    if (count > 1) emit(instruction(CompiledOp::kCollapse, count));
    return true;
  }

  bool number(std::size_t at, std::size_t end, std::size_t& next) {
    const std::string_view text = upTo(end);
    const NumberScan scan = scanNumber(text, at);
    CompiledInstruction literal = instruction(CompiledOp::kNumber);
    if (!scan.wellFormed || !roundedToSingle(textValue(text.substr(at, scan.end - at)), literal.number))
      return false;
    emit(literal);
    next = scan.end + 1;
    return true;
  }

  bool reference(std::size_t at, std::size_t end, std::size_t& next) {
    const ReferenceScan scan = scanReference(upTo(end), at);
    // No name, a row no 16 bits hold, a cell off the sheet: the walk fails.
    if (!scan.named || !(scan.row <= kMaxRow) || scan.col > kMaxCol) return false;
    CompiledInstruction cell = instruction(CompiledOp::kCell);
    cell.first = static_cast<std::uint8_t>(scan.row);
    cell.second = static_cast<std::uint8_t>(scan.col);
    emit(cell);
    next = scan.end + 1;
    return true;
  }

  void emitCall(const CompiledCall& call, int arguments) {
    CompiledInstruction calling = instruction(CompiledOp::kCall, arguments);
    calling.call = static_cast<std::uint16_t>(out_.calls.size() - firstCall_);
    out_.calls.push_back(call);
    emit(calling);
  }

  // readArguments: the list whose "(" is at `open`, each argument a part of
  // its own from slot `slot` on. False where the list does not close or an
  // argument fails.
  bool arguments(std::size_t open, std::size_t end, int slot, int& count, std::size_t& next,
                 std::string* comparison = nullptr) {
    count = 0;
    if (open >= end) return false;
    mark(open);
    for (std::size_t from = open + 1;;) {
      const ArgumentScan argument = scanArgument(upTo(end), from, comparison != nullptr);
      if (argument.terminator == '\0') return false;
      const std::size_t marks = marks_.size();
      if (!part(from, argument.end, slot + count)) return false;
      undoMarks(marks);
      ++count;
      from = argument.end + 1;
      if (argument.terminator == ')') {
        mark(argument.end);
        next = argument.end + 2;
        return true;
      }
      if (argument.terminator != ',') {
        ComparisonScan scan = scanComparison(upTo(end), argument.end);
        *comparison = std::move(scan.text);
        from = scan.end;
      }
    }
  }

  // readRangeArgument: the range whose "(" is at `open`.
  bool range(std::size_t open, std::size_t end, RangeScan& scan, std::size_t& next) {
    if (open >= end) return false;
    mark(open);
    try {
      scan = scanRange(upTo(end), open + 1);
    } catch (const EvaluationFault&) {
      return false;  // a row past 16 bits
    }
    if (scan.error != FormulaErrorReason::None) return false;
    mark(scan.closeAt);
    next = scan.closeAt + 2;
    return true;
  }

  // A call that reads a list of `expected` arguments (any number when
  // kArgumentsVary).
  bool listCall(CompiledCall call, std::size_t open, std::size_t end, int slot, int expected, std::size_t& next) {
    int count = 0;
    if (!arguments(open, end, slot, count, next)) return false;
    if (expected != kArgumentsVary && count != expected) return false;
    emitCall(call, count);
    return true;
  }

  bool function(std::size_t at, std::size_t end, int slot, std::size_t& next) {
    const FunctionEntry* entry = findFunction(upTo(end).substr(at));
    if (!entry) return false;
    CompiledCall call;
    call.entry = entry;
    const std::size_t open = openIndex(*entry, at);
    const FunctionHandler handler = entry->handler;
    if (handler == constantFunction) {
      call.kind = Kind::kConstant;
      emitCall(call, 0);
      next = at + entry->name.size() + 1;
      return true;
    }
    if (handler == rangeFunction || handler == colourFunction) {
      RangeScan scan;
      if (!range(open, end, scan, next)) return false;
      call.block = scan.block();
      call.kind = Kind::kRange;
      if (handler == colourFunction) {
        // The cell to colour is the first corner, the colour the second's row.
        if (!scan.twoCorners || !onSheet(scan.firstRow, scan.firstCol) || !isColourNumber(scan.lastRow)) return false;
        call.kind = Kind::kColour;
      }
      emitCall(call, 0);
      return true;
    }
    if (handler == ifFunction) {
      std::string comparison;
      int count = 0;
      if (!arguments(open, end, slot, count, next, &comparison)) return false;
      call.comparison = comparisonIndex(comparison);
      if (call.comparison < 0 || count != entry->argumentCount) return false;
      call.kind = Kind::kIf;
      emitCall(call, count);
      return true;
    }
    if (handler == turbineFunction) {
      call.turbine = findTurbineFunction(entry->name);
      if (!call.turbine) return false;
      call.kind = Kind::kTurbine;
      return listCall(call, open, end, slot, call.turbine->argumentCount(), next);
    }
    call.kind = handler == numericFunction  ? Kind::kNumeric
                : handler == chooseFunction ? Kind::kChoose
                : handler == soundFunction  ? Kind::kSound
                : handler == iterateFunction ? Kind::kIterate
                                             : Kind::kCurve;
    return listCall(call, open, end, slot, entry->argumentCount, next);
  }

  bool steamCall(std::size_t at, std::size_t end, int slot, std::size_t& next) {
    const std::optional<std::size_t> open = steamCallOpen(upTo(end), at);
    if (!open) return false;
    CompiledCall call;
    call.kind = Kind::kSteam;
    call.wanted = text_[at];
    const std::string_view mode = std::string_view(text_).substr(at + 2, *open - at - 2);
    mode.copy(call.mode.data(), mode.size());
    call.modeLength = static_cast<std::uint8_t>(mode.size());
    int count = 0;
    if (!arguments(*open, end, slot, count, next)) return false;
    if (!steamCallReadable(mode, count)) return false;
    emitCall(call, count);
    return true;
  }

  struct Mark {
    std::size_t at;
    char was;
  };
  std::string text_;
  std::vector<Mark> marks_;
  std::vector<ReductionStep> steps_;
  CompiledCode& out_;
  std::size_t firstCall_;
};

}  // namespace

bool compileFormula(std::string_view formula, CompiledCode& out) { return Compiler(formula, out).compile(); }

}  // namespace tg
