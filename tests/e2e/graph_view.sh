#!/usr/bin/env bash
# A graph as a user makes and sees it: numbers typed into two columns, the
# titles and the X and Y cells given in the Graph menu, View shows the chart
# in braille (tmux answers no sixel) with its tick labels, scale notes and
# titles; P keeps it as GRAPH1.PNG; a key brings the graph menu back over
# the sheet, which is as it was.
source "$(dirname "$0")/lib.sh" "$1"

tg_start
tg_wait_for "Press any key to continue"
tg_keys Enter
tg_wait_row_starts 1 ">A0 :"

# A0..A5: 0, 10, ... 50; B0..B5: 0, 5, 20, 15, 40, 50.
for v in 0 10 20 30 40 50; do
  tg_type "$v"
  tg_keys Enter Down
done
tg_keys Right
for v in 0 5 20 15 40 50; do tg_keys Up; done
for v in 0 5 20 15 40 50; do
  tg_type "$v"
  tg_keys Enter Down
done
tg_keys Up
tg_wait_row 1 ">B5 :         50"
tg_screen | sed -n 4,25p >"$TG_TMP/sheet"

tg_keys / g
tg_wait_row_starts 1 "A B C D  Titles  View  Quit"
tg_keys t
tg_wait_row_starts 2 "X axis title"
tg_type "Flow lb/h"
tg_keys Enter
tg_wait_row_starts 2 "Y axis title"
tg_type "Power"
tg_keys Enter
tg_wait_row_starts 1 "A B C D  Titles  View  Quit"
tg_keys a
tg_wait_row_starts 1 "X Y  Line  Symbols  Both  Grid  View  Reset  Quit"
tg_keys x
tg_wait_row_starts 2 "[ Graph A ], X cells x1..xN B5"
tg_keys BSpace BSpace
tg_type "a0..a5"
tg_keys Enter
tg_wait_row_starts 1 "X Y  Line"
tg_keys y
tg_wait_row_starts 2 "[ Graph A], Y cells y1..yN B5"
tg_keys BSpace BSpace
tg_type "b0..b5"
tg_keys Enter
tg_wait_row_starts 1 "X Y  Line"
tg_pass "the Graph menu takes the titles and the X and Y cells"

tg_keys v
tg_wait_row 23 "      0.00   0.50   1.00   1.50   2.00   2.50   3.00   3.50   4.00   4.50   5.00"
tg_screen_has "X-scale Times 10E  1" || tg_fail "no X scale note"
tg_screen_has "Y-scale Times 10E  1" || tg_fail "no Y scale note"
tg_row_starts 21 "    0.00" || tg_fail "no Y label 0.00 on row 21"
tg_row_starts 1 "    5.00" || tg_fail "no Y label 5.00 on row 1"
[ "$(tg_row 25)" = "$(tg_at 40 "Flow lb/h")" ] || tg_fail "the X title is not centred on row 25"
title=""
for row in 9 10 11 12 13; do title+=$(tg_row "$row" | cut -c1); done
[ "$title" = "Power" ] || tg_fail "the Y title reads \"$title\" down column 1"
# The plot is braille: dots (U+2801..U+28FF) along the axes and the curve.
braille=$(tg_screen | LC_ALL=C grep -o $'\xe2[\xa0-\xa3][\x80-\xbf]' | wc -l)
[ "$braille" -ge 100 ] || tg_fail "only $braille braille characters on the chart"
tg_pass "View shows the chart in braille with its labels, scale notes and titles"

tg_keys p
tg_wait_for "Kept as GRAPH1.PNG"
[ "$(head -c 4 "$TG_WORK/GRAPH1.PNG" | tail -c 3)" = PNG ] || tg_fail "GRAPH1.PNG is no PNG file"
tg_pass "P keeps the chart as GRAPH1.PNG"

tg_keys x
tg_wait_row_starts 1 "X Y  Line  Symbols  Both  Grid  View  Reset  Quit"
tg_keys q q
tg_wait_row 1 ">B5 :         50"
tg_screen | sed -n 4,25p >"$TG_TMP/after"
diff -u "$TG_TMP/sheet" "$TG_TMP/after" >&2 || tg_fail "the sheet differs after the graph"
tg_pass "a key returns to the graph menu and Quit to the sheet, which is intact"

tg_keys S-F10 y
[ "$(tg_exit_status)" = 0 ] || tg_fail "exit status $(tg_exit_status)"
