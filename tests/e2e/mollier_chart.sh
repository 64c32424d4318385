#!/usr/bin/env bash
# A reheat unit's LP expansion line on the h-s chart, as a user draws it:
# entropies in column A, enthalpies in column B, graph A over them; in the
# chart view M draws the saturation line and the isobars behind the line,
# their pressures written by them, and M again takes them away; with the X
# title marked "h-s" P keeps the report picture with the h-s chart, PNG and
# SVG under one number.
source "$(dirname "$0")/lib.sh" "$1"

tg_start
tg_wait_for "Press any key to continue"
tg_keys Enter
tg_wait_row_starts 1 ">A0 :"

# The hot reheat state, the crossover and the end point at 1.5 in Hg.
for v in 1.728032 1.743 1.813974; do
  tg_type "$v"
  tg_keys Enter Down
done
tg_keys Right Up Up Up
for v in 1519.551 1384.304 996.7773; do
  tg_type "$v"
  tg_keys Enter Down
done
tg_wait_row_starts 1 ">B3 :"

tg_keys / g
tg_wait_row_starts 1 "A B C D  Titles  View  Quit"
tg_keys t
tg_wait_row_starts 2 "X axis title"
tg_type "h-s chart: entropy"
tg_keys Enter
tg_wait_row_starts 2 "Y axis title"
tg_type "Enthalpy"
tg_keys Enter
tg_wait_row_starts 1 "A B C D  Titles  View  Quit"
tg_keys a
tg_wait_row_starts 1 "X Y  Line  Symbols  Both  Grid  View  Reset  Quit"
tg_keys x
tg_wait_row_starts 2 "[ Graph A ], X cells x1..xN"
tg_keys BSpace BSpace
tg_type "a0..a2"
tg_keys Enter
tg_wait_row_starts 1 "X Y  Line"
tg_keys y
tg_wait_row_starts 2 "[ Graph A], Y cells y1..yN"
tg_keys BSpace BSpace
tg_type "b0..b2"
tg_keys Enter
tg_wait_row_starts 1 "X Y  Line"

tg_keys v
tg_wait_for "h-s chart: entropy"
tg_screen >"$TG_TMP/plain"
tg_screen_has "isobars" && tg_fail "the chart view shows the h-s chart before M"
tg_pass "View draws the chart as before"

tg_keys m
tg_wait_for "h-s chart: isobars, psia (1969 steam equation)"
# Isobars from 100 to 1000 psia span the line; their pressures stand in the plot.
labels=0
for p in 200 500; do
  tg_screen | sed -n 3,20p | grep -qE "(^| )$p( |$)" && labels=$((labels + 1))
done
[ "$labels" -ge 1 ] || { tg_screen >&2; tg_fail "no isobar's pressure on the chart"; }
tg_screen >"$TG_TMP/hs"
[ -z "${TG_SHOW:-}" ] || cat "$TG_TMP/hs" >&2
cmp -s "$TG_TMP/plain" "$TG_TMP/hs" && tg_fail "M changed nothing"
tg_pass "M draws the saturation line and the isobars behind the expansion line"

shows_plain() { tg_screen | cmp -s - "$TG_TMP/plain"; }
tg_keys m
tg_until "the chart as before M" shows_plain
tg_pass "M again takes the h-s chart away"

tg_keys p
tg_wait_for "Kept as GRAPH1.PNG and GRAPH1.SVG"
[ "$(head -c 4 "$TG_WORK/GRAPH1.PNG" | tail -c 3)" = PNG ] || tg_fail "GRAPH1.PNG is no PNG file"
grep -qF ">saturation line</text>" "$TG_WORK/GRAPH1.SVG" || tg_fail "the picture has no saturation line"
grep -qF ">isobars, psia (1969 steam equation)</text>" "$TG_WORK/GRAPH1.SVG" || tg_fail "the picture has no isobars"
tg_pass "P keeps the h-s chart's picture as GRAPH1.PNG and GRAPH1.SVG"

tg_keys x
tg_wait_row_starts 1 "X Y  Line  Symbols  Both  Grid  View  Reset  Quit"
tg_keys q q
tg_wait_row_starts 1 ">B3 :"
tg_keys S-F10 y
[ "$(tg_exit_status)" = 0 ] || tg_fail "exit status $(tg_exit_status)"
