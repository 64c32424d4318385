#!/usr/bin/env bash
# Installs the independent IAPWS-IF97 steam tables (Debian's python3-iapws)
# used only to regenerate tests/engineering/steam_reference.csv. The tests
# read the committed fixture and never need this package.
set -euo pipefail

if /usr/bin/python3 -c 'import iapws' 2>/dev/null; then
  exit 0
fi
if ! apt-cache policy python3-iapws 2>/dev/null | grep -q 'Candidate: [0-9]'; then
  apt-get update
fi
DEBIAN_FRONTEND=noninteractive apt-get install -y python3-iapws
