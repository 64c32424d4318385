#!/usr/bin/env python3
"""The steam sheet of bench/batch_vs_sc.sh: 1900 steam-property calls.

76 rows by 25 columns, every cell one steam call whose arguments are number
literals that vary from cell to cell, the modes taken in turn so the sheet
mixes the cheap ones (saturation, P and T given) with the iterative ones
(P and H, P and S, H and S given). Every input lies in the region its mode
converges in, so the whole sheet evaluates.

Writes DIR/STEAM.TG1 (the program's own format). Standard library only.
"""
import os
import sys

ROWS, COLS = 76, 25


def call(index):
    """The steam call of the cell with this running number."""
    step = index // 8  # the same mode comes back every eighth cell
    f = (step % 50) / 50.0  # 0 .. 0.98: where in its range the input lies
    kinds = [
        lambda: "H@PT(%g,%g)" % (200 + 1800 * f, 800 + 300 * f),  # superheated
        lambda: "T@PSAT(%g)" % (5 + 2000 * f),
        lambda: "H@PSATV(%g)" % (5 + 2000 * f),
        lambda: "S@PH(%g,%g)" % (100 + 900 * f, 1250 + 200 * f),  # superheated
        lambda: "T@PS(%g,%g)" % (100 + 900 * f, 1.62 + 0.1 * f),
        lambda: "P@TSAT(%g)" % (150 + 500 * f),
        lambda: "V@PT(%g,%g)" % (14.7 + 985 * f, 60 + 300 * f),  # compressed liquid
        lambda: "T@HS(%g,%g)" % (1300 + 100 * f, 1.65 + 0.05 * f),
    ]
    return "+" + kinds[index % len(kinds)]()


def native_sheet():
    lines = ["THERMOGRID, 1.1 ", " 0 , 0 , 0 , 0 "]
    for row in range(ROWS):
        for col in range(COLS):
            lines += [" %d , %d " % (row, col), "  no calc ", call(row * COLS + col), " 1.07 "]
    lines.append("-10           ,-10 ")
    return "".join(line + "\r\n" for line in lines)


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: generate_steam_sheet.py DIR")
    with open(os.path.join(sys.argv[1], "STEAM.TG1"), "w", newline="") as out:
        out.write(native_sheet())


if __name__ == "__main__":
    main()
