#!/usr/bin/env bash
# Printing as a user does it, to a printer that is a file (--printer FILE):
# a label, a number and a formula typed, the range and the title given at
# the Print menu's prompts, Go, Formulas and Eject-page; the file then holds
# the printed lines, each ended by CR LF, appended job after job.
source "$(dirname "$0")/lib.sh" "$1"

paper="$TG_WORK/paper.txt"
printed_lines() { [ -s "$paper" ] && [ "$(tr -cd '\n' <"$paper" | wc -c)" -ge "$1" ]; }

tg_start --printer paper.txt
tg_wait_for "Press any key to continue"
tg_keys Enter
tg_wait_row_starts 1 ">A0 :"
tg_type "Steam"
tg_keys Enter Down
tg_type "Total"
tg_keys Enter Right Up
tg_type "1000.5"
tg_keys Enter Down
tg_type "+b0*2"
tg_keys Enter
tg_wait_row 1 ">B1 : +B0*2"

tg_keys / p
tg_wait_row_starts 1 "Range  Title  Setup  Width  Eject-page  Go  PRN-File  Formulas"
tg_keys r
tg_wait_row_starts 2 "Cells to print B1"
tg_keys BSpace BSpace
tg_type "a0..b1"
tg_keys Enter
tg_wait_row_starts 1 "Range  Title  Setup"
tg_keys t
tg_wait_row_starts 2 "Title >"
tg_type "Unit 2"
tg_keys Enter
tg_wait_row_starts 1 "Range  Title  Setup"
tg_keys g
tg_until "the range on the paper" printed_lines 4
tg_wait_row_starts 1 "Worksheet  Range  File  Move  Copy  Print"
tg_pass "/ P G prints the range with its title"

tg_keys / p f
tg_until "the formula listing on the paper" printed_lines 10
tg_wait_row_starts 1 "Worksheet  Range  File  Move  Copy  Print"
tg_keys / p e
tg_until "the form feed on the paper" printed_lines 11
tg_keys Esc Esc

title="$(tg_repeat ' ' 36)Unit 2"
printf '%s\r\n' "$title" "" "     Steam   1,000.50 " "     Total   2,001.00 " \
  "$title" "" "A0 :      Steam" "A1 :      Total" "B0 :     1000.5" "B1 : +B0*2" $'\f' >"$TG_TMP/expected"
cmp "$TG_TMP/expected" "$paper" || {
  diff <(cat -A "$TG_TMP/expected") <(cat -A "$paper") >&2 || true
  tg_fail "the paper differs from the expected lines"
}
tg_pass "Formulas and Eject-page follow on the same paper"

tg_keys S-F10 y
[ "$(tg_exit_status)" = 0 ] || tg_fail "exit status $(tg_exit_status)"
