#include "formula/steam_call.h"

#include <cmath>
#include <limits>
#include <string_view>

#include "engineering/steam_properties.h"
#include "formula/arguments.h"
#include "formula/expression_walk.h"
#include "formula/fault_check.h"
#include "formula/formula_errors.h"
#include "formula/formula_grammar.h"
#include "formula/formula_values.h"

namespace tg {

namespace {

// Saturation modes give one property, the others two.
int argumentsNeeded(std::string_view mode) { return mode.find("SAT") != std::string_view::npos ? 1 : 2; }

// The moisture of a state whose mode left X as it came in: TSAT and PSAT
// name a point on the saturation line, which counts as liquid, as in PT;
// any other state is placed by the formulation's PT at its P and T.
bool workOutMoisture(SteamFormulation formulation, std::string_view mode, SteamState& state) {
  if (mode == "TSAT" || mode == "PSAT") {
    state.X = 1;
    return true;
  }
  SteamState at;
  at.P = state.P;
  at.T = state.T;
  steamProperties(formulation, "PT", at);
  state.X = at.X;
  return at.errorCode == SteamError::Ok;
}

// A cell calls the modes whose first given property is one of these.
constexpr std::string_view kCallableFirstGiven = "PTH";

struct PropertyName {
  char letter;
  std::string_view name;  // with its unit
};
constexpr PropertyName kPropertyNames[] = {{'P', "pressure psia"},
                                           {'T', "temperature \xF8" "F"},
                                           {'H', "enthalpy BTU/lb"},
                                           {'S', "entropy BTU/lb-F"},
                                           {'V', "volume ft3/lb"}};

}  // namespace

std::vector<std::string> steamCallArguments(std::string_view mode) {
  std::vector<std::string> names;
  if (!isSteamMode(mode) || kCallableFirstGiven.find(mode[0]) == std::string_view::npos) return names;
  for (int i = 0; i < argumentsNeeded(mode); ++i) {
    for (const PropertyName& property : kPropertyNames)
      if (property.letter == mode[static_cast<std::size_t>(i)]) names.emplace_back(property.name);
  }
  return names;
}

bool steamCallReadable(std::string_view mode, int given) {
  return given >= argumentsNeeded(mode) && !mode.empty() && kCallableFirstGiven.find(mode[0]) != std::string_view::npos;
}

std::optional<double> steamCallValue(const FormulaEngine& e, std::string_view mode, char wanted,
                                     std::span<const float> args) {
  const float firstValue = args[0];
  const float secondValue = args.size() > 1 ? args[1] : 0;
  SteamState state;
  state.P = state.T = state.H = state.S = state.V = secondValue;
  switch (mode[0]) {
    case 'P':
      if (firstValue <= 0) return std::nullopt;
      state.P = firstValue;
      break;
    case 'T':
      state.T = firstValue;
      break;
    default:
      state.H = firstValue;
      break;
  }
  // Whether the mode writes X shows only when X comes in as no number.
  if (wanted == 'X') state.X = std::numeric_limits<float>::quiet_NaN();
  const SteamFormulation formulation = e.sheet.steamFormulation;
  steamProperties(formulation, mode, state);
  const bool found = state.errorCode == SteamError::Ok && (!std::isnan(state.X) || workOutMoisture(formulation, mode, state));
  if (!found) return std::nullopt;
  return steamProperty(state, wanted);
}

void steamPropertyCall(FormulaEngine& e) {
  FormulaState& f = e.formula;
  const std::size_t letterAt = static_cast<std::size_t>(f.scanPos - 1);
  const char wanted = f.workFormula[letterAt];
  const std::optional<std::size_t> open = steamCallOpen(partText(f), letterAt);
  if (!open) {
    reportFormulaError(e);
    return;
  }
  const std::string mode = f.workFormula.substr(letterAt + 2, *open - letterAt - 2);

  const int k = f.nextSlot;
  const ArgumentsRead read = readArguments(e, static_cast<int>(*open) + 1);
  if (read == ArgumentsRead::kStopped) return;
  const int given = f.nextSlot - k;
  f.nextSlot = k;
  if (read == ArgumentsRead::kUnclosed || f.formulaError) {
    reportFormulaError(e);
    return;
  }
  if (!steamCallReadable(mode, given)) {
    reportFormulaError(e, FormulaErrorReason::IncorrectValues);
    return;
  }
  const std::optional<double> value = steamCallValue(
      e, mode, wanted, std::span<const float>(f.operandSlots).subspan(static_cast<std::size_t>(k), static_cast<std::size_t>(given)));
  if (!value) {
    reportFormulaError(e, FormulaErrorReason::IncorrectValues);
    return;
  }
  // The arguments past the first were read and are given back.
  f.nextSlot = k + given;
  storeCallValue(e, k, *value);
}

}  // namespace tg
