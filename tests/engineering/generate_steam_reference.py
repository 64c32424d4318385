#!/usr/bin/python3
"""Writes steam_reference.csv: states of water and steam from the IAPWS-IF97
industrial formulation (Debian's python3-iapws, installed by
scripts/install-fixture-tools.sh), in psia, deg F, BTU/lb, BTU/(lb deg F) and ft3/lb.

The steam routine uses an older formulation with its own critical point, so
the two agree only to a fraction of a percent; the test sets the tolerances.
Each row is one state and the modes that are checked on it; the `weak`
column names the modes whose method is known not to converge there (they
must then report no convergence, never a wrong value).

Run once with /usr/bin/python3 (the package is Debian's, not pyenv's):
    /usr/bin/python3 tests/engineering/generate_steam_reference.py > tests/engineering/steam_reference.csv
"""

import sys

from iapws import IAPWS97

MPA_PER_PSIA = 0.00689475729
FT3LB_PER_M3KG = 16.01846337
WET_MODES = "PH PS PV TH TS"

# IF97's critical point; the routine's own is 705.4448 F and 3203.6 psia.
CRITICAL_T_F = 705.103
CRITICAL_P_PSIA = 3200.11


def kelvin(t_f):
    return (t_f - 32) / 1.8 + 273.15


def fahrenheit(t_k):
    return 1.8 * t_k - 459.67


def english(state):
    """P, T, H, S, V of an IAPWS97 state in English units."""
    return (
        state.P / MPA_PER_PSIA,
        fahrenheit(state.T),
        state.h / 2.326,
        state.s / 4.1868,
        state.v * FT3LB_PER_M3KG,
    )


def saturation_temperature_f(p_psia):
    return fahrenheit(IAPWS97(P=p_psia * MPA_PER_PSIA, x=0).T)


def modes_for(kind, p, t, h, t_sat):
    """The modes checked at a single-phase state, and those of them whose
    iteration is known not to settle there."""
    modes = ["PT", "PH", "PS", "PV", "TH", "TS", "TV", "HS", "HV", "SV"]
    weak = []
    t_sat = CRITICAL_T_F if t_sat is None else t_sat
    if kind == "liquid":
        # (T, H) and (T, S) barely fix the pressure of a liquid, and at low
        # temperatures they also name a wet state; near the density maximum
        # (P, V) barely fixes the temperature.
        modes.remove("TH")
        modes.remove("TS")
        if t < 100:
            modes.remove("PV")
    elif p < 250:
        # Near the ideal gas the enthalpy hardly depends on the pressure.
        modes.remove("TH")
    if kind != "liquid" and t - t_sat > 250:
        weak.append("TH")  # the saturated-vapour density start is too far off
    if kind == "vapour" and t >= 700:
        weak.append("PV")  # the Newton on tau overshoots from the saturation estimate
    if kind != "liquid" and h < 1205 and p > 1500:
        weak.append("HS")  # the vapour start assumes a low-pressure heat capacity
    if kind == "supercritical" and t < 800:
        weak.append("TS")  # near-critical density start
    return " ".join(modes), " ".join(m for m in weak if m in modes)


def single_phase_rows():
    pressures = [1, 5, 14.696, 50, 100, 250, 500, 1000, 1500, 2000, 2500, 3000, 3500, 4000, 5000]
    temperatures = [40, 100, 200, 300, 400, 500, 600, 650, 700, 720, 750, 800, 900, 1000, 1200, 1400]
    for p in pressures:
        t_sat = saturation_temperature_f(p) if p < CRITICAL_P_PSIA else None
        for t in temperatures:
            if t_sat is not None and abs(t - t_sat) < 10:
                continue  # too close to the line for a single-phase comparison
            if 2900 <= p <= 3600 and 680 <= t <= 740:
                continue  # the two formulations' critical regions differ
            state = IAPWS97(P=p * MPA_PER_PSIA, T=kelvin(t))
            P, T, H, S, V = english(state)
            if t_sat is None:
                kind = "supercritical" if t > CRITICAL_T_F else "liquid"
            else:
                kind = "vapour" if t > t_sat else "liquid"
            x = 1 if kind == "liquid" else 0
            yield (kind, P, T, H, S, V, x) + modes_for(kind, p, t, H, t_sat)


def saturated_rows():
    temperatures = [32.02, 40, 60, 100, 150, 212, 250, 300, 350, 400, 450, 500, 550, 600, 640, 660, 680, 690]
    pressures = [0.2, 1, 5, 14.696, 50, 100, 200, 500, 800, 1000, 1500, 2000, 2500, 2800, 3000]
    for x, kind, modes in ((0, "saturated-liquid", "TSAT TSATL"), (1, "saturated-vapour", "TSAT TSATV")):
        for t in temperatures:
            P, T, H, S, V = english(IAPWS97(T=kelvin(t), x=x))
            yield kind, P, T, H, S, V, 1 - x, modes, ""
        modes = modes.replace("TSAT", "PSAT")
        for p in pressures:
            P, T, H, S, V = english(IAPWS97(P=p * MPA_PER_PSIA, x=x))
            yield kind, P, T, H, S, V, 1 - x, modes, ""
    # The saturated liquid of an enthalpy; the method gives up above ~650 F.
    for t in [32.5, 50, 100, 200, 300, 400, 500, 550, 600, 640, 660, 680]:
        P, T, H, S, V = english(IAPWS97(T=kelvin(t), x=0))
        yield "saturated-liquid", P, T, H, S, V, 1, "HSATL", "HSATL" if t > 650 else ""


def wet_rows():
    for p in [1, 14.696, 100, 500, 1000, 2000, 2800]:
        for quality in [0.05, 0.5, 0.9, 0.99]:
            P, T, H, S, V = english(IAPWS97(P=p * MPA_PER_PSIA, x=quality))
            yield "wet", P, T, H, S, V, 1 - quality, WET_MODES, ""
    for t in [50, 212, 400, 600, 680]:
        for quality in [0.1, 0.5, 0.95]:
            P, T, H, S, V = english(IAPWS97(T=kelvin(t), x=quality))
            yield "wet", P, T, H, S, V, 1 - quality, WET_MODES, ""


def main():
    out = sys.stdout
    out.write("# IAPWS-IF97 states in psia, F, BTU/lb, BTU/(lb F), ft3/lb; X is the liquid fraction.\n")
    out.write("# Written by tests/engineering/generate_steam_reference.py; do not edit by hand.\n")
    out.write("kind,P,T,H,S,V,X,modes,weak\n")
    for rows in (saturated_rows(), single_phase_rows(), wet_rows()):
        for kind, P, T, H, S, V, x, modes, weak in rows:
            out.write(f"{kind},{P:.7g},{T:.7g},{H:.7g},{S:.7g},{V:.7g},{x:.7g},{modes},{weak}\n")


if __name__ == "__main__":
    main()
