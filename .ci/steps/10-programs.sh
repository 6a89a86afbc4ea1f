#!/usr/bin/env bash
# The release programs from outside: installed and played in a real window, killed while they save, and
# playing each other through a server.
set -euo pipefail
export PYTHONPATH=tools
python3 -B tests/programs/window_test.py
python3 -B tests/programs/kill_test.py
timeout 600 python3 -B tests/programs/two_players_test.py
