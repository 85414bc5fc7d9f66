#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-deps build gui test
build=${QV_BUILD_DIR:-build}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" -j"$(nproc)"
ctest --test-dir "$build" --output-on-failure -j"$(nproc)" | tee "$build/ctest.log"

# The cases of unwritable folders skip themselves as root, for whom mode bits stop
# no write; where the tree is readable by an unprivileged user, run them as one.
if [ "$(id -u)" -eq 0 ] && command -v setpriv >/dev/null 2>&1; then
    as_nobody=(setpriv --reuid=65534 --regid=65534 --clear-groups
               env -u XDG_RUNTIME_DIR -u XDG_CONFIG_HOME HOME=/tmp)
    if "${as_nobody[@]}" test -x "$build/tests/document_tests" -a -r tests/data/files; then
        "${as_nobody[@]}" "$build/tests/document_tests" --gtest_brief=1 \
            --gtest_filter='FailedSaveTest.*:ExportTest.Unwritable*'
    else
        echo "the unwritable-folder cases were not run as an unprivileged user: the tree is not readable by one"
    fi
fi

# A short, bounded fuzz run of the project file reader, where clang is there
# (QV_FUZZ_SECONDS=0 skips it).
fuzz_seconds=${QV_FUZZ_SECONDS:-30}
if [ "$fuzz_seconds" -gt 0 ] && command -v clang++ >/dev/null 2>&1; then
    fuzz=${QV_FUZZ_BUILD_DIR:-build-fuzz}
    mkdir -p "$fuzz"
    log="$fuzz/fuzz.log"
    cmake -S . -B "$fuzz" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DQV_FUZZ=ON -DQV_BUILD_BENCH=OFF >"$log" 2>&1 || { cat "$log"; exit 1; }
    cmake --build "$fuzz" --target project_load_fuzzer -j"$(nproc)" >>"$log" 2>&1 || { cat "$log"; exit 1; }
    rm -rf "$fuzz/corpus" && mkdir -p "$fuzz/corpus"
    cp tests/data/files/*.qvrp tests/data/broken/*.qvrp "$fuzz/corpus/"
    if ! "$fuzz/tests/fuzz/project_load_fuzzer" -max_total_time="$fuzz_seconds" -timeout=10 -rss_limit_mb=2048 \
        -dict=tests/fuzz/project.dict -artifact_prefix="$fuzz/" "$fuzz/corpus" >>"$log" 2>&1; then
        tail -n 60 "$log"
        echo "fuzzing found a failure; the input is in $fuzz/" >&2
        exit 1
    fi
    echo "fuzzing the project file reader: $(grep -o 'Done [0-9]* runs in [0-9]* second(s)' "$log" | tail -n 1), no failure"
fi

# The test summary stays the last word of the run.
grep -E '^[0-9]+% tests passed' "$build/ctest.log" | tail -n 1
