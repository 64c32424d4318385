#!/usr/bin/env bash
# Work is never lost without a word: the exit question says when changes
# are not saved, a Save never replaces another file without asking, a
# mistyped Retrieve and a Copy are taken back with Ctrl-Z (and again with
# Ctrl-Y), and after kill -9 a new start offers the sheet from the recovery
# file, kept in the state directory of the script's own (lib.sh).
source "$(dirname "$0")/lib.sh" "$1"

recovery_dir="$XDG_STATE_HOME/thermogrid"

# A recovery file holding TEXT exists; a file kept aside of an unnamed sheet.
recovery_holds() { grep -qF -- "$1" "$recovery_dir"/recovery-*.TG1 2>/dev/null; }
kept_aside() { compgen -G "$recovery_dir/UNNAMED-*.TG1" >/dev/null; }

tg_start
tg_wait_for "Press any key to continue"
tg_keys Enter
tg_wait_row_starts 1 ">A0 :"
tg_type "1234.5"
tg_keys Enter
tg_wait_cell 0 0 "  1,234.50 "
tg_until "the unsaved mark" tg_row_starts 3 "                                                 RECALC*"

tg_keys S-F10
tg_wait_row_starts 1 "                    Are you sure you want to exit, (Y/N) ?"
tg_wait_row_starts 3 " Changes not saved: the sheet has no file yet"
tg_keys n
tg_wait_row_starts 1 ">A0 :"
tg_pass "the exit question says the changes are not saved"

tg_keys / f s
tg_wait_row_starts 2 "Enter FILENAME >"
tg_type "X.TG1"
tg_keys Enter
tg_until "X.TG1 to be written" test -s "$TG_WORK/X.TG1"
cp "$TG_WORK/X.TG1" "$TG_TMP/x-saved"
tg_keys Down
tg_type "77"
tg_keys Enter
tg_wait_cell 1 0 "     77.00 "
tg_keys / f s
tg_wait_row_starts 2 "Enter FILENAME >X.TG1"
tg_keys BSpace BSpace BSpace BSpace BSpace
tg_type "Y.TG1"
tg_keys Enter
tg_until "Y.TG1 to be written" test -s "$TG_WORK/Y.TG1"
tg_keys / f s
tg_wait_row_starts 2 "Enter FILENAME >Y.TG1"
tg_keys BSpace BSpace BSpace BSpace BSpace
tg_type "X.TG1"
tg_keys Enter
tg_wait_row_starts 1 "Cancel  Replace  Lotus-File  for X.TG1"
tg_keys c
tg_wait_row_starts 1 "Worksheet  Range  File"
tg_keys Escape
tg_wait_row_starts 1 ">A1 :"
cmp -s "$TG_WORK/X.TG1" "$TG_TMP/x-saved" || tg_fail "X.TG1 was replaced although Cancel was chosen"
tg_pass "Save as X.TG1 over another file asks first, and Cancel keeps it"

tg_keys / f r
tg_wait_row_starts 2 "Display files >"
tg_keys Enter
tg_wait_row_starts 2 "FILENAME include extension >"
tg_keys BSpace BSpace BSpace BSpace BSpace
tg_type "NOSUCH.TG1"
tg_keys Enter
tg_wait_for "File does not exist or this is a NEW file."
tg_keys Space
tg_wait_row_starts 1 "Retrieve  Save  Path  Drive  Erase"
tg_keys Escape
tg_wait_row_starts 1 "Worksheet  Range  File"
tg_keys Escape
tg_wait_cell 0 0 "           "
tg_keys C-z
tg_wait_cell 0 0 "  1,234.50 "
tg_wait_cell 1 0 "     77.00 "
tg_wait_row_starts 3 " Undone: RETRIEVE NOSUCH.TG1"
tg_pass "Retrieve of NOSUCH.TG1 is taken back with Ctrl-Z"

