#!/usr/bin/env bash
# The batch run against another terminal spreadsheet, side by side in one
# run, whole processes:
#   1. the arithmetic sheet (1900 formulas of their neighbours,
#      bench/generate_arith_sheet.py) loaded, recalculated and written out:
#      thermogrid --recalc ARITH.TG1 --csv A0..Y75 against sc with its own
#      file, sc -W % arith.sc (sc's -q ends before -W writes anything, so sc
#      runs with standard input not a terminal, which loads, recalculates,
#      writes the table and ends);
#   2. the one-formula sheet (ONE.TG1 and one.sc, A0 = 2*3+1) the same way:
#      start-up and ending, as good as nothing recalculated;
#   3. the steam sheet (1900 steam calls of mixed modes,
#      bench/generate_steam_sheet.py) as thermogrid --recalc runs it, against
#      the recalculation alone inside the engine (thermogrid_bench).
# Targets: thermogrid at most 0.25 times sc on (1), not slower than sc on
# (2), under 20 ms for (3).
#
#   bench/batch_vs_sc.sh [BUILD_DIR] [RUNS]     (default build, 200 runs)
#
# Installs Debian's sc when it is missing (as root through apt-get, or with
# sudo); it is a peer for this benchmark only. Uses hyperfine when it is on
# the PATH, otherwise a loop that runs the commands in turn and times
# each run.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
runs=${2:-200}
thermogrid=$build/thermogrid
[ -x "$thermogrid" ] || { echo "batch_vs_sc: no $thermogrid; build first" >&2; exit 1; }

if ! command -v sc >/dev/null; then
  echo "== installing sc (Debian package sc)"
  if [ "$(id -u)" = 0 ]; then
    apt-get install -y sc >/dev/null
  else
    sudo apt-get install -y sc >/dev/null
  fi
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/tg-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT
python3 "$root/bench/generate_arith_sheet.py" "$work"
python3 "$root/bench/generate_steam_sheet.py" "$work"
cd "$work"

tg_arith=("$thermogrid" --recalc ARITH.TG1 --csv A0..Y75)
sc_arith=(sc -W % arith.sc)
tg_one=("$thermogrid" --recalc ONE.TG1 --csv A0..Y75)
sc_one=(sc -W % one.sc)
tg_steam=("$thermogrid" --recalc STEAM.TG1 --csv A0..Y75)

# Both did the whole work: every formula evaluated, and the two agree on
# the last cell (Y75).
"${tg_arith[@]}" >tg.csv || { echo "batch_vs_sc: thermogrid failed on the arithmetic sheet" >&2; exit 1; }
"${sc_arith[@]}" </dev/null >sc.txt 2>/dev/null
tg_last=$(tail -1 tg.csv | tr -d '\r' | awk -F, '{printf "%.2f", $NF}')
sc_last=$(tail -1 sc.txt | awk '{print $NF}')
[ "$tg_last" = "$sc_last" ] || { echo "batch_vs_sc: Y75 is $tg_last in thermogrid, $sc_last in sc" >&2; exit 1; }
"${tg_one[@]}" >one.csv || { echo "batch_vs_sc: thermogrid failed on the one-formula sheet" >&2; exit 1; }
tg_one_value=$(head -1 one.csv | cut -d, -f1)
sc_one_value=$("${sc_one[@]}" </dev/null 2>/dev/null | awk 'NR == 1 { print $1 + 0 }')
[ "$tg_one_value" = "$sc_one_value" ] || { echo "batch_vs_sc: A0 is $tg_one_value in thermogrid, $sc_one_value in sc" >&2; exit 1; }
"${tg_steam[@]}" >steam.csv || { echo "batch_vs_sc: thermogrid failed on the steam sheet" >&2; exit 1; }

