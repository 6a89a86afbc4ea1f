#!/usr/bin/env bash
# The time-outs that live in the sockets and so take real time: half a minute.
set -euo pipefail
KELVOR_SERVER=$PWD/build/release/bin/kelvor-server /usr/bin/python3 -B tests/server/sockets/timeouts_test.py
