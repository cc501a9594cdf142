#!/usr/bin/env bash
# The core's folders depend one way: a file includes only its own folder and the
# folders below it. Usage: core_includes.sh SOURCE_DIR
set -euo pipefail
cd "$1/core"

# Each folder with the folders it may include besides itself.
declare -A allowed=(
  [platform]=""
  [report]="platform"
  [exhaust]="platform report"
  [inlet]="platform report"
  [charts]="platform report exhaust inlet"
  [run]="platform report exhaust inlet charts"
  [building]="platform report exhaust inlet charts run"
)

status=0
for dir in */; do
  dir=${dir%/}
  if [[ ! -v allowed[$dir] ]]; then
    echo "core/$dir: a folder with no place in the order of the core's folders" >&2
    status=1
    continue
  fi
  while IFS= read -r hit; do
    target=$(sed -E 's|.*#include "core/([^/"]+)/.*|\1|' <<<"$hit")
    [[ $target == "$dir" ]] && continue
    if [[ " ${allowed[$dir]} " != *" $target "* ]]; then
      echo "core/$hit: core/$dir may not include core/$target" >&2
      status=1
    fi
  done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]+"core/' "$dir" || true)
done
exit $status
