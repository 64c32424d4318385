#!/usr/bin/env bash
# The help viewer as a user meets it: F1 on a sheet with a label shows the
# first page of the real HELP.DOC (found beside the program) with the key
# line, PgDn brings the next 23 lines, and Esc returns to the sheet exactly
# as it was.
source "$(dirname "$0")/lib.sh" "$1"

HELP_DOC="$(dirname "$0")/../../data/HELP.DOC"
[ -f "$HELP_DOC" ] || tg_fail "no $HELP_DOC"

# Lines FIRST..LAST of HELP.DOC as the screen shows them.
help_lines() { sed -n "${1},${2}p" "$HELP_DOC" | tr -d '\r' | sed 's/ *$//'; }
# The screen without row 3, where the clock ticks.
sheet_rows() { tg_screen | sed '3d'; }

tg_start
tg_wait_for "Press any key to continue"
tg_keys Enter
tg_wait_row 1 ">A0 :"

tg_type "Steam"
tg_keys Enter
tg_wait_row 1 ">A0 :      Steam"
sheet_rows >"$TG_TMP/before"

tg_keys F1
tg_wait_row 1 "$(help_lines 1 1)"
help_lines 1 23 >"$TG_TMP/page1"
tg_expect_rows "$TG_TMP/page1" 1 23
tg_row_is 24 "" || tg_fail "row 24 is not blank"
tg_row_starts 25 "  PgDn or " || tg_fail "no key line on row 25"
tg_screen_has "(continue), PgUp (previous page), Home (start over), Esc (exit)" ||
  tg_fail "the key line is not complete"
tg_pass "F1 shows the first page of HELP.DOC"

tg_keys PageDown
tg_wait_row 1 "$(help_lines 24 24)"
help_lines 24 46 >"$TG_TMP/page2"
tg_expect_rows "$TG_TMP/page2" 1 23
tg_pass "PgDn shows the next 23 lines"

tg_keys Escape
tg_wait_row 1 ">A0 :      Steam"
sheet_rows >"$TG_TMP/after"
diff -u "$TG_TMP/before" "$TG_TMP/after" >&2 || tg_fail "the sheet changed"
tg_pass "Esc returns to the unchanged sheet"

tg_keys S-F10
tg_wait_row 1 "$(tg_at 21 "Are you sure you want to exit, (Y/N) ?")"
tg_keys y
status=$(tg_exit_status)
[ "$status" = 0 ] || tg_fail "exit status $status, expected 0"