# mean_ms NAME CMD...: the mean wall time of one run, in milliseconds, into
# the array `mean` under NAME.
declare -A mean
if command -v hyperfine >/dev/null; then
  echo "== timing with hyperfine, $runs runs each"
  # Through hyperfine's shell, which reads the names as they are here.
  hyperfine --warmup 5 --runs "$runs" --style basic --output null --export-csv times.csv \
    -n thermogrid "${tg_arith[*]@Q} </dev/null" -n sc "${sc_arith[*]@Q} </dev/null" \
    -n one "${tg_one[*]@Q} </dev/null" -n sc_one "${sc_one[*]@Q} </dev/null" \
    -n steam "${tg_steam[*]@Q} </dev/null"
  while IFS=, read -r name seconds _; do
    [ "$name" = command ] || mean[$name]=$(awk -v s="$seconds" 'BEGIN { printf "%.3f", s * 1000 }')
  done <times.csv
else
  echo "== timing with a loop, $runs runs each, in turn (hyperfine is not installed)"
  # One timed run of CMD..., added to total[NAME].
  declare -A total=([thermogrid]=0 [sc]=0 [one]=0 [sc_one]=0 [steam]=0)
  timed() {
    local name=$1 start end
    shift
    start=$EPOCHREALTIME
    "$@" </dev/null >/dev/null 2>&1
    end=$EPOCHREALTIME
    total[$name]=$(awk -v t="${total[$name]}" -v s="$start" -v e="$end" 'BEGIN { printf "%.6f", t + e - s }')
  }
  for ((i = 0; i < 5; i++)); do "${tg_arith[@]}" >/dev/null; "${sc_arith[@]}" </dev/null >/dev/null 2>&1; done
  for ((i = 0; i < runs; i++)); do
    timed thermogrid "${tg_arith[@]}"
    timed sc "${sc_arith[@]}"
    timed one "${tg_one[@]}"
    timed sc_one "${sc_one[@]}"
    timed steam "${tg_steam[@]}"
  done
  for name in thermogrid sc one sc_one steam; do
    mean[$name]=$(awk -v t="${total[$name]}" -v n="$runs" 'BEGIN { printf "%.3f", t / n * 1000 }')
  done
fi

engine=""
if [ -x "$build/thermogrid_bench" ]; then
  engine=$(TG_BENCH_SHEET="$work/STEAM.TG1" "$build/thermogrid_bench" --benchmark_filter='^BM_RecalculateSheetFile$' \
    --benchmark_format=csv 2>/dev/null | awk -F, '$1 == "\"BM_RecalculateSheetFile\"" { printf "%.3f", $3 }')
fi

echo
echo "arithmetic sheet, 1900 formulas, loaded, recalculated and written (whole processes):"
printf '  thermogrid --recalc --csv  %8.3f ms\n' "${mean[thermogrid]}"
printf '  sc -W %%                    %8.3f ms\n' "${mean[sc]}"
awk -v t="${mean[thermogrid]}" -v s="${mean[sc]}" \
  'BEGIN { printf "  thermogrid / sc            %8.2f  (%s)\n", t / s, t <= 0.25 * s ? "at most 0.25" : "NOT at most 0.25" }'
echo "one-formula sheet (start-up), whole processes:"
printf '  thermogrid --recalc --csv  %8.3f ms\n' "${mean[one]}"
printf '  sc -W %%                    %8.3f ms\n' "${mean[sc_one]}"
awk -v t="${mean[one]}" -v s="${mean[sc_one]}" \
  'BEGIN { printf "  thermogrid / sc            %8.2f  (%s)\n", t / s, t <= s ? "not slower than sc" : "SLOWER than sc" }'
echo "steam sheet, 1900 steam calls of mixed modes:"
printf '  thermogrid --recalc --csv  %8.3f ms  (%s)\n' "${mean[steam]}" \
  "$(awk -v t="${mean[steam]}" 'BEGIN { print t < 20 ? "under 20 ms" : "NOT under 20 ms" }')"
if [ -n "$engine" ]; then
  printf '  the recalculation alone    %8.3f ms  (thermogrid_bench, in the engine)\n' "$engine"
  awk -v t="${mean[steam]}" -v e="$engine" 'BEGIN { printf "  whole process / engine     %8.2f\n", t / e }'
else
  echo "  (no thermogrid_bench in $build: the engine's cost is not measured)"
fi
