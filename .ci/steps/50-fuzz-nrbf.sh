#!/usr/bin/env bash
# Feeds the reader of binary records mutated files for a few seconds.
set -euo pipefail
source tools/packages.sh
build fuzz nrbf_fuzzer
corpus=build/fuzz/corpus/nrbf
mkdir -p "$corpus"
KELVOR_FUZZ_SEED=$corpus/match build/fuzz/bin/nrbf_fuzzer -max_total_time=15 -timeout=10 -malloc_limit_mb=64 \
  -verbosity=0 -print_final_stats=1 -artifact_prefix=build/fuzz/ "$corpus" tests/platform/storage/nrbf/samples
