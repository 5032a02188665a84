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
mkfifo "$folder/pipe.yaml"
expect_refusal 'pipe.yaml is not a file' --settings "$folder/pipe.yaml"
expect_refusal 'is not a file' --settings "$folder"
# With nowhere to write its line, it still ends with a failure, and does not abort.
status=0
timeout 60 "$game" --size 800 2>/dev/full || status=$?
((status == 1)) || fail "with a full disk for its errors it ended with $status"
expect_refusal 'no display'

# Without the title screen there is no game: a window that stays black would not say why.
export SDL_VIDEODRIVER=offscreen
echo 'children: [{name: red, size: 1136' >"$folder/resources/home.yaml"
expect_refusal 'the title screen cannot be shown' --size 284x160
printf 'text\tcredits\tcredits.txt\n' >"$folder/resources/index.tsv"
expect_refusal 'no engine scene "home"' --size 284x160
unset SDL_VIDEODRIVER

rm -r "$folder/resources"
expect_refusal 'resources'
