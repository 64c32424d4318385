#!/usr/bin/env bash
# Builds the fuzz targets of tests/fuzz with clang and libFuzzer (under
# AddressSanitizer and UndefinedBehaviorSanitizer) through CMake, and runs
# each for FUZZ_SECONDS (25 by default). Seeds: the small files of
# tests/fuzz/seeds/ and the shared Lotus fixtures when present; the corpus
# lives in a temporary directory. Fails when a target finds a crash.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
seconds=${FUZZ_SECONDS:-25}
out="$root/build-fuzz"
work=$(mktemp -d "${TMPDIR:-/tmp}/tg-fuzz.XXXXXX")
trap 'rm -rf "$work"' EXIT

"$root/scripts/install-deps.sh"
CXX=clang++ cmake -S "$root" -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTG_FUZZ=ON >/dev/null
build() {  # target name
  cmake --build "$out" --target "$1" >/dev/null
}

# More seeds for the Lotus reader: the small shared Lotus fixtures when
# present. The large ones (tens of KB of cells) reach no more of the reader
# but make every run several times slower.
lotus_fixtures() {  # corpus directory
  local fixtures="$root/../shared/fixtures/lotus"
  if [ -d "$fixtures" ]; then
    find "$fixtures" -type f -name '*.wk*' -size -4k -exec cp {} "$1/" \;
  fi
}

# Seeds: the committed ones of tests/fuzz/seeds/NAME, copied into the
# temporary corpus so that a run never writes into the tree.
run() {  # target name, [a function adding more seeds]
  echo "== fuzz $1 for ${seconds}s"
  build "$1"
  mkdir -p "$work/$1"
  cp "$root/tests/fuzz/seeds/$1/"* "$work/$1/"
  if [ $# -gt 1 ]; then "$2" "$work/$1"; fi
  local status=0
  (cd "$work" && "$out/$1" -max_total_time="$seconds" -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 "$work/$1" >"$work/$1.log" 2>&1) || status=$?
  tail -n 8 "$work/$1.log"
  if [ "$status" -ne 0 ]; then
    cat "$work/$1.log" >&2
    echo "fuzz $1 found a failure (status $status)" >&2
    exit 1
  fi
}

run lotus_reader_fuzzer lotus_fixtures
run native_file_fuzzer
run print_file_fuzzer
run csv_reader_fuzzer
run formula_fuzzer
