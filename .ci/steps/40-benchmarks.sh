#!/usr/bin/env bash
# Keeps the measurements working. Their figures depend on the machine, so here they are only printed.
set -euo pipefail
tools/measure --quick
