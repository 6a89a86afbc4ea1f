#!/usr/bin/env bash
# One connection searching 45 times a second among 4,000 idle rooms laid out so that the index walks nearly every
# room for every term: its searches must cost the server under 0.5 s of CPU in all, and the honest matches' p99
# round trip must stay within twice what it is without them. As with the attacks, a p99 of a few hundred events
# can hinge on one stray pause of the machine, so a shape that misses a target is measured again, up to three
# times in all.
set -euo pipefail
measure() {
  local figures
  figures=$(tools/measure-server --matches 10 --rate 400 --seconds 5 --idle-rooms 4000 --listed 31 --shape "$1" \
    --searches 45)
  echo "$figures"
  awk '
    /^round trip p99:/ { alone = $4; beside = $7 }
    /^server CPU:/ { searches = $3 }
    END {
      if (alone == "" || searches == "") { print "no figures"; exit 1 }
      if (searches >= 0.5) { print "the searches cost " searches " s of CPU"; exit 1 }
      if (beside > 2 * alone) { print "the p99 round trip went from " alone " ms to " beside " ms"; exit 1 }
    }' <<<"$figures"
}
for shape in missing-one stripes; do
  for try in 1 2 3; do
    if measure "$shape"; then continue 2; fi
    echo "measured again"
  done
  exit 1
done
