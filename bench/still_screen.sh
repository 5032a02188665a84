#!/bin/bash
# The share of one core that the game takes while its title screen is still.
# Run it after a release build: xvfb-run bench/still_screen.sh
set -euo pipefail
build=$(dirname "$0")/../build
seconds=20

data=$(mktemp -d)
trap 'kill $(jobs -p); wait; rm -rf "$data"' EXIT
"$build/seven-bells" --data-dir "$data" &
pid=$!
sleep 5

nanoseconds_run() { awk '{sum += $1} END {printf "%.0f", sum}' /proc/$pid/task/*/schedstat; }
before=$(nanoseconds_run)
sleep $seconds
awk -v used=$(($(nanoseconds_run) - before)) -v seconds=$seconds \
    'BEGIN {printf "a still screen takes %.2f%% of one core\n", used / seconds / 1e7}'
