#!/bin/bash
# tools/soak.sh [KILLS [TAPS [FIRST_SEED]]]
# Kills and random taps over every level and the screens, under ASan and UBSan. See docs/robustness.md.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
source tools/setup.sh

kills=${1:-200} taps=${2:-200000} first_seed=${3:-101}
taps_in_a_run=2500
log=build/sanitize/soak.log
mapfile -t levels < <(ls assets/levels/*/walkthrough.yaml | sed -E 's|.*/0?([0-9]+)/.*|\1|')

step "Build"
build sanitize build/sanitize playtest resources
use_sanitizer_options
: >"$log"

# Plays one run for each line of options, side by side.
play() {
    xargs -L 1 -P "${JOBS:-$(nproc)}" nice build/sanitize/playtest 2>&1 | tee -a "$log" ||
        die "A run failed: see $log"
}

# The sum of the numbers that stand before these words in the log.
total() {
    { grep -oE "[0-9]+ $1" "$log" || true; } | awk '{sum += $1} END {print sum + 0}'
}

step "Kills"
for ((seed = first_seed; $(total kills) < kills; seed += 2)); do
    for level in "${levels[@]}"; do
        echo "--level $level --kill $seed --seed $seed"
        echo "--level $level --kill $((seed + 1)) --shuffle $seed --seed $seed"
    done | play
done

step "Random taps"
places=("${levels[@]/#/--level }" --screens)
languages=(en zh ja)
for ((run = 0; run * taps_in_a_run < taps; ++run)); do
    place=${places[run % ${#places[@]}]} round=$((run / ${#places[@]}))
    [[ $place == --screens ]] || place+=" --monkey"
    echo "$place $taps_in_a_run --seed $((first_seed + round)) --lang ${languages[round % 3]}"
done | play

step "Passed: $(total kills) kills, $(total 'inside a commit') inside a commit, $(total 'random taps') random taps"
