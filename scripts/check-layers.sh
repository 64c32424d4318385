#!/usr/bin/env bash
# The layering check the build runs before it compiles anything. Every
# include that lands in src/ must go to the including file's own folder or
# to a folder of a lower rank in the order below, so the layers platform <-
# engine <- terminal UI <- app keep their direction and no two folders
# include each other. An include is resolved as the compiler does: a quoted
# one against the including file's folder first ("..", "." and all), then
# against src/. One that lands in a folder with no rank, or climbs out of
# src/, is refused too. curses is for src/platform/terminal/ alone. Prints
# each offending include as file:line and fails.
set -euo pipefail
src=$(cd "${1:-$(dirname "${BASH_SOURCE[0]}")/../src}" && pwd)

# Sets `rank` to the folder's rank, bottom to top; empty for a folder with
# none. A folder may include its own files and any folder of a lower rank;
# folders of one rank may not include each other.
rank_of() {
  case $1 in
    platform) rank=0 ;;
    platform/graphics) rank=1 ;;
    platform/devices | platform/headless) rank=2 ;;
    platform/terminal) rank=3 ;;
    # engine: the steam and turbine code knows no worksheet
    numeric) rank=10 ;;
    engineering) rank=11 ;;
    sheet) rank=12 ;;
    fit) rank=13 ;;
    formula) rank=14 ;;
    graph | print) rank=15 ;;
    # the native file keeps the graphs' and the print settings with a sheet
    files) rank=16 ;;
    history) rank=17 ;;
    # terminal UI
    ui) rank=20 ;;
    screen) rank=21 ;;
    input) rank=22 ;;
    menus) rank=23 ;;
    help) rank=24 ;;
    # the program
    app) rank=30 ;;
    .) rank=40 ;;
    *) rank= ;;
  esac
}

# Sets `normal` to `path` (relative to src/) with its "." and ".."
# segments resolved; fails when it climbs out of src/.
normalise() {
  local -a parts=() segments
  local segment
  IFS=/ read -r -a segments <<<"$1"
  for segment in "${segments[@]}"; do
    case $segment in
      '' | .) ;;
      ..)
        [ ${#parts[@]} -gt 0 ] || return 1
        unset 'parts[${#parts[@]}-1]'
        ;;
      *) parts+=("$segment") ;;
    esac
  done
  local IFS=/
  normal="${parts[*]}"
}

# Sets `resolved` to the file of src/ that `target`, included from `folder`
# with `quote` (" or <), names: empty for a header that is not ours (a
# system or test header). Fails for an include that climbs out of src/.
resolve() {
  local quote=$1 folder=$2 target=$3 normal
  resolved=
  if [ "$quote" = '"' ]; then
    if [ "$folder" = . ]; then normalise "$target" || return 1; else normalise "$folder/$target" || return 1; fi
    if [ -f "$src/$normal" ]; then resolved=$normal; return 0; fi
  fi
  # Against src/ itself, the include path: a name that climbs out of it is
  # refused whether or not it exists.
  normalise "$target" || return 1
  [ -f "$src/$normal" ] && resolved=$normal
  return 0
}

status=0
while IFS= read -r -d '' file; do
  rel=${file#"$src"/}
  folder=${rel%/*}
  [ "$folder" = "$rel" ] && folder=.
  rank_of "$folder"
  own=$rank
  if [ -z "$own" ]; then
    echo "check-layers: $rel: folder '$folder' has no place in the layer order (scripts/check-layers.sh)" >&2
    status=1
    continue
  fi
  while IFS=: read -r line quote target; do
    [ -n "$line" ] || continue
    if [[ $target == *curses* ]]; then
      if [ "$folder" != platform/terminal ]; then
        echo "check-layers: $rel:$line includes $target: curses belongs to src/platform/terminal/ alone" >&2
        status=1
      fi
      continue
    fi
    if ! resolve "$quote" "$folder" "$target"; then
      echo "check-layers: $rel:$line includes \"$target\": it climbs out of src/" >&2
      status=1
      continue
    fi
    [ -n "$resolved" ] || continue
    dir=${resolved%/*}
    [ "$dir" = "$resolved" ] && dir=.
    [ "$dir" = "$folder" ] && continue
    rank_of "$dir"
    theirs=$rank
    if [ -z "$theirs" ]; then
      echo "check-layers: $rel:$line includes \"$target\": folder '$dir' has no place in the layer order (scripts/check-layers.sh)" >&2
      status=1
    elif [ "$theirs" -ge "$own" ]; then
      echo "check-layers: $rel:$line includes \"$target\": $folder may not use $dir (it lies at or above it)" >&2
      status=1
    fi
  done < <(grep -n -o -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"][^">]+[">]' "$file" |
             sed -E 's/^([0-9]+):.*([<"])([^">]+)[">]$/\1:\2:\3/')
done < <(find "$src" -type f \( -name '*.h' -o -name '*.cpp' \) -print0)
exit $status
