#!/bin/bash
# Whatever keeps the game from starting gives one clear line and a failure.
source "$(dirname "$0")/small_game.sh"
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER

[[ $("$game" --help) == *--data-dir* ]] || fail "--help does not list the options"
expect_refusal 'unknown option "--fast"' --fast
expect_refusal '--data-dir needs a value' --data-dir --size 800x600
expect_refusal '1920x1080' --size 800
expect_refusal '1920x1080' --size 0x600
expect_refusal 'absent.yaml' --settings "$folder/absent.yaml"
echo 'colour: blue' >"$folder/settings.yaml"
expect_refusal 'colour' --settings "$folder/settings.yaml"
expect_refusal 'no display'
rm -r "$folder/resources"
expect_refusal 'resources'
