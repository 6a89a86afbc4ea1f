#!/usr/bin/env bash
# Players behind one shared address: 100 with the game's two kept-alive HTTP connections and a room connection
# each, beside a stranger on that address holding 64 quiet ones; and 20 opening room connections beside a stranger
# who connects and closes 500 times a second. Every player must be served.
set -euo pipefail
source tools/packages.sh
build release kelvor-server
check() {
  local figures
  figures=$(tools/measure-shared "$@")
  echo "$figures"
  awk '/^served:/ { served = $2; of = $4 } END { if (served == "" || served != of) { print "not every player was served"; exit 1 } }' <<<"$figures"
}
check players --http 2 --holder 64
check churn --players 20 --rate 500
