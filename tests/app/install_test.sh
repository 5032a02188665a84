#!/bin/bash
# Installs the build in the folder $1, moves the result, and plays it from somewhere else. Needs a display.
set -euo pipefail

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

folder=$(realpath "$(mktemp -d)")
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$folder"' EXIT
cmake --install "$1" --prefix "$folder/prefix" >/dev/null
game="$folder/another place"
mv "$folder/prefix/seven-bells" "$game"
rmdir "$folder/prefix" || fail "something was installed beside the game's folder"

cd "$game"
[[ $(echo *) == "resources seven-bells" ]] || fail "the folder holds: $(echo *)"
[[ -z $(find . -type l) ]] || fail "it holds links"
[[ -z $(find . -name '*.places') ]] || fail "it holds the places of the texts, which only the check needs"
while read -r file; do
    [[ -s resources/$file ]] || fail "$file is missing"
done < <(
    cut -f3 resources/*.tsv
    printf '%s\n' help/1/1.jpg licences/{fonts-noto-cjk,fonts-dejavu-core,musescore-general-soundfont-small}.txt
)

cd /
SDL_AUDIODRIVER=dummy "$game/seven-bells" --data-dir "$folder/data" 2>"$folder/log" &
pid=$!
plays_its_own_music() { [[ $(readlink /proc/$pid/fd/*) == *"$game/resources/"*.ogg* ]]; }
for _ in {1..300}; do
    plays_its_own_music && break
    sleep 0.1
done
plays_its_own_music || fail "it never reached the title screen: $(<"$folder/log")"
kill $pid
wait $pid || fail "it ended with $?"
if grep -i error "$folder/log"; then fail "it logged errors"; fi
echo "the installed game runs"
