#!/usr/bin/env bash
# Two apps and a server, each a process of its own, play a whole match over real sockets.
set -euo pipefail
timeout 300 python3 -B tests/journeys/online/two_processes.py build/release/bin
