#!/usr/bin/env bash
# Sets up, builds and starts the lesson.
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
"$racine/scripts/setup.sh"
"$racine/scripts/construire.sh"
exec "$racine/build/lecon/lecon" "$@"
