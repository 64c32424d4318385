#!/usr/bin/env bash
# Case tables of the real binary on the reheat cycle (examples/CYCLE.TG1):
# one thread or many give the same bytes on both outputs, a failing case is
# told and the others go on, standard input holds the cases, bad and
# unreadable case files write nothing and say which line; with standard
# error on a terminal the progress is shown while the cases run and wiped
# at the end, standard output unchanged.
source "$(dirname "$0")/lib.sh" "$1"

src=$(cd "$(dirname "$0")/../.." && pwd)
cp "$src/examples/CYCLE.TG1" "$TG_WORK/"
cd "$TG_WORK"

# run ARG...: the binary without a terminal, standard input from $TG_TMP/in;
# sets status, out and err.
: >"$TG_TMP/in"
run() {
  status=0
  "$TG_BIN" "$@" <"$TG_TMP/in" >"$TG_TMP/out" 2>"$TG_TMP/err" || status=$?
  out=$(tr -d '\r' <"$TG_TMP/out")
  err=$(cat "$TG_TMP/err")
}

# cases FIRST STEP LAST: throttle pressures FIRST..LAST by condenser
# pressures 0..5.9 in Hg (0 fails).
cases() {
  echo "B0,B3"
  for p in $(seq "$1" "$2" "$3"); do
    for c in $(seq 0 0.1 5.9); do echo "$p,$c"; done
  done
}

cases 1600 100 3100 >TABLE.CSV
run --recalc CYCLE.TG1 --cases TABLE.CSV --result B28..B30 --jobs 1
[ "$status" = 1 ] || tg_fail "--jobs 1: status $status, expected 1"
cp "$TG_TMP/out" ONE.OUT
cp "$TG_TMP/err" ONE.ERR
for jobs in 2 8 64; do
  run --recalc CYCLE.TG1 --cases TABLE.CSV --result B28..B30 --jobs "$jobs"
  [ "$status" = 1 ] || tg_fail "--jobs $jobs: status $status"
  cmp -s "$TG_TMP/out" ONE.OUT || tg_fail "--jobs $jobs: other bytes on standard output than --jobs 1"
  cmp -s "$TG_TMP/err" ONE.ERR || tg_fail "--jobs $jobs: other bytes on standard error than --jobs 1"
done
tg_pass "--jobs 1, 2, 8 and 64 give the same bytes on both outputs"

printf 'B0,B3\n2400,1.5\n2400,0\n1800,2.5\n' >"$TG_TMP/in"
run --recalc CYCLE.TG1 --cases - --result B29
[ "$status" = 1 ] || tg_fail "a failing case: status $status"
[ "$out" = "2400,1.5,8510.343
2400,0,no calc
1800,2.5,8710.989" ] || tg_fail "a failing case: '$out'"
case "$err" in *"case 2: B23: Incorrect values in H@PSATL"*) ;; *) tg_fail "a failing case: '$err'" ;; esac
[ "$(grep -c -v '^case 2: ' "$TG_TMP/err")" = 0 ] || tg_fail "lines of other cases: '$err'"
tg_pass "a failing case from standard input: its line and messages, the others go on, status 1"

# bad FILE-TEXT MESSAGE: the case file is refused with status 2, naming the line.
bad() {
  printf "$1" >BAD.CSV
  run --recalc CYCLE.TG1 --cases BAD.CSV --result B29
  [ "$status" = 2 ] || tg_fail "'$1': status $status, expected 2"
  [ -z "$out" ] || tg_fail "'$1': wrote '$out'"
  [ "$err" = "thermogrid: BAD.CSV: $2" ] || tg_fail "'$1': '$err'"
}
bad 'B0,B3\n2400,1.5\n2400\n' "line 3: 1 field, where the header names 2 cells"
bad 'B0,B3\n2400,1.5,7\n' "line 2: 3 fields, where the header names 2 cells"
bad 'B0,Z3\n2400,1.5\n' "line 1: 'Z3' is no cell of the sheet (A0..Y75)"
bad 'B0,B3,B0\n1,2,3\n' "line 1: B0 is named twice"
bad '' "the file is empty: its first line must name the input cells (B0,B3)"
run --recalc CYCLE.TG1 --cases NONE.CSV --result B29
[ "$status" = 3 ] && [ -z "$out" ] || tg_fail "a missing case file: status $status, '$out'"
[ "$err" = "thermogrid: cannot read NONE.CSV: File does not exist or this is a NEW file. (no file NONE.CSV)" ] ||
  tg_fail "a missing case file: '$err'"
tg_pass "bad case files: status 2 naming the line, a missing one status 3, nothing written"

# With standard error on a terminal: the progress line while the cases run,
# wiped at the end; standard output the same as without a terminal.
# 48000 cases, one of them failing (case 20000).
awk 'BEGIN { print "B0,B3"; for (i = 1; i <= 48000; i++) print 1600 + i % 1600 "," (i == 20000 ? 0 : 1 + i % 31 / 10) }' >BIG.CSV
run --recalc CYCLE.TG1 --cases BIG.CSV --result B28..B30 --jobs 1
[ "$status" = 1 ] || tg_fail "48000 cases: status $status"
cp "$TG_TMP/out" QUIET.OUT
grep -q " of " "$TG_TMP/err" && tg_fail "progress without a terminal"
cat >"$TG_TMP/tty.sh" <<EOF
cd $(printf %q "$TG_WORK")
$(printf %q "$TG_BIN") --recalc CYCLE.TG1 --cases BIG.CSV --result B28..B30 --jobs 1 >$(printf %q "$TG_TMP/tty.out") 2>/dev/tty
echo "ended \$?"
while [ ! -e $(printf %q "$TG_TMP/again") ]; do sleep 0.05; done
echo "lines on the terminal"
$(printf %q "$TG_BIN") --recalc CYCLE.TG1 --cases BIG.CSV --result B29 --jobs 1 2>/dev/null
echo "ended again \$?"
exec sleep 3600
EOF
tg_tmux new-session -d -s tg -x 80 -y 25 "sh $TG_TMP/tty.sh"
tg_tmux pipe-pane -o -t tg "cat >>$(printf %q "$TG_TMP/pane")"
tg_wait_for "ended 1"
cmp -s "$TG_TMP/tty.out" QUIET.OUT || tg_fail "with a terminal: other bytes on standard output"
grep -qa " of 48000 cases  [0-9]* a second  [0-9:]* left" "$TG_TMP/pane" || tg_fail "no progress line was shown"
tg_screen | grep -q " of 48000" && tg_fail "the progress line was not wiped"
tg_screen | grep -qx "case 20000: B21: Evaluation error in @GE_DELEP0" || tg_fail "the case's messages are not on lines of their own"
touch "$TG_TMP/again"
tg_wait_for "ended again 1"
sed -n '/lines on the terminal/,$p' "$TG_TMP/pane" | grep -qa " of 48000 cases" &&
  tg_fail "progress among lines written to the terminal"
tg_pass "with a terminal: progress shown while the cases run and wiped, the messages and output the same; none when the lines go to the terminal too"
