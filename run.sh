#!/usr/bin/env bash
# Installs what is missing, builds and starts the program. With a project file, opens it.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-deps build >&2
build=${QV_BUILD_DIR:-build}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >&2
cmake --build "$build" -j"$(nproc)" --target qvrn >&2
# The designer is not part of the build yet: the program is qvrn. A project file
# alone is opened and shown (as JSON); anything else is a qvrn command line.
if [ $# -eq 0 ]; then
    exec "$build/qvrn" --help
fi
if [ $# -eq 1 ] && [ "${1##*.}" = "qvrp" ]; then
    exec "$build/qvrn" dump "$1"
fi
exec "$build/qvrn" "$@"
