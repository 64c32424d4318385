#!/usr/bin/env bash
# Start-up as a user sees it: the banner, a key, the sheet with its column
# letters, row numbers and key help; the cell cursor moved by the arrow,
# page, Home, End and Ctrl keys; Shift-F10 with N going back to the sheet and
# with Y ending the program with status 0; the stand-in keys.
source "$(dirname "$0")/lib.sh" "$1"

frame_row() { printf ' \u2551%-76s\u2551\n' "$(tg_at $(($1 - 2)) "$2")"; }

expected_banner() {
  printf ' \u2554%s\u2557\n' "$(tg_repeat $'\u2550' 76)"
  local row
  for ((row = 2; row <= 24; row++)); do
    case $row in
      6) frame_row 26 "T H E R M O G R I D" ;;
      14) frame_row 30 "Version 1.1" ;;
      18) frame_row 21 " Press any key to continue ..." ;;
      *) frame_row 3 "" ;;
    esac
  done
  printf ' \u255a%s\u255d\n' "$(tg_repeat $'\u2550' 76)"
}

# Column letters of a window whose first column is $1 (0 = A).
letters_row() {
  local i line=""
  for ((i = 0; i < 7; i++)); do
    line+=$(tg_at $((9 + 11 * i - ${#line})) "$(printf "\\x$(printf %x $((65 + $1 + i)))")")
  done
  echo "$line"
}

# Rows 4..25 of an empty sheet whose window starts at row $1, column $2.
expected_sheet_rows() {
  letters_row "$2"
  local k
  for ((k = 0; k < 19; k++)); do printf '%2d\n' $(($1 + k)); done
  echo "SHIFT &  F2-InsRow  F3-DelRow  F4-InsCol  F5-DelCol  F8-Color  F9-Fmt  F10-Exit"
  echo "F1-help   Arrows-MoveCursor       F2-Edit       F9-Calc  /-Menu   Del-erase cell"
}

expect_sheet() {
  expected_sheet_rows "$1" "$2" >"$TG_TMP/sheet"
  tg_expect_rows "$TG_TMP/sheet" 4 25
}

# A key and the status line it leads to.
move() {
  tg_keys "$1"
  tg_wait_row 1 "$2"
}

tg_start

tg_wait_for "Press any key to continue"
expected_banner >"$TG_TMP/banner"
tg_expect_rows "$TG_TMP/banner"
tg_pass "banner"

tg_keys Enter
tg_wait_row 1 ">A0 :"
tg_row_is 2 "" || tg_fail "row 2 is not blank"
[[ "$(tg_row 3)" =~ ^\ {57}[0-9]{2}-[0-9]{2}-[0-9]{4}(\ {4}[0-9]{2}:[0-9]{2}:[0-9]{2})?$ ]] ||
  tg_fail "row 3 does not show the date and the time at columns 58 and 72"
expect_sheet 0 0
tg_pass "sheet after the banner"

move Right ">B0 :"
move Down ">B1 :"
move Left ">A1 :"
move Up ">A0 :"
move Up ">A0 :"
tg_pass "arrow keys"

move PgDn ">A19 :"
expect_sheet 19 0
move Ctrl-Right ">H19 :"
expect_sheet 19 7
move Ctrl-Left ">G19 :"
expect_sheet 19 0
move End ">G57 :"
expect_sheet 57 0
move Home ">A0 :"
expect_sheet 0 0
tg_pass "page, Ctrl, Home and End keys"

tg_keys Shift-F10
tg_wait_row 1 "$(tg_at 21 "Are you sure you want to exit, (Y/N) ?")"
tg_keys n
tg_wait_row 1 ">A0 :"
expect_sheet 0 0
tg_pass "Shift-F10 then N returns to the sheet"

# Stand-ins for terminals without Ctrl-arrows or Shift-F keys.
move S-Right ">H0 :"
expect_sheet 0 7
move M-Left ">G0 :"
expect_sheet 0 0
tg_keys M-0
tg_wait_row 1 "$(tg_at 21 "Are you sure you want to exit, (Y/N) ?")"
tg_keys n
tg_wait_row 1 ">G0 :"
tg_pass "Shift-Right, Alt-Left and Alt-0 stand in for Ctrl-Right, Ctrl-Left and Shift-F10"

tg_keys Shift-F10
tg_wait_row 1 "$(tg_at 21 "Are you sure you want to exit, (Y/N) ?")"
tg_keys y
status=$(tg_exit_status)
[ "$status" = 0 ] || tg_fail "exit status $status, expected 0"
tg_pass "Shift-F10 then Y ends the program with status 0"
