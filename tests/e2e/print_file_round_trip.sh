#!/usr/bin/env bash
# A print file as a user makes one: the sheet written with the Print menu's
# PRN-File (".PRN" added to the name), the bytes checked, the sheet cleared
# and the file retrieved through the File menu at another cursor cell.
source "$(dirname "$0")/lib.sh" "$1"

tg_start
tg_wait_for "Press any key to continue"
tg_keys Enter
tg_wait_row_starts 1 ">A0 :"
tg_type "12"
tg_keys Enter Right
tg_type "Total"
tg_keys Enter
tg_wait_row 1 ">B0 :      Total"
tg_keys / w m  # the used area: A0..B0
tg_wait_row_starts 1 ">B0 :"

tg_keys / p p
tg_wait_row_starts 2 "Enter FILENAME >"
tg_type "plant"
tg_keys Enter
tg_until "PLANT.PRN to be written" test -s "$TG_WORK/PLANT.PRN"
tg_wait_row_starts 1 "Worksheet  Range  File"
printf '        12,"     Total",\r\n\x1a\r\n' >"$TG_TMP/expected"
cmp "$TG_TMP/expected" "$TG_WORK/PLANT.PRN" || tg_fail "PLANT.PRN holds $(cat -A "$TG_WORK/PLANT.PRN")"
tg_pass "/ P P writes PLANT.PRN"

tg_keys Esc / w c y
tg_until "the sheet to clear" tg_cell_is 0 0 "           "
tg_keys Down  # B1: Clear keeps the cursor where it was
tg_wait_row_starts 1 ">B1 :"
tg_keys / f r
tg_wait_row_starts 2 "Display files > *.TG1"
tg_keys BSpace BSpace BSpace
tg_type "PRN"
tg_keys Enter
tg_wait_for "PLANT.PRN"
tg_wait_row_starts 2 "FILENAME include extension >"
tg_type "plant.prn"
tg_keys Enter
tg_wait_cell 1 1 "     12.00 "
tg_wait_cell 1 2 "     Total "
tg_wait_cell 0 0 "           "
tg_wait_row_starts 1 ">B1 : 12"
tg_pass "/ F R reads PLANT.PRN at the cursor cell"

tg_keys S-F10 y
[ "$(tg_exit_status)" = 0 ] || tg_fail "exit status $(tg_exit_status)"
