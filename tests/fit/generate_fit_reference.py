#!/usr/bin/python3
"""Writes fit_reference.csv: least-squares polynomials of a few plant data
sets for every fit type and the degrees 1 to 10, from
numpy.polynomial.polynomial.polyfit in double precision (Debian's
python3-numpy, installed by scripts/install-fixture-tools.sh).

The data are typed values as an engineer records them, held as single
precision numbers, as the sheet holds them. Each type is fitted on the
transformed data: u = LN(X) for the types 2 and 4, v = LN(Y) for 3 and 4,
the logarithms taken in double of the single values.

Per fit the file gives numpy's outcome (or the fit's own refusals: a
logarithm of a value not above 0, a power of u beyond 1.701411E+35), the
condition number of the system numpy solves (the powers of u with columns
scaled to unit length; from the singular values it returns) and the
coefficients of u^0 .. u^degree.

Run once with /usr/bin/python3 (the package is Debian's, not pyenv's):
    /usr/bin/python3 tests/fit/generate_fit_reference.py > tests/fit/fit_reference.csv
"""

import sys
import warnings

import numpy as np
from numpy.polynomial import polynomial as P

# The fit refuses powers of the fit variable above this (values beyond the
# range of single precision).
LARGEST_POWER = 1.701411e35

DATA_SETS = {
    # Centrifugal pump test: flow (gpm), total head (ft).
    "pump": (
        [0, 500, 1000, 1500, 2000, 2500, 3000, 3500, 4000, 4500, 5000, 5500, 6000],
        [352.3, 350.1, 346.9, 340.6, 333.4, 322.7, 311.2, 296.3, 280.8, 261.6, 241.9, 218.4, 194.6],
    ),
    # Unit net heat rate (BTU/kWh) against load (MW).
    "heatrate": (
        [200, 230, 260, 290, 320, 350, 380, 410, 440, 470, 500],
        [8424, 8267, 8142, 8023, 7936, 7864, 7804, 7774, 7752, 7751, 7777],
    ),
    # Turbine section efficiency against load fraction.
    "efficiency": (
        [0.25, 0.3, 0.35, 0.4, 0.45, 0.5, 0.55, 0.6, 0.65, 0.7, 0.75, 0.8, 0.85, 0.9, 0.95, 1.0],
        [0.6549, 0.689, 0.7214, 0.7492, 0.7756, 0.7987, 0.8181, 0.8362, 0.8495, 0.8623, 0.8713, 0.8779,
         0.8832, 0.8844, 0.8849, 0.8823],
    ),
    # Flow through a stage (percent of choked flow) against pressure ratio.
    "flow": (
        [0.1, 0.18, 0.26, 0.34, 0.42, 0.5, 0.58, 0.66, 0.74, 0.82, 0.88, 0.94],
        [99.65, 98.44, 96.86, 94.36, 91.08, 87.14, 81.88, 75.67, 67.76, 57.61, 47.97, 34.39],
    ),
    # Heat-rate correction factor against throttle temperature deviation (F);
    # the X values lie about zero, so even degree 10 through its 11 points is
    # well conditioned in powers of X.
    "correction": (
        [-50, -40, -30, -20, -10, 0, 10, 20, 30, 40, 50],
        [0.99044, 0.99162, 0.99306, 0.99495, 0.99731, 1.0, 1.00275, 1.00529, 1.00748, 1.00934, 1.01106],
    ),
}


def single(values):
    return np.asarray(values, dtype=np.float32).astype(np.float64)


def fit_rows(name, x, y):
    for fit_type in (1, 2, 3, 4):
        log_x, log_y = fit_type in (2, 4), fit_type in (3, 4)
        if (log_x and (x <= 0).any()) or (log_y and (y <= 0).any()):
            for degree in range(1, 11):
                yield name, fit_type, degree, "logarithm", "", ""
            continue
        u = np.log(x) if log_x else x
        v = np.log(y) if log_y else y
        for degree in range(1, min(11, len(x))):
            with warnings.catch_warnings():
                warnings.simplefilter("ignore")
                c, (_, rank, sv, _) = P.polyfit(u, v, degree, full=True)
            if np.max(np.abs(u)) ** degree > LARGEST_POWER:
                outcome = "power"
            else:
                outcome = "fitted" if rank == degree + 1 else "rank-deficient"
            kappa = f"{sv[0] / sv[-1]:.3e}"
            yield name, fit_type, degree, outcome, kappa, " ".join(f"{k:.17g}" for k in c)


def main():
    out = sys.stdout
    out.write("# Least-squares polynomials from numpy.polynomial.polynomial.polyfit in double.\n")
    out.write("# Written by tests/fit/generate_fit_reference.py; do not edit by hand.\n")
    out.write("# point,set,X,Y: single-precision data (9 digits read back exactly as singles).\n")
    out.write("# fit,set,type,degree,outcome,kappa,coefficients: outcome fitted, rank-deficient (numpy's\n")
    out.write("# RankWarning), power (a power of u above 1.701411E+35) or logarithm (a value not above 0\n")
    out.write("# for the type); kappa the condition number of the unit-column system in powers of u;\n")
    out.write("# the coefficients of u^0 .. u^degree.\n")
    out.write("record,set,a,b,c,d,e\n")
    for name, (xs, ys) in DATA_SETS.items():
        x, y = single(xs), single(ys)
        for xi, yi in zip(x, y):
            out.write(f"point,{name},{xi:.9g},{yi:.9g}\n")
        for row in fit_rows(name, x, y):
            out.write("fit," + ",".join(str(field) for field in row) + "\n")


if __name__ == "__main__":
    main()
