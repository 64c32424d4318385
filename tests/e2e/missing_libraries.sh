#!/usr/bin/env bash
# The drawing and workbook libraries are opened at their first use. Where one
# cannot be loaded (here a broken file of its name found first on
# LD_LIBRARY_PATH), the command that needed it names it, writes nothing and
# leaves the sheet as it was: the batch --picture and --save, File Save as
# .XLSX and P in the graph view. A save as a worksheet still works.
source "$(dirname "$0")/lib.sh" "$1"
sheet="$(dirname "$0")/../../docs/REHEAT.TG1"

mkdir -p "$TG_TMP/broken"
printf 'not a library\n' >"$TG_TMP/broken/libcairo.so.2"
printf 'not a library\n' >"$TG_TMP/broken/libxlsxwriter.so.4"
cp "$sheet" "$TG_WORK/REHEAT.TG1"
# The tmux server and the program under it find the broken files first.
export LD_LIBRARY_PATH="$TG_TMP/broken"

status=0
(cd "$TG_WORK" && "$TG_BIN" --recalc REHEAT.TG1 --picture out.png) 2>"$TG_TMP/err" || status=$?
[ "$status" = 3 ] || tg_fail "--picture without cairo: status $status, not 3"
grep -q "out.png: .*picture not drawn: libcairo.so.2 cannot be loaded" "$TG_TMP/err" || tg_fail "--picture: $(cat "$TG_TMP/err")"
[ ! -e "$TG_WORK/out.png" ] || tg_fail "--picture without cairo wrote out.png"
status=0
(cd "$TG_WORK" && "$TG_BIN" --recalc REHEAT.TG1 --save out.xlsx) 2>"$TG_TMP/err" || status=$?
[ "$status" = 3 ] || tg_fail "--save .xlsx without libxlsxwriter: status $status, not 3"
grep -q "libxlsxwriter.so.4 cannot be loaded" "$TG_TMP/err" || tg_fail "--save: $(cat "$TG_TMP/err")"
tg_pass "the batch run names the library it cannot load and writes nothing"

tg_start REHEAT.TG1
tg_wait_for "Press any key to continue"
tg_keys Enter
tg_wait_row_starts 1 ">A0 :"
tg_keys / f s
tg_wait_row_starts 2 "Enter FILENAME >REHEAT.TG1"
tg_keys End
for _ in 1 2 3 4 5 6 7 8 9 10; do tg_keys Backspace; done
tg_type "BOOK.XLSX"
tg_keys Enter
tg_wait_row_starts 3 " XLSX workbook: libxlsxwriter.so.4 cannot be loaded"
[ ! -e "$TG_WORK/BOOK.XLSX" ] || tg_fail "BOOK.XLSX written without libxlsxwriter"
tg_keys Enter
tg_wait_row_starts 1 "Retrieve  Save  Path  Drive  Erase"
tg_keys s
tg_wait_row_starts 2 "Enter FILENAME >"
tg_keys End
for _ in 1 2 3 4 5 6 7 8 9 10 11 12; do tg_keys Backspace; done
tg_type "BOOK.TG1"
tg_keys Enter
tg_until "BOOK.TG1 to be written" test -s "$TG_WORK/BOOK.TG1"
tg_pass "File Save as .XLSX names the missing library; a worksheet is still saved"

tg_wait_row_starts 1 ">A0 :"
tg_keys / g v
tg_wait_for "h-s chart"
tg_keys P
tg_wait_for "Picture not kept:  picture not drawn: libcairo.so.2 cannot be loaded"
ls "$TG_WORK" | grep -q GRAPH && tg_fail "a GRAPH file written without cairo"
tg_keys q
tg_wait_row_starts 1 "A B C D  Titles  View  Quit"
tg_pass "P in the graph view names the missing library and keeps no file"
