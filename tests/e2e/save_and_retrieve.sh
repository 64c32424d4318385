#!/usr/bin/env bash
# Saving and retrieving as a user does it: two cells typed, the sheet saved
# as BOOK.TG1, cleared, retrieved through the listing and seen again; the
# same sheet saved as a Lotus file and retrieved; and the file given on the
# command line loaded after the banner.
source "$(dirname "$0")/lib.sh" "$1"

clear_sheet() {
  tg_keys / w c y
  tg_until "the sheet to clear" tg_cell_is 0 0 "           "
}

tg_start
tg_wait_for "Press any key to continue"
tg_keys Enter
tg_wait_row_starts 1 ">A0 :"
tg_type "Turbine"
tg_keys Enter Down
tg_type "1234.5"
tg_keys Enter
tg_wait_cell 1 0 "  1,234.50 "

tg_keys / f
tg_wait_row_starts 1 "Retrieve  Save  Path  Drive  Erase"
tg_keys s
tg_wait_row_starts 2 "Enter FILENAME >"
tg_type "book"
tg_keys Enter
tg_until "BOOK.TG1 to be written" test -s "$TG_WORK/BOOK.TG1"
head -c 18 "$TG_WORK/BOOK.TG1" | grep -q "^THERMOGRID, 1.1 " || tg_fail "BOOK.TG1 lacks its header"
tg_wait_row_starts 1 ">A1 :"
tg_pass "/ F S writes BOOK.TG1"

clear_sheet
tg_keys / f r
tg_wait_row_starts 2 "Display files > *.TG1"
tg_keys Enter
tg_wait_for "BOOK.TG1"
tg_wait_for "Bytes free"
tg_wait_row_starts 2 "FILENAME include extension >"
tg_type "book.tg1"
tg_keys Enter
tg_wait_cell 0 0 "   Turbine "
tg_wait_cell 1 0 "  1,234.50 "
tg_pass "/ F R brings the cells back"

tg_keys / f s BSpace BSpace BSpace BSpace BSpace BSpace BSpace BSpace
tg_type "book.wk1"
tg_keys Enter
tg_until "BOOK.WK1 to be written" test -s "$TG_WORK/BOOK.WK1"
clear_sheet
tg_keys / f r
tg_wait_row_starts 2 "Display files >"
tg_keys Enter
tg_wait_row_starts 2 "FILENAME include extension >"
tg_keys BSpace BSpace BSpace BSpace BSpace BSpace BSpace BSpace BSpace BSpace
tg_type "book.wk1"
tg_keys Enter
tg_wait_cell 0 0 "   Turbine "
tg_wait_cell 1 0 "  1,234.50 "
tg_pass "a Lotus file round trip"

tg_keys S-F10 y
[ "$(tg_exit_status)" = 0 ] || tg_fail "exit status $(tg_exit_status)"

tg_tmux kill-server >/dev/null 2>&1 || true
tg_start book.tg1
tg_wait_for "Press any key to continue"
tg_keys Enter
tg_wait_cell 0 0 "   Turbine "
tg_wait_cell 1 0 "  1,234.50 "
tg_pass "FILE on the command line is retrieved after the banner"
tg_keys S-F10 y
[ "$(tg_exit_status)" = 0 ] || tg_fail "exit status $(tg_exit_status)"
