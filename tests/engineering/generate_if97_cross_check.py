#!/usr/bin/python3
"""Writes if97_cross_check.csv: single-phase states over the whole range of
IAPWS-IF97 from an independent implementation (Debian's python3-iapws,
installed by scripts/install-fixture-tools.sh), in SI units: p in MPa, T in
K, v in m3/kg, h in kJ/kg, s in kJ/(kg K), cp in kJ/(kg K), w in m/s.

That implementation is known to go wrong near the saturation line, so the
grid keeps away from every boundary where a state could be taken for its
neighbour's: the saturation line, the edges of region 3 (623.15 K and the
B23 line), the critical point and 1073.15 K. The module's own tests hold the
release's verification tables and the round trips on both sides of each
boundary; this fixture checks everything in between.

Run with /usr/bin/python3 (the package is Debian's):
    /usr/bin/python3 tests/engineering/generate_if97_cross_check.py > tests/engineering/if97_cross_check.csv
"""

import sys

from iapws import IAPWS97
from iapws.iapws97 import _P23_T, _TSat_P

CRITICAL_T = 647.096
CRITICAL_P = 22.064

# How far from each boundary a state must lie.
SATURATION_K = 5.0
REGION13_K = 3.0
B23_MPA = 2.0
REGION25_K = 2.0
CRITICAL_K, CRITICAL_MPA = 15.0, 5.0


def pressures():
    """0.001 to 100 MPa, four a decade, and 50 MPa (region 5's top)."""
    values = [10 ** (k / 4) for k in range(-12, 9)] + [50.0]
    return sorted(set(round(p, 12) for p in values))


def temperatures():
    """273.16 K, then every 20 K from 280 K to 1080 K and every 100 K to 2273.15 K."""
    values = [273.16] + [280.0 + 20 * k for k in range(41)] + [1100.0 + 100 * k for k in range(12)] + [2273.15]
    return values


def in_range(p, t):
    if t > 1073.15:
        return p <= 50
    return p <= 100


def far_from_boundaries(p, t):
    if abs(t - 1073.15) < REGION25_K:
        return False
    if abs(t - CRITICAL_T) < CRITICAL_K and abs(p - CRITICAL_P) < CRITICAL_MPA:
        return False
    if p <= CRITICAL_P and abs(t - _TSat_P(p)) < SATURATION_K:
        return False
    if p > 16.5 and abs(t - 623.15) < REGION13_K:
        return False
    if 623.15 <= t <= 863.15 and abs(p - _P23_T(t)) < B23_MPA:
        return False
    return True


def main():
    out = sys.stdout
    out.write("# IAPWS-IF97 single-phase states away from the boundaries, from python3-iapws "
              "(tests/engineering/generate_if97_cross_check.py)\n")
    out.write("region,p,T,v,h,s,cp,w\n")
    for p in pressures():
        for t in temperatures():
            if not in_range(p, t) or not far_from_boundaries(p, t):
                continue
            state = IAPWS97(P=p, T=t)
            if state.region not in (1, 2, 3, 5):
                continue
            fields = [state.region, p, t, state.v, state.h, state.s, state.cp, state.w]
            out.write(",".join(repr(float(f)) if i else str(f) for i, f in enumerate(fields)) + "\n")


if __name__ == "__main__":
    main()
