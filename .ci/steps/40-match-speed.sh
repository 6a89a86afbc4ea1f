#!/usr/bin/env bash
# The single-player game's two budgets: the computer's choice, and a whole match without a window.
set -euo pipefail
source tools/packages.sh
build release rules_benchmark
build/release/bin/rules_benchmark
tools/measure-match
