// The seventeen modes of the steam property routine, each a function over one
// call's working state. Which mode a text names, what it must be given and
// the final plausibility check are in steam_properties.cpp.
#pragma once

#include "engineering/steam_newton.h"
#include "engineering/steam_properties.h"

namespace tg {

// One call: the caller's state, read and written in place, and the budget of
// evaluations. A mode returns false when it ran out of budget or left the
// domain of the equation; the caller then reports no convergence.
//
// A mode runs once with its Newton iterations and, when they find no valid
// state, once more with `bracketed` set: every iteration is then replaced by
// a bracketed search of the same equations (steam_bracketed.h).
struct SteamCall {
  // `tolerance`: the bracketed searches' step test as a fraction of A5's,
  // tighter for a call inside another one's search.
  SteamCall(SteamState& s, EquationCounter& e, bool bracketedPass = false, double stepTolerance = 1)
      : state(s), equation(e), bracketed(bracketedPass), tolerance(stepTolerance) {}

  SteamState& state;
  EquationCounter& equation;
  const bool bracketed;
  const double tolerance;
  bool fromEquation = false;  // the outputs are those of the last evaluated state
  // The volumes of the saturated ends found by the last placement on the
  // saturation line, which bound the bracketed searches on either side of
  // it; written there before any use, and not cleared, since every call
  // makes a record.
  float vapourVolume, liquidVolume;

  // When the iteration `solved`, writes the outputs of the last evaluated
  // state; passes the outcome on.
  bool finish(bool solved) {
    if (solved) {
      stateOutputs(equation.last(), state);
      fromEquation = true;
    }
    return solved;
  }
};

// steamProperties with the Newton iterations alone, as they were written:
// the benchmark holds the routine's cost on the states they solve to it.
int steamPropertiesByNewton(std::string_view mode, SteamState& state);

// Saturation modes (steam_saturation_modes.cpp).
bool modeTSAT(SteamCall& c);
bool modePSAT(SteamCall& c);
bool modeTSATV(SteamCall& c);
bool modePSATV(SteamCall& c);
bool modeTSATL(SteamCall& c);
bool modePSATL(SteamCall& c);
bool modeHSATL(SteamCall& c);

// Given pressure (steam_pressure_modes.cpp).
bool modePT(SteamCall& c);
bool modePH(SteamCall& c);
bool modePS(SteamCall& c);
bool modePV(SteamCall& c);

// Given temperature (steam_temperature_modes.cpp).
bool modeTH(SteamCall& c);
bool modeTS(SteamCall& c);
bool modeTV(SteamCall& c);

// Two caloric or volumetric properties (steam_property_modes.cpp).
bool modeHS(SteamCall& c);
bool modeHV(SteamCall& c);
bool modeSV(SteamCall& c);

}  // namespace tg
