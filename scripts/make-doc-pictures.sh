#!/usr/bin/env bash
# Makes the documentation's worked example of a report picture from the
# program itself: docs/REHEAT.TG1, the single-reheat unit of README's "A
# worked unit" (B1..B15) with its expansion lines as graphs A (HP) and B
# (the reheat section, through the crossover down to 1.5 in Hg), the X
# title marked "h-s"; and docs/reheat-expansion.png, the picture that P in
# the chart view or --picture keeps of it. Run it after a change to the
# example or to the pictures, and commit both files.
#
#   scripts/make-doc-pictures.sh [path/to/thermogrid]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bin=${1:-$root/build/thermogrid}
[ -x "$bin" ] || { echo "make-doc-pictures: no program at $bin (build it first)" >&2; exit 1; }
tmp=$(mktemp -d "${TMPDIR:-/tmp}/tg-docs.XXXXXX")
trap 'rm -rf "$tmp"' EXIT

# An empty sheet with the graphs and titles; the cells are typed below.
# Titles are code page 437: FA is the middle dot, F8 the degree sign.
{
  printf 'THERMOGRID,1.1\r\n 0 , 0 , 0 , 0 \r\n-10 ,-10 \r\n'
  printf 'SETTINGS\r\n'
  printf 'GRAPH A=X D1..D2 Y E1..E2 STYLE BOTH GRID BOTH\r\n'
  printf 'GRAPH B=X H1..H6 Y G1..G6 STYLE BOTH GRID BOTH\r\n'
  printf 'GRAPH X TITLE=h-s chart: entropy, BTU/(lb\xfa\xf8F)\r\n'
  printf 'GRAPH Y TITLE=Enthalpy, BTU/lb\r\n'
  printf 'END SETTINGS\r\n'
} >"$tmp/REHEAT.TG1"

cells=(
  # The worked unit (README, "A worked unit").
  'B1=+V@PT(2400,1000)'
  'B2=+@GE_HPS1(1,3000000,2400,1000,3000000,B1,600,40,6,0)'
  'B3=+@ELEP(2400,1000,600,B2)'
  'B4=+V@PT(530,1000)'
  'B5=+@GE_IPS(2700000,B4,530,175)'
  'B6=+@ELEP(530,1000,175,B5)'
  'B7=+2700000*V@PT(540,1000)'
  'B8=+H@PT(540,1000)'
  'B9=+S@PT(540,1000)'
  'B10=+@GE_RHS(1,B7,540,B8,B9,3600)'
  'B11=+@ELEP(540,1000,.736731,B10)'
  'B12=+S@PH(.736731,B11)'
  'B13=+@GE_RHELH(175,B8,B9,B11,B12)'
  'B14=+@UEEP(1950000,1.5,B11,B11,30,222.4)'
  'B15=+B14-B11'
  # Graph A: the HP section from the throttle to the cold reheat.
  'D0=HP s' 'E0=HP expansion'
  'D1=+S@PT(2400,1000)' 'E1=+H@PT(2400,1000)'
  'D2=+S@PH(600,B3)' 'E2=+B3'
  # Graph B: the reheat section's line at falling pressures.
  'F0=psia' 'G0=reheat expansion' 'H0=reheat s'
  'F1=540' 'G1=+B8' 'H1=+B9'
  'F2=175' 'F3=50' 'F4=10' 'F5=2'
  'G2=+@GE_RHELH(F2,B8,B9,B11,B12)' 'H2=+S@PH(F2,G2)'
  'G3=+@GE_RHELH(F3,B8,B9,B11,B12)' 'H3=+S@PH(F3,G3)'
  'G4=+@GE_RHELH(F4,B8,B9,B11,B12)' 'H4=+S@PH(F4,G4)'
  'G5=+@GE_RHELH(F5,B8,B9,B11,B12)' 'H5=+S@PH(F5,G5)'
  'F6=.736731' 'G6=+B11' 'H6=+B12'
)
args=()
for cell in "${cells[@]}"; do args+=(--set "$cell"); done

cd "$tmp"
"$bin" --recalc REHEAT.TG1 "${args[@]}" --save out.TG1
# The picture is drawn from the saved sheet, as a user's run would draw it.
cp out.TG1 REHEAT.TG1
"$bin" --recalc REHEAT.TG1 --picture reheat-expansion.png
cp REHEAT.TG1 reheat-expansion.png "$root/docs/"
echo "make-doc-pictures: docs/REHEAT.TG1 and docs/reheat-expansion.png"
