#!/bin/bash
# tools/fuzz.sh [SECONDS [TARGET...]]
# Fuzzes every target, or these, for ten minutes or that long each. See docs/robustness.md.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
source tools/setup.sh

seconds=${1:-600}
targets=("${@:2}")
((${#targets[@]})) || mapfile -t targets < <(ls tests/fuzz/corpus)

step "Build"
build release build resources
build fuzz build/fuzz fuzzer

fuzz() {
    local target=$1 seconds=$2 out=build/fuzz/runs/$1 runs
    mkdir -p "$out/corpus"
    # Leaks are looked for once, at the end: the engine's caches would have most inputs run twice.
    if FUZZ_TARGET=$target nice build/fuzz/fuzzer -max_total_time="$seconds" -timeout=25 -max_len=16384 \
        -len_control=100 -detect_leaks=0 -dict=tests/fuzz/words.dict -print_final_stats=1 -artifact_prefix="$out/" \
        "$out/corpus" "tests/fuzz/corpus/$target" >"$out/log" 2>&1; then
        runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$out/log")
        echo "$target: $runs inputs in $seconds s, nothing found"
    else
        echo "$target: FAILED, see $out/log"
        return 1
    fi
}
export -f fuzz

step "Fuzzing"
use_sanitizer_options
printf '%s\n' "${targets[@]}" | xargs -P "${JOBS:-$(nproc)}" -I{} bash -c "fuzz {} $seconds"