tg_keys C-z
tg_wait_cell 1 0 "           "
tg_wait_row_starts 3 " Undone: ENTRY A1"
tg_keys C-y
tg_wait_cell 1 0 "     77.00 "
tg_wait_row_starts 3 " Redone: ENTRY A1"
tg_pass "Ctrl-Z and Ctrl-Y"

tg_keys Home / c
tg_wait_row_starts 2 "COPY from A0"
tg_keys Enter
tg_type "B0"
tg_keys Enter
tg_wait_cell 0 1 "  1,234.50 "
tg_keys C-z
tg_wait_cell 0 1 "           "
tg_wait_row_starts 3 " Undone: COPY A0 TO B0"
tg_pass "a Copy is taken back with Ctrl-Z"

tg_keys Right Right
tg_type "42"
tg_keys Enter
tg_wait_cell 0 2 "     42.00 "
tg_until "the recovery file to hold C0" recovery_holds "        42"
kill -9 "$(tg_pid)"
tg_exit_status >/dev/null

tg_tmux kill-server >/dev/null 2>&1 || true
tg_start
tg_wait_for "Recover the unsaved sheet Y.TG1 of "
tg_keys y
tg_wait_for "Press any key to continue"
tg_keys Enter
tg_wait_cell 0 0 "  1,234.50 "
tg_wait_cell 1 0 "     77.00 "
tg_wait_cell 0 2 "     42.00 "
tg_until "the unsaved mark" tg_screen_has "* "
tg_pass "after kill -9 a new start offers the sheet, and Y brings it back"

tg_keys S-F10
tg_wait_row_starts 3 " Changes not saved to Y.TG1"
tg_keys y
[ "$(tg_exit_status)" = 0 ] || tg_fail "exit status $(tg_exit_status)"
[ -z "$(ls -A "$recovery_dir")" ] || tg_fail "the recovery file is left after the exit: $(ls "$recovery_dir")"
tg_pass "the exit question's yes removes the recovery file"

# SIGTERM: the terminal is given back and the recovery file holds the last
# change; the next start's N keeps it aside and says where.
tg_tmux kill-server >/dev/null 2>&1 || true
tg_start
tg_wait_for "Press any key to continue"
tg_keys Enter
tg_wait_row_starts 1 ">A0 :"
tg_type "Turbine"
tg_keys Enter
tg_wait_cell 0 0 "   Turbine "
tg_until "the recovery file to hold A0" recovery_holds "   Turbine"
kill -TERM "$(tg_pid)"
[ "$(tg_exit_status)" -ne 0 ] || tg_fail "SIGTERM ended the program with status 0"
tg_tmux kill-server >/dev/null 2>&1 || true
tg_start
tg_wait_for "Recover the unsaved sheet of "
tg_keys n
tg_wait_for "Kept as "
tg_until "the sheet to be kept aside" kept_aside
grep -qF "   Turbine" "$recovery_dir"/UNNAMED-*.TG1 || tg_fail "the file kept aside lacks the sheet"
tg_keys Enter
tg_wait_row_starts 1 ">A0 :"
tg_wait_cell 0 0 "           "
tg_keys S-F10 y
[ "$(tg_exit_status)" = 0 ] || tg_fail "exit status $(tg_exit_status)"
tg_pass "SIGTERM leaves the recovery file current; N keeps it aside and says where"

# The batch run keeps no recovery file.
rm -rf "$recovery_dir"
printf 'THERMOGRID, 1.1 \r\n 0 , 0 , 0 , 0 \r\n 0 , 0 \r\n         5\r\n\r\n 1.07 \r\n-10           ,-10 \r\n' >"$TG_WORK/B.TG1"
(cd "$TG_WORK" && "$TG_BIN" --recalc B.TG1 --set A1=+A0*2 --save C.TG1) || tg_fail "the batch run failed"
[ ! -e "$recovery_dir" ] || tg_fail "the batch run made a recovery file"
tg_pass "--recalc keeps no recovery file"
