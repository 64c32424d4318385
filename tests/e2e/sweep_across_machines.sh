#!/usr/bin/env bash
# README's sweep on many machines, run on this one: a case table of the
# reheat cycle (examples/CYCLE.TG1) cut into blocks by GNU parallel, each
# block with the header line in front, run as a process of its own through
# parallel's --sshlogin (":" is this machine), and the outputs put together
# in order, equals the output of one process byte for byte, a failing case
# among them.
source "$(dirname "$0")/lib.sh" "$1"

command -v parallel >/dev/null || tg_fail "GNU parallel is not installed (scripts/install-deps.sh installs it)"
parallel --version 2>/dev/null | grep -q "GNU parallel" || tg_fail "parallel is not GNU parallel"

src=$(cd "$(dirname "$0")/../.." && pwd)
cp "$src/examples/CYCLE.TG1" "$TG_WORK/"
cd "$TG_WORK"

# Throttle pressure by condenser pressure, 2400 cases; a condenser pressure
# of 0 fails.
{
  echo "B0,B3"
  for p in $(seq 1600 40 3160); do
    for c in $(seq 0 0.1 5.9); do echo "$p,$c"; done
  done
} >CASES.CSV
cases=$(($(wc -l <CASES.CSV) - 1))

status=0
"$TG_BIN" --recalc CYCLE.TG1 --cases CASES.CSV --result B28..B30 >ONE.CSV 2>ONE.ERR || status=$?
[ "$status" = 1 ] || tg_fail "one process: status $status, expected 1 (the cases at 0 in Hg fail)"
[ "$(wc -l <ONE.CSV)" = "$cases" ] || tg_fail "one process: $(wc -l <ONE.CSV) lines for $cases cases"

status=0
parallel --will-cite --pipe --header : --block 4k --keep-order --sshlogin 4/: --joblog JOBS \
  "$TG_BIN" --recalc CYCLE.TG1 --cases - --result B28..B30 <CASES.CSV >MERGED.CSV 2>MERGED.ERR || status=$?
blocks=$(($(wc -l <JOBS) - 1))
[ "$blocks" -gt 4 ] || tg_fail "parallel cut the case file into $blocks blocks only"
[ "$status" = "$blocks" ] || tg_fail "parallel: status $status, expected $blocks (every block has a failing case)"
cmp ONE.CSV MERGED.CSV || tg_fail "the merged output differs from one process's"
[ "$(grep -c ': B23: Incorrect values in H@PSATL$' MERGED.ERR)" = 40 ] ||
  tg_fail "the failing cases were not all told: $(head -3 MERGED.ERR)"
tg_pass "$cases cases in $blocks blocks through parallel --pipe --header : give one process's bytes"
