#!/usr/bin/env bash
# A short load run: every match must go on to the end with the right scores.
set -euo pipefail
tools/measure-server --matches 100 --rate 4000 --seconds 4
