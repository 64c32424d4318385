#!/usr/bin/env bash
# The batch run of the real binary, thermogrid --recalc, on small sheets:
# the values on standard output, --set changing a result, the exit statuses
# and the lines naming failed cells and range warnings, saves that round-trip in each format,
# a file that cannot be read writing nothing; and the same run with a
# terminal attached (in a tmux pane) giving the same bytes.
source "$(dirname "$0")/lib.sh" "$1"

cd "$TG_WORK"
NL=$'\n'

# sheet FILE ROW COL TEXT FORMULA [ROW COL TEXT FORMULA]...: a worksheet file
# in the program's own format, attribute 1.07 for every cell.
sheet() {
  local file=$1
  shift
  {
    printf 'THERMOGRID, 1.1 \r\n 0 , 0 , 0 , 0 \r\n'
    while [ $# -gt 0 ]; do
      printf ' %s , %s \r\n%s\r\n%s\r\n 1.07 \r\n' "$1" "$2" "$3" "$4"
      shift 4
    done
    printf -- '-10           ,-10 \r\n'
  } >"$file"
}

# run ARG...: the binary without a terminal; sets status, out and err.
run() {
  status=0
  "$TG_BIN" "$@" </dev/null >"$TG_TMP/out" 2>"$TG_TMP/err" || status=$?
  out=$(sed 's/\r/^M/g' "$TG_TMP/out")
  err=$(cat "$TG_TMP/err")
}

# expect STATUS OUT ERR WHAT: the last run's status and outputs (stdout with
# CR shown as ^M).
expect() {
  [ "$status" = "$1" ] || tg_fail "$4: status $status, expected $1 (stderr: $err)"
  [ "$out" = "$2" ] || tg_fail "$4: stdout '$out', expected '$2'"
  [ "$err" = "$3" ] || tg_fail "$4: stderr '$err', expected '$3'"
}

sheet PLANT.TG1 \
  0 0 "      1000" "" \
  0 1 "       900" "" \
  0 2 "  no calc " "+H@PT(A0,B0)*2" \
  1 0 "     Total" "" \
  1 1 "  no calc " "+A0+B0" \
  2 0 "      1000" "" \
  2 1 "  no calc " "+A2*2"

run --recalc PLANT.TG1 --csv A0..C1
expect 0 "1000,900,2896.176^M${NL}Total,1900,^M" "" "the values as CSV"
tg_pass "values as CSV, status 0"

sheet NEAR.TG1 0 0 "  no calc " "+H@PT(3203.6,705.4)"
run --recalc NEAR.TG1 --steam if97 --csv A0
expect 0 "944.1442^M" "" "--steam if97"
run --recalc NEAR.TG1 --csv A0
expect 0 "877.2202^M" "" "the 1969 equation unless --steam says otherwise"
tg_pass "--steam chooses the formulation of the run"

run --recalc plant.tg1 --set A2=21 --set 'c1=+b2 + 0.5' --csv B2..C2 --csv C1
expect 0 "42,^M${NL}42.5^M" "" "--set"
tg_pass "--set changes the results, in the order given"

run --recalc PLANT.TG1 --print A0..C1
expect 0 "  1,000.00     900.00   2,896.18 ^M${NL}     Total   1,900.00           ^M" "" "--print"
tg_pass "--print lays the range out as Print, Go"

run --recalc PLANT.TG1 --set 'A1=say "hi", then' --set 'B2=°F' --csv A1..B2
expect 0 "\"say \"\"hi\"\", then\",1900^M${NL}1000,°F^M" "" "CSV quoting"
tg_pass "CSV quotes what needs quotes; text beyond ASCII comes out as UTF-8"

sheet FAIL.TG1 \
  0 0 "      1000" "" \
  0 2 "  no calc " "+@SQRT(-1)" \
  1 2 "        42" "+A9*2" \
  2 2 "  no calc " "+@ELEP(2400,0,600,85)" \
  3 2 "  no calc " "+A0/2"
run --recalc FAIL.TG1 --csv C0..C3
expect 1 "ERROR^M${NL}no calc^M${NL}ERROR^M${NL}500^M" \
  "C0: Evaluation error in @SQRT${NL}C1: EMPTY CELL${NL}C2: Incorrect values in @ELEP" "failures"
tg_pass "failed formulas: status 1, one line each, no old value left standing"

sheet WARN.TG1 \
  7 1 "  no calc " "+@GE_HPS1(1,3000000,2400,1000,3000000,.32187,600,60,6,0)" \
  8 1 "  no calc " "+@GE_ML_B(10000)"
run --recalc WARN.TG1 --csv B7..B8
expect 0 "82.36892^M${NL}248.2^M" \
  "warning: B7: @GE_HPS1 pitch dia 60 outside 30-46${NL}warning: B8: @GE_ML_B rating 10000 below 16500" "warnings"
tg_pass "range warnings: a line each on standard error, status 0, the values written"

sheet ITER.TG1 \
  0 0 "         0" "+@ITER(B0,A0,C0)" \
  0 1 "         1" "+A0+1" \
  0 2 "         0" ""
run --recalc ITER.TG1 --passes 3 --csv A0
expect 1 "3^M" "A0: @ITER has not converged after 3 passes" "the pass limit"
tg_pass "an iteration still going at the pass limit fails and names its cell"

usage="Usage: thermogrid [--printer DEST] [--drive L=DIR]... [--quiet] [--steam 1969|if97] [FILE]"
for args in "--recalc PLANT.TG1 --bogus" "--recalc PLANT.TG1 --set Z9=1" "--recalc PLANT.TG1 --csv C5..A1" \
  "--recalc PLANT.TG1 --order sideways" "--recalc PLANT.TG1 --passes 0" "--recalc PLANT.TG1 --passes 1000001" \
  "--recalc PLANT.TG1 --save OTHER.TG1" "--set A0=1"; do
  # shellcheck disable=SC2086
  run $args --save USAGE.TG1
  [ "$status" = 2 ] || tg_fail "'$args': status $status, expected 2"
  grep -qxF "$usage" "$TG_TMP/err" || tg_fail "'$args': no usage line on stderr"
  [ -z "$out" ] || tg_fail "'$args': wrote to stdout"
  if [ -e USAGE.TG1 ] || [ -e OTHER.TG1 ]; then tg_fail "'$args': saved a file"; fi
done
tg_pass "bad usage: status 2 with the usage, nothing run"

printf 'THERMOGRID, 1.1 \r\n 0 , 0 , 0 , 0 \r\n 0 , 0 \r\n     12\r\n' >DAMAGED.TG1
for file in MISSING.TG1 DAMAGED.TG1; do
  run --recalc "$file" --save OUT.TG1 --csv A0
  [ "$status" = 3 ] || tg_fail "$file: status $status, expected 3"
  case "$err" in "thermogrid: cannot read $file: "*) ;; *) tg_fail "$file: message '$err'" ;; esac
  [ -z "$out" ] || tg_fail "$file: wrote to stdout"
  [ ! -e OUT.TG1 ] || tg_fail "$file: saved a file"
