#include "formula/compiled_run.h"

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "fit/curve_value.h"
#include "formula/reduction_step.h"
#include "formula/fault_check.h"
#include "formula/formula_values.h"
#include "formula/sweep_reads.h"

namespace tg {

namespace {

using Kind = CompiledCallKind;

// What a call does besides giving its value, held back until the whole run
// has succeeded, so that a run that gives up has shown nothing.
struct Effect {
  Kind kind = Kind::kIterate;  // kIterate, kSound or kTurbine
  float newValue = 0, oldValue = 0, tolerance = 0;
  bool converged = false;
  Tone tone;
  RangeWarning warning;
};

class Run {
 public:
  Run(FormulaEngine& e, const CompiledFormula& formula) : e_(e), formula_(formula) { stack_[1] = 0; }

  // The stack's index of a value is the operand slot the walk would give
  // it: the compiler keeps them within slots 1..50.
  bool run(float& value) {
    try {
      int top = 1;
      for (const CompiledInstruction& in : formula_.code) {
        switch (in.op) {
          case CompiledOp::kNumber:
            stack_[static_cast<std::size_t>(top++)] = in.number;
            break;
          case CompiledOp::kCell:
            if (!fetch(in.first, in.second, stack_[static_cast<std::size_t>(top)])) return false;
            ++top;
            break;
          case CompiledOp::kStep:
            // The part's operands are its slots 1..n.
            if (applyStep(&stack_[static_cast<std::size_t>(top - in.operands - 1)], in.step()) != StepOutcome::kDone)
              return false;
            break;
          case CompiledOp::kCollapse:
            top -= in.operands - 1;
            break;
          case CompiledOp::kCall: {
            top -= in.operands;
            const auto args = std::span<const float>(stack_).subspan(static_cast<std::size_t>(top), in.operands);
            float result = 0;
            if (!call(formula_.calls[in.call], args, result)) return false;
            stack_[static_cast<std::size_t>(top++)] = result;
            break;
          }
        }
      }
    } catch (const EvaluationFault&) {
      return false;
    }
    value = stack_[1];
    showEffects();
    return true;
  }

 private:
  // fetchCellValue's reading of a cell on the sheet.
  bool fetch(int row, int col, float& out) {
    noteCellRead(e_, row, col);
    const FormulaCache::Value v = e_.formula.cache.valueOf(e_.sheet, row, col);
    return v.readsAsNumber && roundedToSingle(v.number, out);
  }

  bool call(const CompiledCall& c, std::span<const float> args, float& out) {
    switch (c.kind) {
      case Kind::kNumeric:
        return roundedToSingle(c.entry->compute(args), out);
      case Kind::kConstant:
        return roundedToSingle(c.entry->value(e_), out);
      case Kind::kRange: {
        const std::optional<double> value = rangeStatistic(e_, c.entry->statistic, c.block);
        return value && roundedToSingle(*value, out);
      }
      case Kind::kIf:
        out = args[comparisonHolds(c.comparison, args[0], args[1]) ? 2 : 3];
        return true;
      case Kind::kChoose: {
        const int chosen = chosenArgument(args[0], static_cast<int>(args.size()) - 1);
        if (chosen == 0) return false;
        out = args[static_cast<std::size_t>(chosen)];
        return true;
      }
      case Kind::kColour:
        e_.formula.pendingColours.push_back({static_cast<std::int16_t>(c.block.firstRow),
                                             static_cast<std::int16_t>(c.block.firstCol), c.block.lastRow});
        out = static_cast<float>(c.block.lastRow);
        return true;
      case Kind::kSound: {
        const std::optional<Tone> tone = toneOf(args[0], args[1]);
        if (!tone) return false;
        Effect effect;
        effect.kind = Kind::kSound;
        effect.tone = *tone;
        effects_.push_back(std::move(effect));
        out = args[0];
        return true;
      }
      case Kind::kIterate: {
        const std::optional<bool> converged = iterationConverged(args[0], args[1], args[2]);
        if (!converged) return false;
        Effect effect;
        effect.newValue = args[0];
        effect.oldValue = args[1];
        effect.tolerance = args[2];
        effect.converged = *converged;
        effects_.push_back(std::move(effect));
        out = args[0];
        return true;
      }
      case Kind::kCurve: {
        if (!fitReady(e_.fit)) return false;
        const CurveValue curve = curveValue(e_.fit, args[0]);
        return curve.kind == CurveValueKind::Value && roundedToSingle(curve.value, out);
      }
      case Kind::kTurbine: {
        const TurbineOutcome outcome = c.turbine->compute(turbineCall(e_, args));
        if (outcome.kind != TurbineOutcome::Kind::Value || !roundedToSingle(outcome.value, out)) return false;
        if (std::optional<RangeWarning> warning = turbineWarning(e_, *c.turbine, args, outcome.value)) {
          Effect effect;
          effect.kind = Kind::kTurbine;
          effect.warning = std::move(*warning);
          effects_.push_back(std::move(effect));
        }
        return true;
      }
      case Kind::kSteam: {
        const std::optional<double> value =
            steamCallValue(e_, std::string_view(c.mode.data(), c.modeLength), c.wanted, args);
        return value && roundedToSingle(*value, out);
      }
    }
    return false;
  }

  void showEffects() {
    for (const Effect& effect : effects_) {
      switch (effect.kind) {
        case Kind::kIterate:
          e_.display.iteration(effect.newValue, effect.oldValue, effect.tolerance);
          e_.formula.iterateAgain = !effect.converged;
          break;
        case Kind::kSound:
          e_.display.tone(effect.tone.hertz, effect.tone.ticks);
          break;
        default:
          e_.display.rangeWarning(effect.warning);
          break;
      }
    }
  }

  FormulaEngine& e_;
  const CompiledFormula& formula_;
  std::array<float, kSlotCount> stack_;  // every value is pushed before it is read
  std::vector<Effect> effects_;
};

}  // namespace

bool runCompiled(FormulaEngine& e, const CompiledFormula& formula, float& value) {
  return Run(e, formula).run(value);
}

}  // namespace tg
