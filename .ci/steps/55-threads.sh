#!/usr/bin/env bash
# The advertising managers, the analytics components, the game-state handler, the writer of the saved files and
# the quit's wait for it under ThreadSanitizer.
set -euo pipefail
source tools/packages.sh
build tsan service_thread_tests storage_test shell_core_test
# GCC 12's ThreadSanitizer cannot start under the wide address randomisation of newer kernels.
fixed_addresses=(setarch -R)
"${fixed_addresses[@]}" true 2>/dev/null || fixed_addresses=()
TSAN_OPTIONS=halt_on_error=1 "${fixed_addresses[@]}" build/tsan/bin/service_thread_tests --gtest_repeat=5 --gtest_brief=1
TSAN_OPTIONS=halt_on_error=1 "${fixed_addresses[@]}" build/tsan/bin/storage_test --gtest_filter=Storage.* --gtest_repeat=5 --gtest_brief=1
TSAN_OPTIONS=halt_on_error=1 "${fixed_addresses[@]}" build/tsan/bin/shell_core_test --gtest_filter=QuitSaving.* --gtest_repeat=5 --gtest_brief=1
