#!/usr/bin/env python3
"""The sheets and case files of bench/case_tables.sh.

STEAM200.TG1: 200 steam calls of mixed modes (F0..M24) that read the two
input cells, the pressure in A0 (psia) and the temperature in A1 (F),
through cells that spread them (a call's argument is one number or one
cell): pressures B0..B24 from half of A0 to nearly all of it, temperatures
C0..C10 within 50 F of A1, enthalpies D0..D10 and E0..E10 drawn from A1.
Each cell reads cells left of it, so one sweep by columns settles the
sheet, and every case computes all of the calls anew. The modes are taken in turn: the cheap
ones (P and T given, saturation) and the iterative ones (P and H, P and S,
H and S given). Every input of the case files lies where its mode
converges.

ARITH_CASES.CSV: N cases of A0, the first cell of the arithmetic chain of
bench/generate_arith_sheet.py (1900 formulas), 1 to 2 in steps.
STEAM200_CASES.CSV: N cases of A0 and A1, 400 to 2000 psia by 800 to
1100 F.

    generate_case_tables.py DIR N

Standard library only.
"""
import os
import sys

CALLS = 200
ROWS = 25  # F0..F24, G0..G24, ...
FIRST_CALL_COLUMN = 5  # F


def spread_cells():
    """The cells the calls read: (row, column, formula)."""
    cells = []
    for i in range(25):
        cells.append((i, 1, "+A0*%g" % (0.5 + i / 50.0)))  # B: pressures
    for i in range(11):
        d = i * 10 - 50
        cells.append((i, 2, "+A1+%d" % d if d >= 0 else "+A1-%d" % -d))  # C: temperatures
        cells.append((i, 3, "+A1/5+%d" % (1250 + d)))  # D: superheated enthalpies
        cells.append((i, 4, "+A1/20+%d" % (1300 + d)))  # E: enthalpies for H and S
    return cells


def call(index):
    """The steam call of the cell with this running number."""
    p = "B%d" % (index % 25)
    t = "C%d" % (index % 11)
    kinds = [
        "H@PT(%s,%s)" % (p, t),
        "S@PT(%s,%s)" % (p, t),
        "V@PT(%s,%s)" % (p, t),
        "T@PH(%s,D%d)" % (p, index % 11),
        "T@PS(%s,%g)" % (p, 1.62 + (index % 7) / 100.0),
        "H@PSATV(%s)" % p,
        "T@PSAT(%s)" % p,
        "T@HS(E%d,%g)" % (index % 11, 1.66 + (index % 5) / 100.0),
    ]
    return "+" + kinds[index % len(kinds)]


def steam_sheet():
    lines = ["THERMOGRID, 1.1 ", " 0 , 0 , 0 , 0 "]
    cells = [(0, 0, "      1000", ""), (1, 0, "      1000", "")]
    cells += [(row, col, "  no calc ", formula) for row, col, formula in spread_cells()]
    for i in range(CALLS):
        cells.append((i % ROWS, FIRST_CALL_COLUMN + i // ROWS, "  no calc ", call(i)))
    for row, col, text, formula in sorted(cells, key=lambda c: (c[1], c[0])):
        lines += [" %d , %d " % (row, col), text, formula, " 1.07 "]
    lines.append("-10           ,-10 ")
    return "".join(line + "\r\n" for line in lines)


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: generate_case_tables.py DIR N")
    directory, count = sys.argv[1], int(sys.argv[2])
    with open(os.path.join(directory, "STEAM200.TG1"), "w", newline="") as out:
        out.write(steam_sheet())
    with open(os.path.join(directory, "ARITH_CASES.CSV"), "w", newline="") as out:
        out.write("A0\n")
        for i in range(count):
            out.write("%g\n" % (1 + i / count))
    with open(os.path.join(directory, "STEAM200_CASES.CSV"), "w", newline="") as out:
        out.write("A0,A1\n")
        for i in range(count):
            out.write("%g,%g\n" % (400 + (i * 7919) % 1601, 800 + (i * 104729) % 301))


if __name__ == "__main__":
    main()
