#!/bin/bash
# The figures of the game's own executable, watched from outside. bench/run starts this on an X server of
# the canvas's size, whose screen is the file $1.
set -euo pipefail
screen=$1
folder=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$folder"' EXIT

fail() {
    echo "$*" >&2
    exit 1
}

start() {
    build/seven-bells --data-dir "$folder/$1" &
    pid=$!
}

stop() {
    kill $pid
    wait $pid
}

# The file ends with the screen's bottom row. This looks at a pixel in the middle of the screen.
middle=$(($(stat -c %s "$screen") - 4 * (1136 * 320 + 568)))
middle_pixel() { od -An -j $middle -N3 -tx1 "$screen"; }
is_black() { [[ $(middle_pixel) == " 00 00 00" ]]; }

milliseconds_to_title() {
    until is_black; do sleep 0.01; done
    local began=${EPOCHREALTIME/./}
    start "$1"
    while is_black; do
        kill -0 $pid
        sleep 0.002
    done
    echo $(((${EPOCHREALTIME/./} - began) / 1000))
    stop
}

nanoseconds_run() { awk '{sum += $1} END {printf "%.0f", sum}' /proc/$pid/task/*/schedstat; }

print_share_of_a_core() {
    local seconds=10 before
    sleep 4
    before=$(nanoseconds_run)
    sleep $seconds
    awk -v name="$1" -v used=$(($(nanoseconds_run) - before)) -v seconds=$seconds \
        'BEGIN {printf "%s\t%f\t%%\t<= 2\tof one core, with its music\n", name, used / seconds / 1e7}'
}

# click_and_wait X Y SECONDS
click_and_wait() {
    local before
    before=$(middle_pixel)
    xdotool mousemove "$1" "$2" click 1 sleep "$3"
    [[ $(middle_pixel) != "$before" ]] || fail "a click at $1, $2 led nowhere"
}

for run in {1..9}; do milliseconds_to_title "first-start-$run"; done >"$folder/starts"
mapfile -t starts < <(sort -n "$folder/starts")
printf 'Start to the title painted, median\t%s\tms\t<= 500\tworst %s of 9\n' "${starts[4]}" "${starts[8]}"

# Saves in which the first level's opening dialogue has been read, and a view is in front.
printf 'enter 1\npages 1\ngo scene1\nsettle\n' >"$folder/first_view.play"
build/playtest --script "$folder/first_view.play" --data-dir "$folder/played" >/dev/null

start played
print_share_of_a_core "A still title screen"
click_and_wait 240 360 2 # "Start"
click_and_wait 700 302 4 # The first level's button
print_share_of_a_core "A still view"
stop
