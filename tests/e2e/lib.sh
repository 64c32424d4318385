# Helpers for the end-to-end scripts. Each script runs the real thermogrid in
# an 80 x 25 pane of a tmux server of its own (own socket, no user
# configuration), types with send-keys and reads the screen with
# capture-pane. Everything it starts or writes is removed on exit.
#
#   source "$(dirname "$0")/lib.sh" "$1"    # $1: the thermogrid binary
set -euo pipefail

TG_BIN=$(realpath "${1:?usage: $0 path/to/thermogrid}")
TG_NAME=$(basename "$0" .sh)
TG_SOCKET="tg-$$"
TG_TMP=$(mktemp -d "${TMPDIR:-/tmp}/tg-e2e.XXXXXX")
TG_WORK="$TG_TMP/work"   # the program's starting directory
TG_TIMEOUT=${TG_TIMEOUT:-15}  # seconds any wait may take
mkdir -p "$TG_WORK"
# Recovery files go to a state directory of the script's own, never the
# user's.
export XDG_STATE_HOME="$TG_TMP/state"
export LANG=C.UTF-8
unset TMUX LC_ALL

tg_tmux() { tmux -u -L "$TG_SOCKET" -f /dev/null "$@"; }

tg_cleanup() {
  tg_tmux kill-server >/dev/null 2>&1 || true
  rm -rf "$TG_TMP"
}
trap tg_cleanup EXIT
trap 'exit 130' INT TERM HUP

# tg_start [ARG...]: starts thermogrid ARG... in a fresh 80 x 25 pane (or
# TG_COLS x TG_ROWS) with TERM=tmux-256color (or TG_TERM) and LANG=C.UTF-8
# (or TG_LANG). With TG_PIPE set, every byte the program writes is appended
# to that file as well. When the program ends, its status goes to a file and
# the pane stays as the program left it.
tg_start() {
  local run="$TG_TMP/run.sh"
  rm -f "$TG_TMP/status" "$TG_TMP/pid" "$TG_TMP/go"
  {
    printf 'cd %q\n' "$TG_WORK"
    printf 'export TERM=%q LANG=%q\n' "${TG_TERM:-tmux-256color}" "${TG_LANG:-C.UTF-8}"
    [ -z "${TG_PIPE:-}" ] || printf 'while [ ! -e %q ]; do sleep 0.02; done\n' "$TG_TMP/go"
    printf 'sh -c %q' "echo \$\$ >$TG_TMP/pid; exec \"\$0\" \"\$@\""
    printf ' %q' "$TG_BIN" "$@"
    printf '\necho $? >%q\n' "$TG_TMP/status"
    printf 'exec sleep 3600\n'
  } >"$run"
  # Right after kill-server the old server may still hold the socket for a
  # moment; a new session that meets it fails, and is tried again.
  local tries=0
  until tg_tmux set-option -g default-terminal tmux-256color \; \
    new-session -d -s tg -x "${TG_COLS:-80}" -y "${TG_ROWS:-25}" "sh $run" 2>/dev/null; do
    tries=$((tries + 1))
    [ "$tries" -lt 50 ] || tg_fail "tmux would not start a session"
    sleep 0.1
  done
  if [ -n "${TG_PIPE:-}" ]; then
    tg_tmux pipe-pane -o -t tg "cat >>$(printf %q "$TG_PIPE")"
    touch "$TG_TMP/go"
  fi
}

# The screen as text, one line per row, trailing blanks dropped.
tg_screen() { tg_tmux capture-pane -p -t tg; }
tg_row() { tg_screen | sed -n "${1}p"; }

tg_fail() {
  echo "FAIL $TG_NAME: $*" >&2
  echo "---- screen ----" >&2
  tg_screen >&2 || true
  echo "----------------" >&2
  exit 1
}

tg_pass() { echo "PASS $TG_NAME: $*"; }

