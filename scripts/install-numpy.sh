#!/usr/bin/env bash
# Installs Debian's python3-numpy, used only to regenerate
# tests/fit/fit_reference.csv. The tests read the committed fixture and never
# need this package.
set -euo pipefail

if /usr/bin/python3 -c 'import numpy' 2>/dev/null; then
  exit 0
fi
if ! apt-cache policy python3-numpy 2>/dev/null | grep -q 'Candidate: [0-9]'; then
  apt-get update
fi
DEBIAN_FRONTEND=noninteractive apt-get install -y python3-numpy
