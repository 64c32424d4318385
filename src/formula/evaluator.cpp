#include "formula/evaluator.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "formula/fault_check.h"
#include "formula/formula_grammar.h"

namespace tg {

namespace {

using R = EvaluatorResult;

constexpr int kMaxTokens = 80;

// Operator codes are the places in this table (reduction_step.h); a sign
// gets a code of its own, since it takes one operand where the others take
// two.
constexpr std::string_view kOperators = "+-*/()^";
using namespace operator_code;
static_assert(kOperators[kPlus - 1] == '+' && kOperators[kMinus - 1] == '-' && kOperators[kTimes - 1] == '*' &&
              kOperators[kDivide - 1] == '/' && kOperators[kOpen - 1] == '(' && kOperators[kClose - 1] == ')' &&
              kOperators[kPower - 1] == '^');

bool isSign(int code) { return code == kPlusSign || code == kMinusSign; }
bool isBinary(int code) { return code != kOpen && code != kClose && !isSign(code); }

// Entry 0 always holds 0; tokens are entries 1..count, and nothing past
// them is read. An operand token is the negative of its operand number,
// which is also its slot.
struct TokenList {
  TokenList() { token[0] = 0; }
  std::int16_t token[kMaxTokens + 1];
  int count = 0;
  int operands = 0;

