#!/usr/bin/env bash
# A curve fit as a user makes one: measured points typed into two columns,
# a quadratic fitted through them in the Data menu, its report read on the
# report page with the sheet coming back unchanged, the coefficients
# written into cells, and @CURVE and a formula over those cells giving the
# curve's value, again after F9 once the X it is taken at changes.
source "$(dirname "$0")/lib.sh" "$1"

# Types a number into the cursor cell and moves down.
enter_down() {
  tg_type "$1"
  tg_keys Enter
  tg_wait_row_starts 1 ">$2 :"
  tg_keys Down
}

tg_start
tg_wait_for "Press any key to continue"
tg_keys Enter
tg_wait_row_starts 1 ">A0 :"

# y = x^2 + 1 at x = 0, 1, 2, 3: X in A1..A4, Y in B1..B4.
tg_keys Down
enter_down 0 A1
enter_down 1 A2
enter_down 2 A3
enter_down 3 A4
tg_keys Right Up Up Up Up
tg_wait_row_starts 1 ">B1 :"
enter_down 1 B1
enter_down 2 B2
enter_down 5 B3
enter_down 10 B4
tg_wait_cell 4 1 "     10.00 "
sheet_rows="$TG_TMP/sheet_rows"
tg_screen | sed -n '4,25p' >"$sheet_rows"

tg_keys / d
tg_wait_row_starts 1 "X  Y  Type  Degree  Graph  Coefficients  Values-&-errors  Reset  Quit"
tg_keys x
tg_wait_row_starts 2 "Cells for x1..xN B5"
tg_keys BSpace BSpace
tg_type "a1..a4"
tg_keys Enter
tg_keys y
tg_wait_row_starts 2 "Cells for y1..yN B5"
tg_keys BSpace BSpace
tg_type "b1..b4"
tg_keys Enter
tg_keys t
tg_wait_row_starts 1 "Polynomial  Y=f(Ln(x))  Semi-Log[Ln(y)=f(x)]  Log-Log  Quit"
tg_keys p
tg_keys d
tg_wait_row_starts 2 "Degree of polynomial"
tg_type "2"
tg_keys Enter
tg_keys c
tg_wait_row_starts 1 "Display  Cells"
tg_keys d
tg_wait_for "Correlation Coefficient =    1"
tg_wait_row_starts 3 "Polynomial Coefficients for  is  Y = F(X)"
tg_wait_row_starts 6 "Y =( 1             ) *X** 0      +"
tg_pass "the coefficient report of the fit"

tg_keys x
tg_wait_row_starts 1 "X  Y  Type  Degree"
tg_expect_rows "$sheet_rows" 4 25
tg_pass "the sheet comes back unchanged"

tg_keys c
tg_wait_row_starts 1 "Display  Cells"
tg_keys c
tg_wait_row_starts 2 "Cells for C1..CN B5"
tg_keys BSpace BSpace
tg_type "d1..d3"
tg_keys Enter
tg_wait_cell 1 3 "      1.00 "
tg_wait_cell 3 3 "      1.00 "
tg_pass "the coefficients written into D1..D3"

tg_keys Esc Esc
tg_wait_row_starts 1 ">B5 :"
# X = 4 in A5; the curve there by @CURVE and by the coefficient cells.
tg_keys Left
enter_down 4 A5
tg_keys Right Right Right Right Up Up Up Up Up
tg_wait_row_starts 1 ">E1 :"
tg_type "+@curve(a5)"
tg_keys Enter
tg_wait_row 1 ">E1 : +@CURVE(A5)"
tg_wait_cell 1 4 "     17.00 "
tg_keys Down
tg_type "+d1+d2*a5+d3*a5*a5"
tg_keys Enter
tg_wait_row 1 ">E2 : +D1+D2*A5+D3*A5*A5"
tg_wait_cell 2 4 "     17.00 "
tg_pass "@CURVE and the coefficient cells give the curve at X = 4"

tg_keys Left Left Left Left Down Down Down
tg_wait_row_starts 1 ">A5 :"
tg_type "5"
tg_keys Enter
tg_wait_row 1 ">A5 :          5"
tg_wait_cell 1 4 "     17.00 "
tg_keys F9
tg_wait_cell 1 4 "     26.00 "
tg_wait_cell 2 4 "     26.00 "
tg_pass "F9 takes the curve at the new X"

tg_keys S-F10 y
[ "$(tg_exit_status)" = 0 ] || tg_fail "exit status $(tg_exit_status)"
