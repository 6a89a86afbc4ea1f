#!/usr/bin/env bash
# Players who search as the game does must meet each other beside a stranger who spoils rooms of the match:
# 95 % beside one that leaves each room as somebody enters and makes the next, 85 % beside 10 rooms held.
set -euo pipefail
meet() {
  local figures
  figures=$(tools/measure-server "${@:2}")
  echo "$figures"
  awk -v least="$1" '/^met another searcher:/ { gsub(/[(%)]/, ""); met = $5 } END { exit !(met >= least) }' \
    <<<"$figures"
}
meet 85 --stranger hold --held 10 --searchers 20
meet 95 --stranger cycle --searchers 80