  bool isOperand(int i) const { return token[i] < 0; }
  int slotOf(int i) const { return -token[i]; }
  // After an operator other than ")", or at the start.
  bool operandDue() const { return count == 0 || (token[count] > 0 && token[count] != kClose); }
  void erase(int at, int k) {
    std::memmove(&token[at], &token[at + k], sizeof(token[0]) * static_cast<std::size_t>(count + 1 - at - k));
    count -= k;
  }
};

// The code of every character, derived from the table: the evaluator asks
// for each character of a formula.
constexpr std::array<std::int8_t, 128> kOperatorCodes = [] {
  std::array<std::int8_t, 128> codes{};
  for (std::size_t i = 0; i < kOperators.size(); ++i)
    codes[static_cast<std::size_t>(kOperators[i])] = static_cast<std::int8_t>(i + 1);
  return codes;
}();

int operatorCode(char c) {
  const auto u = static_cast<unsigned char>(c);
  return u < kOperatorCodes.size() ? kOperatorCodes[u] : 0;
}

bool isExponentLetter(char c) { return c == 'E' || c == 'e' || c == 'D' || c == 'd'; }

// The sign at `at` belongs to the exponent of a number that starts at
// `operandAt` (1E-5), as the walk reads it.
bool inExponent(std::string_view text, std::size_t operandAt, std::size_t at) {
  return isExponentLetter(text[at - 1]) && operandStartAt(text, operandAt) == OperandStart::kNumber &&
         scanNumber(text, operandAt).end > at;
}

R cutIntoTokens(std::string_view text, TokenList& t) {
  bool inOperand = false, inCall = false;
  int lastBinary = -1;
  std::size_t operandAt = 0;
  for (int p = 1; p <= static_cast<int>(text.size()); ++p) {
    const char c = text[static_cast<std::size_t>(p - 1)];
    if (inCall) {
      if (c == '|') inCall = false;
      continue;
    }
    if (c == ' ') {
      inOperand = false;
      continue;
    }
    if (inOperand && (c == '+' || c == '-') && inExponent(text, operandAt, static_cast<std::size_t>(p - 1))) continue;
    if (int k = operatorCode(c)) {
      if ((k == kPlus || k == kMinus) && t.operandDue()) k = k == kPlus ? kPlusSign : kMinusSign;
      if (k == kOpen && t.count > 0 && t.isOperand(t.count)) return R::kOperandBeforeOpen;
      if (t.count == kMaxTokens) return R::kTooManyTokens;
      t.token[++t.count] = static_cast<std::int16_t>(k);
      inOperand = false;
      if (isBinary(k)) {
        if (p == lastBinary + 1) return R::kOperatorsTogether;
        lastBinary = p;
      }
      continue;
    }
    if (c == '|') inCall = true;
    if (inOperand) continue;
    if (t.count > 0) {
      if (t.token[t.count] == kClose) return R::kOperandAfterClose;
      if (t.isOperand(t.count)) return R::kOperandsApart;
    }
    if (t.count == kMaxTokens) return R::kTooManyTokens;
    t.token[++t.count] = static_cast<std::int16_t>(-++t.operands);
    inOperand = true;
    operandAt = static_cast<std::size_t>(p - 1);
  }
  return R::kEvaluated;
}

R checkGroups(const TokenList& t) {
  int depth = 0;
  for (int i = 1; i <= t.count; ++i) {
    if (t.token[i] == kOpen) ++depth;
    if (t.token[i] == kClose && --depth < 0) return R::kCloseWithoutOpen;
  }
  return depth > 0 ? R::kOpenNeverClosed : R::kEvaluated;
}

// Operands and binary operators must alternate, groups holding at least one
// operand and a sign standing before an operand; otherwise a pass would take
// a non-operand as its left or right operand.
R checkAlternation(const TokenList& t) {
  if (t.count == 0) return R::kEvaluated;
  bool operandDue = true;
  for (int i = 1; i <= t.count; ++i) {
    const int tok = t.token[i];
    if (operandDue) {
      if (tok < 0) {
        operandDue = false;
      } else if (tok != kOpen && !isSign(tok)) {
        return R::kMisplacedOperator;
      }
    } else if (tok == kOpen) {
      return R::kGroupsSideBySide;
    } else if (tok != kClose) {
      operandDue = true;  // a binary operator; two operands in a row were refused while cutting
    }
  }
  return operandDue ? R::kMisplacedOperator : R::kEvaluated;
}

float& slotAt(std::span<float> slots, int k) { return slots[static_cast<std::size_t>(k)]; }

R resultOf(StepOutcome outcome) {
  switch (outcome) {
    case StepOutcome::kDone:
      return R::kEvaluated;
    case StepOutcome::kDivisionByZero:
      return R::kDivisionByZero;
    case StepOutcome::kFault:
      break;
  }
  return R::kRunTimeFault;
}

// The arithmetic of a reduction done on the slots at once.
struct SlotArithmetic {
  std::span<float> slots;
  R combine(int left, int op, int right) {
    return resultOf(combineSingles(slotAt(slots, left), op, slotAt(slots, right), slotAt(slots, left)));
  }
  R sign(int slot, int code) { return combine(slot, code, slot); }
};

// The arithmetic of a reduction written down, step by step, to be done
// later on other values (applyStep).
struct RecordedArithmetic {
  std::vector<ReductionStep>& steps;
  R combine(int left, int op, int right) {
    steps.push_back({static_cast<std::int8_t>(op), static_cast<std::uint8_t>(left), static_cast<std::uint8_t>(right)});
    return R::kEvaluated;
  }
  R sign(int slot, int code) { return combine(slot, code, slot); }
};

// The segment being reduced: tokens start..end, a group when a "(" and ")"
// stand around it.
struct Segment {
  int start = 1, end = 0;
  bool group = false;
};

// The innermost group (the one holding the first ")"), or the whole list.
Segment innermostSegment(const TokenList& t) {
  Segment s{1, t.count, false};
  for (int i = 1; i <= t.count; ++i) {
    if (t.token[i] == kOpen) s.start = i + 1;
    if (t.token[i] == kClose) {
      s.end = i - 1;
      s.group = true;
      break;
    }
  }
  return s;
}

// A group left with one token (or none) loses its parentheses.
bool dropGroupWhenDone(TokenList& t, const Segment& s) {
  if (!s.group || s.end > s.start) return false;
  t.erase(s.end + 1, 1);
  t.erase(s.start - 1, 1);
  return true;
}

enum class Step { kNone, kReduced, kFailed };

// The power level, with the signs: a sign is applied once the operand after
// it is no longer the left operand of a "^", and a "^" waits while its
// right operand is a sign, so 2^-3^2 is 2^(-(3^2)) and -3^2 is -(3^2).
template <typename Arithmetic>
Step reducePower(Arithmetic& a, TokenList& t, Segment& s, int i, R& result) {
  const int tok = t.token[i];
  if (isSign(tok)) {
    if (!t.isOperand(i + 1) || (i + 1 < s.end && t.token[i + 2] == kPower)) return Step::kNone;
    result = a.sign(t.slotOf(i + 1), tok);
    if (result != R::kEvaluated) return Step::kFailed;
    t.erase(i, 1);
    s.end -= 1;
    return Step::kReduced;
  }
  if (tok != kPower || isSign(t.token[i + 1])) return Step::kNone;
  result = a.combine(t.slotOf(i - 1), tok, t.slotOf(i + 1));
  if (result != R::kEvaluated) return Step::kFailed;
  t.erase(i, 2);
  s.end -= 2;
  return Step::kReduced;
}

bool inPass(int pass, int code) {
  return pass == 1 ? (code == kTimes || code == kDivide) : (code == kPlus || code == kMinus);
}

template <typename Arithmetic>
Step reduceAt(Arithmetic& a, TokenList& t, Segment& s, int pass, int i, R& result) {
  if (pass == 0) return reducePower(a, t, s, i, result);
  if (!inPass(pass, t.token[i])) return Step::kNone;
  result = a.combine(t.slotOf(i - 1), t.token[i], t.slotOf(i + 1));
  if (result != R::kEvaluated) return Step::kFailed;
  t.erase(i, 2);
  s.end -= 2;
  return Step::kReduced;
}

// Innermost group first, then power (with the signs), multiply and divide,
// add and subtract, each level left to right.
// Where a pass begins: the segment's start, or one further past an operand.
int passStart(const TokenList& t, const Segment& s) {
  return s.start <= s.end && t.isOperand(s.start) ? s.start + 1 : s.start;
}

template <typename Arithmetic>
R reduce(Arithmetic& a, TokenList& t) {
  for (;;) {
    Segment s = innermostSegment(t);
    if (dropGroupWhenDone(t, s)) continue;
    bool regrouped = false;
    for (int pass = 0; pass < 3 && !regrouped; ++pass) {
      int i = passStart(t, s);
      while (i <= s.end) {
        R result = R::kEvaluated;
        const Step step = reduceAt(a, t, s, pass, i, result);
        if (step == Step::kFailed) return result;
        if (step == Step::kNone) {
          ++i;
          continue;
        }
        if (dropGroupWhenDone(t, s)) {
          regrouped = true;
          break;
        }
        // A sign waiting for its power is due once the power is done; the
        // other levels go on at i, which now holds the next operator.
        if (pass == 0) i = passStart(t, s);
      }
    }
    if (!regrouped && t.count <= 1) return R::kEvaluated;
  }
}

// The text cut into tokens and checked: every refusal that does not depend
// on the operands' values.
R prepare(std::string_view text, int filledSlots, std::size_t slotCount, TokenList& t) {
  if (R result = cutIntoTokens(text, t); result != R::kEvaluated) return result;
  if (R result = checkGroups(t); result != R::kEvaluated) return result;
  if (R result = checkAlternation(t); result != R::kEvaluated) return result;
  if (t.operands != filledSlots || t.operands >= static_cast<int>(slotCount)) return R::kOperandCountDiffers;
  return R::kEvaluated;
}

}  // namespace

EvaluatorResult evaluateExpression(std::span<float> slots, std::string_view text, int filledSlots) {
  TokenList t;
  if (R result = prepare(text, filledSlots, slots.size(), t); result != R::kEvaluated) return result;
  SlotArithmetic arithmetic{slots};
  return reduce(arithmetic, t);
}

EvaluatorResult recordReduction(std::string_view text, int filledSlots, std::size_t slotCount,
                                std::vector<ReductionStep>& steps) {
  TokenList t;
  if (R result = prepare(text, filledSlots, slotCount, t); result != R::kEvaluated) return result;
  RecordedArithmetic arithmetic{steps};
  return reduce(arithmetic, t);
}

}  // namespace tg