# tg_until DESCRIPTION COMMAND...: retries COMMAND until it succeeds, failing
# the script after TG_TIMEOUT seconds.
tg_until() {
  local what=$1
  shift
  local deadline=$((SECONDS + TG_TIMEOUT))
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || tg_fail "timed out waiting for $what"
    sleep 0.05
  done
}

tg_screen_has() { tg_screen | grep -qF -- "$1"; }
tg_row_is() { [ "$(tg_row "$1")" = "$2" ]; }
tg_row_starts() { case "$(tg_row "$1")" in "$2"*) return 0 ;; *) return 1 ;; esac; }

tg_wait_for() { tg_until "\"$1\" on the screen" tg_screen_has "$1"; }
tg_wait_row() { tg_until "row $1 to read \"$2\"" tg_row_is "$1" "$2"; }
tg_wait_row_starts() { tg_until "row $1 to start with \"$2\"" tg_row_starts "$1" "$2"; }

# tg_expect_rows FILE [FIRST LAST]: the screen rows FIRST..LAST (all by
# default) equal the lines of FILE.
tg_expect_rows() {
  local expected=$1 first=${2:-1} last=${3:-25}
  local got="$TG_TMP/got"
  tg_screen | sed -n "${first},${last}p" >"$got"
  diff -u "$expected" "$got" >&2 || tg_fail "rows $first..$last differ from $(basename "$expected")"
}

# Keys by the program's names (Del, PgDn, Shift-F10, Ctrl-Left, Esc, as in
# the unit tests) or by tmux's (DC, NPage, S-F10, C-Left, Escape); anything
# else is sent as tmux reads it (a letter, Enter, /). An Esc needs a pause
# behind it, or the next key would arrive as Alt with that key.
tg_tmux_key() {
  case "$1" in
    Esc) echo Escape ;;
    Backspace) echo BSpace ;;
    Ins) echo IC ;;
    Del) echo DC ;;
    PgUp) echo PPage ;;
    PgDn) echo NPage ;;
    Shift-F*) echo "S-${1#Shift-}" ;;
    Ctrl-Left | Ctrl-Right) echo "C-${1#Ctrl-}" ;;
    Ctrl-?) echo "C-$(printf %s "${1#Ctrl-}" | tr 'A-Z' 'a-z')" ;;
    Alt-?) echo "M-${1#Alt-}" ;;
    *) echo "$1" ;;
  esac
}
tg_keys() {
  local key
  for key in "$@"; do
    key=$(tg_tmux_key "$key")
    tg_tmux send-keys -t tg "$key"
    if [ "$key" = Escape ]; then sleep 0.3; else sleep 0.02; fi
  done
}
tg_type() { tg_tmux send-keys -t tg -l -- "$1"; }

# The program's process id, once it has started.
tg_pid() {
  tg_until "the program to start" test -s "$TG_TMP/pid"
  cat "$TG_TMP/pid"
}
# Waits until the program has ended and prints its exit status.
tg_exit_status() {
  tg_until "the program to end" test -s "$TG_TMP/status"
  cat "$TG_TMP/status"
}

# Text helpers for expected screens: N copies of a string; a line with TEXT
# starting at screen column COL.
tg_repeat() {
  local i out=""
  for ((i = 0; i < $2; i++)); do out+=$1; done
  printf '%s' "$out"
}
tg_at() { printf '%*s%s' $(($1 - 1)) '' "$2"; }

# tg_cell_is ROW COL TEXT: the 11 screen characters of the cell at sheet row
# ROW, grid column COL (window at the top left) are TEXT.
tg_cell_is() {
  local line
  line="$(tg_row $(($1 + 5)))$(tg_repeat ' ' 80)"
  [ "${line:$((2 + 11 * $2)):11}" = "$3" ]
}
tg_wait_cell() { tg_until "cell at row $1, column $2 to show \"$3\"" tg_cell_is "$1" "$2" "$3"; }
