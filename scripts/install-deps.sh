#!/usr/bin/env bash
# Installs the Debian packages THERMOGRID needs, when they are missing. On a
# machine that has them it does nothing (and needs no root).
#
#   scripts/install-deps.sh --build    what building and running the program needs (scripts/run.sh)
#   scripts/install-deps.sh [--test]   that and the test tools (scripts/test.sh, scripts/fuzz.sh)
#   scripts/install-deps.sh --list build|test   prints a set, one package a line
#   scripts/install-deps.sh PACKAGE... these instead (scripts/install-fixture-tools.sh)
set -euo pipefail

# Building and running: the compiler, CMake, Ninja and the libraries the
# program links, and the font its report pictures are drawn in. One
# package a line, so that a new library is one line.
build_packages=(
  g++
  cmake
  ninja-build
  libncurses-dev
  libpng-dev
  libxlsxwriter-dev
  libcairo2-dev
  fonts-dejavu-core
)
# Testing besides: GoogleTest, Google Benchmark, tmux for the end-to-end
# tests, GNU parallel for the case table split as across machines, groff for
# the manual page's check, clang with its fuzzer and sanitizer runtimes
# (which it only recommends) for scripts/fuzz.sh, and openpyxl to read the
# written Excel workbooks back.
test_packages=(
  libgtest-dev
  libbenchmark-dev
  tmux
  parallel
  groff-base
  clang
  libclang-rt-dev
  python3-openpyxl
)

case "${1:-}" in
  --build) packages=("${build_packages[@]}") ;;
  "" | --test) packages=("${build_packages[@]}" "${test_packages[@]}") ;;
  --list)
    case "${2:-}" in
      build) printf '%s\n' "${build_packages[@]}" ;;
      test) printf '%s\n' "${test_packages[@]}" ;;
      *) echo "usage: $0 --list build|test" >&2; exit 2 ;;
    esac
    exit 0
    ;;
  -*) echo "usage: $0 [--build | --test | --list build|test | PACKAGE...]" >&2; exit 2 ;;
  *) packages=("$@") ;;
esac

missing=()
for package in "${packages[@]}"; do
  if ! dpkg -s "$package" 2>/dev/null | grep -q '^Status: install ok installed'; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1; then
  as_root=(sudo)
else
  echo "install-deps: these packages are missing and installing them needs root: ${missing[*]}" >&2
  exit 1
fi

echo "install-deps: installing ${missing[*]}" >&2
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update
"${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
