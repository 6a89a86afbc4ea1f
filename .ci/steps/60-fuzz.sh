#!/usr/bin/env bash
# Runs each fuzzer briefly, from the seeds beside it. FUZZ_SECONDS sets for how long.
set -euo pipefail
source tools/packages.sh
build fuzz fuzzers
for folder in fuzz/*/; do
  name=$(basename "$folder")_fuzzer
  mkdir -p "build/fuzz/corpus/$name"
  "build/fuzz/bin/$name" -max_total_time="${FUZZ_SECONDS:-15}" -verbosity=0 -print_funcs=0 -print_final_stats=1 \
    -artifact_prefix=build/fuzz/ "build/fuzz/corpus/$name" "${folder}seeds"
done
