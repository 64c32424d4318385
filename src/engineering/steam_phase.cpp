// Phase tests and the lever rule. The tests compare single-precision values,
// so a given value equal to a saturated one is on the line: X = 0 or 1.
#include "engineering/steam_phase.h"

namespace tg {
namespace {

float& field(SteamState& s, GivenProperty g) {
  switch (g) {
    case GivenProperty::H:
      return s.H;
    case GivenProperty::S:
      return s.S;
    case GivenProperty::V:
      break;
  }
  return s.V;
}

float value(const PhaseValues& v, GivenProperty g) {
  switch (g) {
    case GivenProperty::H:
      return v.H;
    case GivenProperty::S:
      return v.S;
    case GivenProperty::V:
      break;
  }
  return v.V;
}

float lever(float vapour, float liquid, double x) { return toSingle(vapour - (double(vapour) - liquid) * x); }

}  // namespace

Side placeOnSaturation(SteamCall& c, GivenProperty given) {
  SteamState& s = c.state;
  const float g = field(s, given);
  const auto vapour = saturatedState(c.equation, s.P, s.T, DensityStart::Vapour, c.bracketed);
  if (!vapour) return Side::Failed;
  c.vapourVolume = vapour->V;
  s.X = vapour->X;
  if (g > value(*vapour, given)) return Side::Vapour;
  const auto liquid = saturatedState(c.equation, s.P, s.T, DensityStart::SaturatedLiquid, c.bracketed);
  if (!liquid) return Side::Failed;
  c.liquidVolume = liquid->V;
  s.X = liquid->X;
  if (g < value(*liquid, given)) return Side::Liquid;
  twoPhaseResult(s, *vapour, *liquid, given);
  return Side::TwoPhase;
}

void twoPhaseResult(SteamState& state, const PhaseValues& vapour, const PhaseValues& liquid,
                    GivenProperty given) {
  const double gVapour = value(vapour, given);
  const double span = gVapour - value(liquid, given);
  // Only at the critical point do the two ends meet; the state is then dry.
  const double x = span == 0 ? 0 : (gVapour - field(state, given)) / span;
  state.X = toSingle(x);
  if (given != GivenProperty::H) state.H = lever(vapour.H, liquid.H, x);
  if (given != GivenProperty::S) state.S = lever(vapour.S, liquid.S, x);
  if (given != GivenProperty::V) state.V = lever(vapour.V, liquid.V, x);
}

}  // namespace tg