done
run --recalc MISSING.TG1
[ "$err" = "thermogrid: cannot read MISSING.TG1: File does not exist or this is a NEW file. (no file MISSING.TG1)" ] ||
  tg_fail "missing file: '$err'"
tg_pass "a file that cannot be read: status 3, the disk message, nothing written"

for saved in OUT.TG1 OUT.WK1 OUT.PRN plain; do
  run --recalc PLANT.TG1 --set A0=2000 --save "$saved"
  expect 0 "" "" "--save $saved"
done
[ -e plain.TG1 ] || tg_fail "a native name without .TG1 did not get it"
run --recalc OUT.TG1 --csv A0..C1
expect 0 "2000,900,2815.169^M${NL}Total,2900,^M" "" "OUT.TG1 read back"
for saved in OUT.WK1 OUT.PRN; do
  run --recalc "$saved" --csv A0..C0
  expect 0 "2000,900,2815.169^M" "" "$saved read back"
done
before=$(cksum <OUT.TG1)
chmod a-w .
if [ -w . ]; then
  chmod u+w .
  tg_pass "--save round-trips (a write-protected directory cannot be tested as root)"
else
  run --recalc PLANT.TG1 --save OUT.TG1 --csv A0
  chmod u+w .
  [ "$status" = 3 ] && [ -z "$out" ] || tg_fail "save to a write-protected directory: status $status, '$out'"
  [ "$(cksum <OUT.TG1)" = "$before" ] || tg_fail "the failed save changed the old file"
  tg_pass "--save round-trips; a save that fails keeps the old file (status 3)"
fi

# With a terminal: once with standard output on the terminal, once into a
# file; neither takes the terminal over or waits for a key.
cat >"$TG_TMP/tty.sh" <<EOF
cd $(printf %q "$TG_WORK")
$(printf %q "$TG_BIN") --recalc PLANT.TG1 --csv A0..C1 >$(printf %q "$TG_TMP/tty.out")
echo "file status \$?"
$(printf %q "$TG_BIN") --recalc FAIL.TG1 --csv C3
echo "terminal status \$?"
exec sleep 3600
EOF
tg_tmux new-session -d -s tg -x 80 -y 25 "sh $TG_TMP/tty.sh"
tg_wait_for "terminal status"
tg_screen_has "file status 0" || tg_fail "with a terminal: the run into a file did not end with 0"
cmp -s "$TG_TMP/tty.out" <(printf '1000,900,2896.176\r\nTotal,1900,\r\n') ||
  tg_fail "with a terminal: other bytes on standard output"
tg_screen | grep -qxF "C0: Evaluation error in @SQRT" || tg_fail "with a terminal: no failure line"
tg_screen | grep -qxF "500" || tg_fail "with a terminal: no value"
tg_screen_has "terminal status 1" || tg_fail "with a terminal: not status 1"
tg_pass "with a terminal attached the run is the same"
