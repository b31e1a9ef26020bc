#!/usr/bin/env bash
# Sets up, builds and runs every test (the end-to-end ones under Xvfb), then
# the unit tests again under AddressSanitizer and UndefinedBehaviorSanitizer
# with a short run of each fuzz target (skipped with LECON_SANS_SANITISE=1).
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
"$racine/scripts/setup.sh"
"$racine/scripts/verifier_couches.sh"
"$racine/scripts/construire.sh"
ctest --test-dir "$racine/build" --output-on-failure -j "$(nproc)"

if [[ "${LECON_SANS_SANITISE:-}" != 1 ]]; then
  "$racine/scripts/construire_sanitise.sh"
  # Leaks of the system libraries are suppressed; ours fail the run.
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 LSAN_OPTIONS=suppressions="$racine/tests/lsan.supp" \
    UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir "$racine/build-san" --output-on-failure -j "$(nproc)" -LE e2e
fi
