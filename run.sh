#!/usr/bin/env bash
# Installs what is missing, builds and starts the program. With a project file, opens it.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-deps build >&2
build=${QV_BUILD_DIR:-build}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >&2
cmake --build "$build" -j"$(nproc)" --target qvrn >&2
if [ $# -eq 0 ]; then
    exec "$build/qvrn" --help
fi
exec "$build/qvrn" "$@"
