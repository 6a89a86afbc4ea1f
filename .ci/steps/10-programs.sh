#!/usr/bin/env bash
# The release programs from outside: installed and played in a real window, and killed while they save.
set -euo pipefail
export PYTHONPATH=tools
python3 -B tests/programs/window_test.py
python3 -B tests/programs/kill_test.py
