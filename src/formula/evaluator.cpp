#include "formula/evaluator.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "formula/fault_check.h"

namespace tg {

namespace {

constexpr int kMaxTokens = 80;

// Operator codes are the places in this table.
constexpr std::string_view kOperators = "+-*/()^";
constexpr std::int16_t kPlus = 1, kMinus = 2, kTimes = 3, kDivide = 4, kOpen = 5, kClose = 6, kPower = 7;

bool isBinary(int code) { return code != kOpen && code != kClose; }

// Entry 0 always holds 0; tokens are entries 1..count. An operand token is
// the negative of its operand number, which is also its slot.
struct TokenList {
  std::int16_t token[kMaxTokens + 1] = {0};
  int count = 0;
  int operands = 0;

  bool isOperand(int i) const { return token[i] < 0; }
  int slotOf(int i) const { return -token[i]; }
  void erase(int at, int k) {
    std::memmove(&token[at], &token[at + k], sizeof(token[0]) * static_cast<std::size_t>(count + 1 - at - k));
    count -= k;
  }
};

int operatorCode(char c) {
  const auto at = kOperators.find(c);
  return at == std::string_view::npos ? 0 : static_cast<int>(at) + 1;
}

int cutIntoTokens(std::string_view text, TokenList& t) {
  bool inOperand = false, inCall = false;
  int lastBinary = -1;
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
    if (const int k = operatorCode(c)) {
      if (k == kOpen && t.count > 0 && t.isOperand(t.count)) return kOperandBeforeOpen;
      if (t.count == kMaxTokens) return kTooManyTokens;
      t.token[++t.count] = static_cast<std::int16_t>(k);
      inOperand = false;
      if (isBinary(k)) {
        if (p == lastBinary + 1) return kOperatorsTogether;
        lastBinary = p;
      }
      continue;
    }
    if (c == '|') inCall = true;
    if (inOperand) continue;
    if (t.count > 0) {
      if (t.token[t.count] == kClose) return kOperandAfterClose;
      if (t.isOperand(t.count)) return kOperandsApart;
    }
    if (t.count == kMaxTokens) return kTooManyTokens;
    t.token[++t.count] = static_cast<std::int16_t>(-++t.operands);
    inOperand = true;
  }
  return kEvaluated;
}

int checkGroups(const TokenList& t) {
  int depth = 0;
  for (int i = 1; i <= t.count; ++i) {
    if (t.token[i] == kOpen) ++depth;
    if (t.token[i] == kClose && --depth < 0) return kCloseWithoutOpen;
  }
  return depth > 0 ? kOpenNeverClosed : kEvaluated;
}

// Operands and operators must alternate, groups holding at least one
// operand; otherwise a pass would take a non-operand as its left or right
// operand.
int checkAlternation(const TokenList& t) {
  if (t.count == 0) return kEvaluated;
  bool operandDue = true;
  for (int i = 1; i <= t.count; ++i) {
    const int tok = t.token[i];
    if (operandDue) {
      if (tok < 0) {
        operandDue = false;
      } else if (tok != kOpen) {
        return kMisplacedOperator;
      }
    } else if (tok == kOpen) {
      return kGroupsSideBySide;
    } else if (tok != kClose) {
      operandDue = true;  // a binary operator; two operands in a row were refused while cutting
    }
  }
  return operandDue ? kMisplacedOperator : kEvaluated;
}

bool inPass(int pass, int code) {
  switch (pass) {
    case 0:
      return code == kPower;
    case 1:
      return code == kTimes || code == kDivide;
    default:
      return code == kPlus || code == kMinus;
  }
}

// slot[left] op slot[right], or the division-by-zero code.
int combine(OperandSlots& slots, int left, int op, int right) {
  const double a = slots[static_cast<std::size_t>(left)], b = slots[static_cast<std::size_t>(right)];
  double result = 0;
  switch (op) {
    case kPlus:
      result = a + b;
      break;
    case kMinus:
      result = a - b;
      break;
    case kTimes:
      result = a * b;
      break;
    case kDivide:
      if (b == 0) return kDivisionByZero;
      result = a / b;
      break;
    default:
      result = std::pow(a, b);
      break;
  }
  slots[static_cast<std::size_t>(left)] = checkedSingle(result);
  return kEvaluated;
}

// Innermost group first (the one holding the first ")"), then power,
// multiply and divide, add and subtract, each level left to right.
int reduce(OperandSlots& slots, TokenList& t) {
  for (;;) {
    int start = 1, end = t.count;
    bool group = false;
    for (int i = 1; i <= t.count; ++i) {
      if (t.token[i] == kOpen) start = i + 1;
      if (t.token[i] == kClose) {
        end = i - 1;
        group = true;
        break;
      }
    }
    auto dropGroupWhenDone = [&] {
      if (!group || end > start) return false;
      t.erase(end + 1, 1);
      t.erase(start - 1, 1);
      return true;
    };
    if (dropGroupWhenDone()) continue;
    bool regrouped = false;
    for (int pass = 0; pass < 3 && !regrouped; ++pass) {
      int i = t.isOperand(start) ? start + 1 : start;
      while (i <= end) {
        if (!inPass(pass, t.token[i])) {
          ++i;
          continue;
        }
        if (int code = combine(slots, t.slotOf(i - 1), t.token[i], t.slotOf(i + 1))) return code;
        t.erase(i, 2);
        end -= 2;
        if (dropGroupWhenDone()) {
          regrouped = true;
          break;
        }
      }
    }
    if (!regrouped && t.count <= 1) return kEvaluated;
  }
}

}  // namespace

int evaluateExpression(OperandSlots& slots, std::string_view text, int filledSlots) {
  TokenList t;
  if (int code = cutIntoTokens(text, t)) return code;
  if (int code = checkGroups(t)) return code;
  if (int code = checkAlternation(t)) return code;
  if (t.operands != filledSlots) return kOperandCountDiffers;
  try {
    return reduce(slots, t);
  } catch (const EvaluationFault&) {
    return kRunTimeFault;
  }
}

}  // namespace tg
