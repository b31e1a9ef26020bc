#!/usr/bin/env bash
# Sets up, builds and runs every test (the end-to-end ones under Xvfb).
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
"$racine/scripts/setup.sh"
"$racine/scripts/verifier_couches.sh"
"$racine/scripts/construire.sh"
ctest --test-dir "$racine/build" --output-on-failure -j "$(nproc)"
