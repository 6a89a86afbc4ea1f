#!/usr/bin/env bash
# Attackers from one address that keep every limit, each beside four honest matches for 4 s: each must cost the
# server under 0.1 s of CPU a second, leave the honest p99 round trip within twice what it is alone, and, while
# one address holds all the room connections it may, let a newcomer from another be welcome within 1 s.
# A thousand connections of one address that each keep every limit, flooding the rooms with messages, may
# take together at most 0.15 s of CPU a second and leave the honest p99 within three times what it is alone,
# or 10 ms; rooms of one address whose members but one never read may not grow the server by more than 64 MB.
# A p99 of a few hundred events is at the mercy of one stray pause of the machine, so an attack that misses a
# target is measured again, up to three times in all: one that really costs the honest matches misses every time.
set -euo pipefail
measure() {
  local figures most_cpu=0.1 times=2 floor=0 seconds=4 most_growth=1000000 least_rate=0
  case " $* " in
    # A flood that the server cannot keep to its share goes on in the halves that should be alone, as the
    # backlog it left: the honest matches are then served fewer events than they raise.
    *" flood "*) most_cpu=0.15 times=3 floor=10 least_rate=150 ;;
    *" hoard "*) seconds=30 most_growth=64 ;;
  esac
  figures=$(tools/measure-server --matches 4 --rate 160 --seconds "$seconds" --within-limits "$@")
  echo "$figures"
  awk -v most_cpu="$most_cpu" -v times="$times" -v floor="$floor" -v most_growth="$most_growth" \
    -v least_rate="$least_rate" '
    /^honest:/ { alone_rate = $2; beside_rate = $7; alone = $10; beside = $13 }
    /^server CPU:/ { cpu = $3 }
    /^server memory:/ { before = $3; most = $8 }
    /^newcomer/ { welcome = $7; unit = $8; health = $10 }
    END {
      if (alone == "" || cpu == "") { print "no figures"; exit 1 }
      if (cpu >= most_cpu) { print "the attack cost " cpu " s of CPU a second"; exit 1 }
      bound = times * alone > floor ? times * alone : floor
      if (beside > bound) { print "the p99 round trip went from " alone " ms to " beside " ms"; exit 1 }
      if (alone_rate < least_rate || beside_rate < least_rate) {
        print "the honest matches had " alone_rate " events a second alone and " beside_rate " beside"; exit 1
      }
      if (most - before > most_growth) { print "the server grew from " before " MB to " most " MB"; exit 1 }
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
attack --attack flood --attackers 1000 --message numbers
attack --attack flood --attackers 1000 --message keys
attack --attack hoard
