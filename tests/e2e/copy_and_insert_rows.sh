#!/usr/bin/env bash
# Copy and row insertion as a user sees them: a formula copied down a column
# keeps its old value until F9 shows the shifted references at work; a row
# inserted in the middle moves the cells below it and their formulas follow;
# a Copy that would run off the sheet is refused and changes nothing.
source "$(dirname "$0")/lib.sh" "$1"

tg_start
tg_wait_for "Press any key to continue"
tg_keys Enter
tg_wait_row_starts 1 ">A0 :"

tg_type "1"
tg_keys Enter Down
tg_type "+a0*2"
tg_keys Enter
tg_wait_row 1 ">A1 : +A0*2"
tg_wait_cell 1 0 "      2.00 "

# A1 to A2, then A1..A2 to A3: four formulas down the column.
tg_keys / c
tg_wait_row_starts 2 "COPY from A1"
tg_keys Enter
tg_wait_row_starts 2 "COPY from A1            TO"
tg_type "a2"
tg_keys Enter
tg_wait_cell 2 0 "      2.00 "
tg_wait_row_starts 1 ">A1 : +A0*2"
tg_keys / c
tg_wait_row_starts 2 "COPY from A1"
tg_keys BSpace BSpace
tg_type "a1..a2"
tg_keys Enter
tg_wait_row_starts 2 "COPY from A1..A2        TO"
tg_type "a3"
tg_keys Enter
tg_wait_cell 4 0 "      2.00 "
tg_pass "copies keep the old value until F9"

tg_keys F9
tg_wait_cell 2 0 "      4.00 "
tg_wait_cell 3 0 "      8.00 "
tg_wait_cell 4 0 "     16.00 "
tg_keys Down Down Down
tg_wait_row 1 ">A4 : +A3*2"
tg_pass "F9 shows the shifted references"

# The cursor on A2: Shift-F2 pushes A2..A4 down to A3..A5.
tg_keys Up Up S-F2
tg_wait_cell 2 0 "           "
tg_wait_cell 3 0 "      4.00 "
tg_wait_cell 5 0 "     16.00 "
tg_keys Down Down Down
tg_wait_row 1 ">A5 : +A4*2"
tg_keys Up
tg_wait_row 1 ">A4 : +A3*2"
tg_keys Up
tg_wait_row 1 ">A3 : +A1*2"
tg_keys F9
tg_wait_cell 5 0 "     16.00 "
tg_wait_cell 3 0 "      4.00 "
tg_pass "the inserted row moves the cells and the formulas follow"

# A3..A5 copied to A74 would need rows 74 to 76.
tg_keys / c
tg_wait_row_starts 2 "COPY from A3"
tg_keys BSpace BSpace
tg_type "a3..a5"
tg_keys Enter
tg_type "a74"
tg_keys Enter
tg_wait_row 3 "COPY would reach row 76: nothing was copied."
tg_keys Space
tg_wait_row_starts 1 ">A3 : +A1*2"
tg_keys End PgDn
tg_until "row 75 on screen" tg_screen_has "75"
tg_screen | grep -q "2.00\|4.00\|16.00" && tg_fail "something was copied"
tg_pass "a copy off the sheet is refused"

tg_keys S-F10 y
[ "$(tg_exit_status)" = 0 ] || tg_fail "exit status $(tg_exit_status)"
