#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-deps build --optional gui test
build=${QV_BUILD_DIR:-build}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQV_WERROR=ON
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

# A second compiler sees other faults: everything is built with clang too, warnings
# as errors (no test run), after the tests so that it never slows them.
if command -v clang++ >/dev/null 2>&1; then
    clang_build=${QV_CLANG_BUILD_DIR:-build-clang}
    mkdir -p "$clang_build"
    if (cmake -S . -B "$clang_build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
            -DQV_BUILD_BENCH=OFF -DQV_WERROR=ON &&
        cmake --build "$clang_build" -j"$(nproc)") >"$clang_build/build.log" 2>&1; then
        echo "clang build: everything built without a warning"
    else
        grep -E 'warning|error' "$clang_build/build.log" | head -n 60
        echo "the clang build failed; its log is $clang_build/build.log" >&2
        exit 1
    fi
else
    echo "clang build skipped: it needs clang (scripts/install-deps test)"
fi

# Short, bounded fuzz runs of every reader and of the generators, side by side, where
# clang is there (QV_FUZZ_SECONDS=0 skips them).
fuzz_seconds=${QV_FUZZ_SECONDS:-30}
if [ "$fuzz_seconds" -gt 0 ] && command -v clang++ >/dev/null 2>&1; then
    fuzz=${QV_FUZZ_BUILD_DIR:-build-fuzz}
    mkdir -p "$fuzz"
    log="$fuzz/fuzz.log"
    cmake -S . -B "$fuzz" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DQV_FUZZ=ON -DQV_BUILD_BENCH=OFF >"$log" 2>&1 || { cat "$log"; exit 1; }
    # name, dictionary, seeds
    fuzzers=("project_load_fuzzer tests/fuzz/project.dict tests/data/files tests/data/broken tests/fuzz/regressions"
             "project_json_fuzzer tests/fuzz/project-json.dict tests/fuzz/json"
             "run_script_fuzzer tests/fuzz/run-script.dict tests/fuzz/scripts"
             "generators_fuzzer tests/fuzz/project.dict tests/data/files tests/data/broken tests/fuzz/regressions")
    targets=()
    for f in "${fuzzers[@]}"; do targets+=("${f%% *}"); done
    cmake --build "$fuzz" --target "${targets[@]}" -j"$(nproc)" >>"$log" 2>&1 || { cat "$log"; exit 1; }
    pids=()
    for f in "${fuzzers[@]}"; do
        read -r name dict seeds <<<"$f"
        rm -rf "$fuzz/corpus-$name" && mkdir -p "$fuzz/corpus-$name"
        for s in $seeds; do find "$s" -maxdepth 1 -type f -exec cp -t "$fuzz/corpus-$name/" {} +; done
        "$fuzz/tests/fuzz/$name" -max_total_time="$fuzz_seconds" -timeout=10 -rss_limit_mb=2048 -dict="$dict" \
            -artifact_prefix="$fuzz/$name-" "$fuzz/corpus-$name" >"$fuzz/$name.log" 2>&1 &
        pids+=($!)
    done
    failed=0
    for i in "${!fuzzers[@]}"; do
        name=${targets[$i]}
        if wait "${pids[$i]}"; then
            echo "fuzzing $name: $(grep -o 'Done [0-9]* runs in [0-9]* second(s)' "$fuzz/$name.log" | tail -n 1), no failure"
        else
            tail -n 60 "$fuzz/$name.log"
            echo "fuzzing $name found a failure; the input is in $fuzz/" >&2
            failed=1
        fi
    done
    [ "$failed" -eq 0 ] || exit 1
elif [ "$fuzz_seconds" -gt 0 ]; then
    echo "fuzzing skipped: it needs clang (scripts/install-deps test)"
fi


# The test summary stays the last word of the run.
grep -E '^[0-9]+% tests passed' "$build/ctest.log" | tail -n 1
