#!/bin/bash
# The real executable in a real window: a click has its effect, and both signals end it cleanly.
source "$(dirname "$0")/small_game.sh"

# A dump of a window ends with its bottom right pixel, as blue, green, red and a byte of padding.
corner_is() { [[ $(xwd -silent -id "$window" | tail -c 4 | od -An -N3 -tx1 | tr -d ' ') == "$1" ]]; }

for signal in INT TERM; do
    "$game" --size 568x320 2>"$folder/log" &
    pid=$!
    eventually find_window
    eventually corner_is 0000ff
    expect_refusal 'another copy'

    xdotool mousemove --window "$window" 484 60 click 1
    eventually corner_is 00ff00

    kill -s $signal $pid
    wait $pid || fail "SIG$signal ended it with $?"
    [[ ! -s $folder/log ]] || fail "it said: $(<"$folder/log")"
done
[[ -d $XDG_DATA_HOME/seven-bells ]] || fail "it made no data folder"
