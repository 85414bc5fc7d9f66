#!/usr/bin/env bash
# Installs what is missing, builds the designer and starts it. With a project file, opens it.
set -euo pipefail
here=$PWD
root=$(cd "$(dirname "$0")" && pwd)

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "run.sh: no display to show the designer on (DISPLAY and WAYLAND_DISPLAY are empty); run it in a desktop session or under xvfb-run" >&2
    exit 2
fi

cd "$root"
scripts/install-deps build gui >&2
build=${QV_BUILD_DIR:-build}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >&2
cmake --build "$build" -j"$(nproc)" --target quorvane >&2
case "$build" in /*) program=$build/quorvane ;; *) program=$root/$build/quorvane ;; esac

# The browser of the preview will not start its sandbox for root.
if [ "$(id -u)" -eq 0 ]; then
    export QTWEBENGINE_DISABLE_SANDBOX=1
fi
# A project named relative to where run.sh was started is found from there.
cd "$here"
exec "$program" "$@"
