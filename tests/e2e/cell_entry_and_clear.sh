#!/usr/bin/env bash
# Cell entry as a user sees it: a label and a number typed into cells and
# shown in their formats, a label edited with F2, a number erased with Del,
# and the sheet cleared with / W C Y.
source "$(dirname "$0")/lib.sh" "$1"

tg_start
tg_wait_for "Press any key to continue"
tg_keys Enter
tg_wait_row_starts 1 ">A0 :"

tg_type "Pressure"
tg_keys Enter Down
tg_wait_cell 0 0 "  Pressure "
tg_type "1234.5"
tg_keys Enter
tg_wait_row 1 ">A1 :     1234.5"
tg_keys Down
tg_wait_cell 1 0 "  1,234.50 "
tg_pass "a label and a number in their formats"

tg_keys Up Up F2
tg_wait_row_starts 2 ">Pressure"
tg_wait_row_starts 3 "LABEL  Ins ON"
tg_type " psia"
tg_keys Enter
tg_wait_row 1 ">A0 : Pressure psia"
tg_pass "F2 edits the label"

tg_keys Down DC Up
tg_wait_cell 1 0 "           "
tg_keys Down
tg_wait_row 1 ">A1 :"
tg_pass "Del erases the number"

tg_keys / w c
tg_wait_row_starts 1 "Do YOU REALLY WANT TO CLEAR?  All data will be lost!!"
tg_keys y
tg_until "the label to go" tg_cell_is 0 0 "           "
tg_wait_row_starts 1 ">A1 :"
tg_pass "/ W C Y clears the sheet"

tg_keys S-F10 y
[ "$(tg_exit_status)" = 0 ] || tg_fail "exit status $(tg_exit_status)"
