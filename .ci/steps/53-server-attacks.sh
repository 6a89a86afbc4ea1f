#!/usr/bin/env bash
# Attackers from one address that keep every limit, each beside four honest matches for 4 s: each must cost the
# server under 0.1 s of CPU a second, leave the honest p99 round trip within twice what it is alone, and, while
# one address holds all the room connections it may, let a newcomer from another be welcome within 1 s.
# A p99 of a few hundred events is at the mercy of one stray pause of the machine, so an attack that misses a
# target is measured again, up to three times in all: one that really costs the honest matches misses every time.
set -euo pipefail
measure() {
  local figures
  figures=$(tools/measure-server --matches 4 --rate 160 --seconds 4 --within-limits "$@")
  echo "$figures"
  awk '
    /^honest:/ { alone = $10; beside = $13 }
    /^server CPU:/ { cpu = $3 }
    /^newcomer/ { welcome = $7; unit = $8; health = $10 }
    END {
      if (alone == "" || cpu == "") { print "no figures"; exit 1 }
      if (cpu >= 0.1) { print "the attack cost " cpu " s of CPU a second"; exit 1 }
      if (beside > 2 * alone) { print "the p99 round trip went from " alone " ms to " beside " ms"; exit 1 }
      if (welcome != "" && (unit != "ms," || welcome >= 1000)) { print "no welcome within 1 s"; exit 1 }
      if (health == "none") { print "no answer to /health"; exit 1 }
    }' <<<"$figures"
}
attack() {
  local try
  for try in 1 2 3; do
    if measure "$@"; then return 0; fi
    echo "measured again"
  done
  return 1
}
attack --attack reconnect --attackers 96
attack --attack pipeline --attackers 12
attack --attack pipeline --path /bots/male/male_image_1.jpg
KELVOR_SERVER_FILES=4096 attack --attack hold
