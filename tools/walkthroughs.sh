#!/bin/bash
# Plays every script with build/playtest, side by side, and shows the output of those that fail.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."

# The arguments of one playtest run on each line.
runs() {
    # Fixtures are played by the tests that they belong to, and a puzzle's script needs its puzzle set up.
    find tests assets \( -path tests/fixtures -o -path assets/puzzles \) -prune \
        -o -name '*.play' -printf '--script "%p"\n' | sort
    echo --puzzles
    echo --levels
}

play_one() {
    local output
    if output=$(build/playtest "$@" 2>&1); then
        echo "passed: $*"
    else
        printf 'FAILED: %s\n%s\n' "$*" "$output"
        return 1
    fi
}
export -f play_one

runs | xargs -r -L 1 -P "$(nproc)" bash -c 'play_one "$@"' play_one
