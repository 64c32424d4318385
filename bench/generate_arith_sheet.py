#!/usr/bin/env python3
"""The arithmetic sheet of bench/batch_vs_sc.sh, for thermogrid and for sc.

76 rows by 25 columns, 1900 cells, each a formula of its neighbours: the top
left cell is 1, the top row and the left column take their one neighbour
(left or above) times 1.0001 plus 1, every other cell the mean of the cell
to its left and the cell above it, plus 1. Swept by columns (thermogrid's
default) or by rows, every neighbour is evaluated before the cell that reads
it, so one recalculation settles the sheet.

Writes DIR/ARITH.TG1 (the program's own format) and DIR/arith.sc (sc's),
and the one-formula sheet of the start-up comparison: DIR/ONE.TG1 and
DIR/one.sc, whose A0 is 2*3+1. Standard library only.
"""
import os
import sys

ROWS, COLS = 76, 25


def name(row, col):
    return chr(ord("A") + col) + str(row)


def formula(row, col):
    """The cell's expression without a leading sign."""
    if row == 0 and col == 0:
        return "1"
    if row == 0:
        return name(0, col - 1) + "*1.0001+1"
    if col == 0:
        return name(row - 1, 0) + "*1.0001+1"
    return "(" + name(row, col - 1) + "+" + name(row - 1, col) + ")/2+1"


def all_cells():
    return [(row, col, formula(row, col)) for row in range(ROWS) for col in range(COLS)]


ONE_FORMULA = [(0, 0, "2*3+1")]


def native_sheet(cells):
    lines = ["THERMOGRID, 1.1 ", " 0 , 0 , 0 , 0 "]
    for row, col, text in cells:
        lines += [" %d , %d " % (row, col), "  no calc ", "+" + text, " 1.07 "]
    lines.append("-10           ,-10 ")
    return "".join(line + "\r\n" for line in lines)


def sc_sheet(cells):
    lines = ["# A sheet of bench/batch_vs_sc.sh (bench/generate_arith_sheet.py)"]
    for row, col, text in cells:
        lines.append("let %s = %s" % (name(row, col), text))
    return "".join(line + "\n" for line in lines)


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: generate_arith_sheet.py DIR")
    directory = sys.argv[1]
    for stem, cells in (("ARITH", all_cells()), ("ONE", ONE_FORMULA)):
        with open(os.path.join(directory, stem + ".TG1"), "w", newline="") as out:
            out.write(native_sheet(cells))
        with open(os.path.join(directory, stem.lower() + ".sc"), "w", newline="") as out:
            out.write(sc_sheet(cells))


if __name__ == "__main__":
    main()
