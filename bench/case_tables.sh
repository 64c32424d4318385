#!/usr/bin/env bash
# Case tables (thermogrid --recalc SHEET --cases CASES.CSV --result CELL),
# whole processes, on two sheets: the arithmetic chain of 1900 formulas
# (bench/generate_arith_sheet.py, input A0, result Y75) and a sheet of 200
# steam calls of mixed modes (bench/generate_case_tables.py, inputs A0 and
# A1, result M24). For each:
#   1. cases a second with one process per case (--set and --csv, the loop
#      of README's worked sweep) against one --cases process on every core;
#      target: at least 20 times more;
#   2. cases a second with --jobs 1, 2, 4, 8 and every core, and the
#      speed-up over --jobs 1; target: at least 0.8 of linear up to 8;
# and 100,000 cases of the steam sheet on every core; target: under 30 s.
# Every run's output is checked against --jobs 1's, byte for byte. Each
# time is the best of RUNS runs; the load average before and after says how
# quiet the machine was (other work on it takes cores from the threads).
#
#   bench/case_tables.sh [BUILD_DIR] [RUNS]     (default build, 3 runs)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
runs=${2:-3}
thermogrid=$build/thermogrid
[ -x "$thermogrid" ] || { echo "case_tables: no $thermogrid; build first" >&2; exit 1; }
cores=$(nproc)

work=$(mktemp -d "${TMPDIR:-/tmp}/tg-cases.XXXXXX")
trap 'rm -rf "$work"' EXIT
cd "$work"
python3 "$root/bench/generate_arith_sheet.py" .
python3 "$root/bench/generate_case_tables.py" . 100000
head -2001 ARITH_CASES.CSV >ARITH_2000.CSV
head -20001 STEAM200_CASES.CSV >STEAM200_20000.CSV

# best CMD...: the best wall time of RUNS runs of CMD (standard output to
# out.csv), in seconds.
best() {
  local i start end t b=""
  for ((i = 0; i < runs; i++)); do
    start=$EPOCHREALTIME
    "$@" >out.csv 2>/dev/null
    end=$EPOCHREALTIME
    t=$(awk -v s="$start" -v e="$end" 'BEGIN { printf "%.6f", e - s }')
    b=$(awk -v t="$t" -v b="$b" 'BEGIN { print (b == "" || t < b) ? t : b }')
  done
  echo "$b"
}

# per_process SHEET CASES RESULT COUNT: seconds for COUNT cases, one process
# each, as README's sweep runs them.
per_process() {
  local sheet=$1 cases=$2 result=$3 count=$4
  tail -n +2 "$cases" | head -"$count" >per.csv
  {
    printf 'IFS=, read -r -a cells <<<%q\n' "$(head -1 "$cases")"
    printf 'while IFS=, read -r -a values; do\n'
    printf '  args=()\n'
    printf '  for i in "${!values[@]}"; do args+=(--set "${cells[$i]}=${values[$i]}"); done\n'
    printf '  %q --recalc %q "${args[@]}" --csv %q\n' "$thermogrid" "$sheet" "$result"
    printf 'done <per.csv\n'
  } >per.sh
  best bash per.sh
}

rate() { awk -v n="$1" -v t="$2" 'BEGIN { printf "%.0f", n / t }'; }

report() {
  local name=$1 sheet=$2 cases=$3 result=$4 count=$5 processes=$6
  echo
  echo "$name: $count cases"
  local t1 one
  t1=$(best "$thermogrid" --recalc "$sheet" --cases "$cases" --result "$result" --jobs 1)
  one=$(md5sum <out.csv)
  local rate1
  rate1=$(rate "$count" "$t1")
  local tp ratep
  tp=$(per_process "$sheet" "$cases" "$result" "$processes")
  ratep=$(rate "$processes" "$tp")
  printf '  one process per case   %8s cases/s  (%d processes)\n' "$ratep" "$processes"
  printf '  --jobs  threads     cases/s   speed-up   of linear\n'
  local jobs t r speedup all=""
  for jobs in 1 2 4 8 "$cores"; do
    if [ "$jobs" = 1 ]; then
      t=$t1
    else
      t=$(best "$thermogrid" --recalc "$sheet" --cases "$cases" --result "$result" --jobs "$jobs")
      [ "$(md5sum <out.csv)" = "$one" ] || { echo "case_tables: --jobs $jobs gave other output than --jobs 1" >&2; exit 1; }
    fi
    r=$(rate "$count" "$t")
    speedup=$(awk -v a="$t1" -v b="$t" 'BEGIN { printf "%.2f", a / b }')
    printf '  %7s %9s %9s %10s %11s\n' "$jobs" "$jobs" "$r" "$speedup" \
      "$(awk -v s="$speedup" -v j="$jobs" 'BEGIN { printf "%.2f", s / j }')"
    all=$r
  done
  awk -v a="$all" -v p="$ratep" 'BEGIN { r = a / p; printf "  --cases on every core / one process per case: %.1f times (%s)\n", r, (r >= 20 ? "at least 20" : "NOT 20") }'
}

echo "== $cores cores; load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
report "arithmetic chain, 1900 formulas" ARITH.TG1 ARITH_2000.CSV Y75 2000 200
report "steam sheet, 200 steam calls" STEAM200.TG1 STEAM200_20000.CSV M24 20000 200

echo
t=$(best "$thermogrid" --recalc STEAM200.TG1 --cases STEAM200_CASES.CSV --result M24)
[ "$(wc -l <out.csv)" = 100000 ] || { echo "case_tables: 100,000 cases gave $(wc -l <out.csv) lines" >&2; exit 1; }
awk -v t="$t" 'BEGIN { printf "steam sheet, 100,000 cases on every core: %.2f s (%s)\n", t, (t < 30 ? "under 30 s" : "NOT under 30 s") }'
echo "== load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
