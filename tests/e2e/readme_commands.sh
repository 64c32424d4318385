#!/usr/bin/env bash
# README's commands, run as README writes them, in a directory holding the
# example sheets of examples/ and with the binary on the PATH as
# thermogrid: each block of "$ " commands (with "> " continuation lines)
# gives the lines README shows below it, and the CI check script ends with
# status 0. So README cannot name a sheet the repository does not hold, or
# show an output the program does not give.
source "$(dirname "$0")/lib.sh" "$1"

src=$(cd "$(dirname "$0")/../.." && pwd)
mkdir -p "$TG_TMP/bin"
ln -s "$TG_BIN" "$TG_TMP/bin/thermogrid"
export PATH="$TG_TMP/bin:$PATH"
cp "$src"/examples/*.TG1 "$TG_WORK/"
cd "$TG_WORK"

# Each block into BLOCK.N.sh (its commands) and BLOCK.N.out (the lines
# README shows), and the CI check into check.sh.
awk -v dir="$TG_TMP" '
  function finish() { if (n) { close(script); close(shown) } inblock = 0 }
  /^    \$ / {
    if (!inblock) { n++; inblock = 1; script = dir "/block." n ".sh"; shown = dir "/block." n ".out" ; printf "" >shown }
    print substr($0, 7) >script; next
  }
  inblock && /^    > / { print substr($0, 7) >script; next }
  inblock && /^    / { print substr($0, 5) >shown; next }
  { finish() }
  /^    #!\/bin\/sh$/ { check = 1 }
  check && /^    / { print substr($0, 5) >(dir "/check.sh"); next }
  check { check = 0 }
' "$src/README.md"

blocks=0
for script in "$TG_TMP"/block.*.sh; do
  [ -e "$script" ] || tg_fail "README has no \$ commands"
  blocks=$((blocks + 1))
  bash "$script" 2>&1 | tr -d '\r' >"$TG_TMP/got" || true
  diff -u "${script%.sh}.out" "$TG_TMP/got" >&2 || tg_fail "README's commands give other lines: $(head -1 "$script")"
done
tg_pass "$blocks blocks of README's commands give the lines README shows"

[ -s "$TG_TMP/check.sh" ] || tg_fail "README has no CI check script"
sh "$TG_TMP/check.sh" || tg_fail "README's CI check fails on TURBINE.TG1"
tg_pass "README's CI check passes on examples/TURBINE.TG1"
