#!/usr/bin/env bash
# One connection searching 45 times a second among 4,000 idle rooms laid out so that the index walks nearly every
# room for every term: its searches must cost the server under 0.5 s of CPU in all, and the honest matches' p99
# round trip must stay within twice what it is without them.
set -euo pipefail
for shape in missing-one stripes; do
  figures=$(tools/measure-server --matches 10 --rate 400 --seconds 5 --idle-rooms 4000 --listed 31 --shape "$shape" \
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
done
