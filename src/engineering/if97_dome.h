// The two-phase dome of IAPWS-IF97 in the (h, s) plane, from a table of the
// saturation line worked out once from the basic equations: whether a given
// (h, s) is wet, and a bracket of the saturation temperature of a wet one.
// The HS mode tells wet states from the others by it before it searches,
// and starts the wet ones close to their temperature.
#pragma once

namespace tg::if97 {

enum class DomeSide {
  Outside,  // clearly not wet: above the dome's edge, or beside the dome
  Wet,      // clearly between the edge and the triple line (273.16 K)
  Near,     // too close to the edge or the triple line for the table to tell
};

DomeSide domeSide(double h, double s);

// For a wet (h, s): the temperatures between which its wet state lies, and
// a start between them. The state of liquid fraction (s'' - s) / (s'' - s')
// at T has an enthalpy that rises with T; it is h at the root.
struct WetBracket {
  double lo, hi, start;
};

WetBracket wetTemperatureBracket(double h, double s);

}  // namespace tg::if97
