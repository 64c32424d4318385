#!/usr/bin/env bash
# Installs the Python modules from Debian that only the fixture generators
# need: python3-iapws (the independent IAPWS-IF97 steam tables behind
# tests/engineering/steam_reference.csv and if97_cross_check.csv) and
# python3-numpy (the least-squares fits behind tests/fit/fit_reference.csv).
# The tests read the committed fixtures and never need these packages.
set -euo pipefail

missing=()
for module in iapws numpy; do
  /usr/bin/python3 -c "import $module" 2>/dev/null || missing+=("python3-$module")
done
[ ${#missing[@]} -eq 0 ] && exit 0

exec "$(dirname "${BASH_SOURCE[0]}")/install-deps.sh" "${missing[@]}"
