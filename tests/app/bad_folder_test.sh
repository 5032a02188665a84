#!/bin/bash
# The real game on saves from the middle of level 1, in a folder that is $2: read-only, full, damaged,
# unreadable or cluttered.
# It starts, says what is wrong, and destroys nothing.
if [[ $2 == full && -z ${IN_NAMESPACE:-} ]]; then
    # Without the right to mount a small disk the test is skipped.
    unshare --map-root-user --mount mount -t tmpfs tmpfs /mnt || exit 77
    IN_NAMESPACE=1 exec unshare --map-root-user --mount "$0" "$@"
fi
source "$(dirname "$0")/small_game.sh"
game=$1 saves=$folder/saves good=$folder/good launcher=()

printf 'enter 1\npages 5\n' >"$folder/half.play"
"$(dirname "$game")/playtest" --script "$folder/half.play" --data-dir "$good"
mkdir "$saves"

# Starts the game, waits for its window and for $1 in its log, and ends it.
expect_start_saying() {
    "${launcher[@]}" "$game" --size 284x160 --data-dir "$saves" 2>"$folder/log" &
    pid=$!
    eventually find_window
    eventually grep -q "$1" "$folder/log"
    kill $pid
    wait $pid || fail "it ended with $?"
    cat "$folder/log"
    ! grep -qv '^warning' "$folder/log" || fail "it logged more than warnings"
}

# The file is as it was, under its name or moved aside.
expect_kept() {
    cmp -s "$good/$1" "$saves/$1" || cmp "$good/$1" "$saves/$1.unreadable" || fail "$1 is gone"
}

# Whether the game has written anything since the start.
saved_again() { ! diff -rq -x .incoming "$good" "$saves" >/dev/null; }

case $2 in
unreadable)
    cp "$good"/* "$saves"
    chmod 000 "$saves/preferences.dat"
    ((EUID != 0)) || launcher=(setpriv --bounding-set -dac_override,-dac_read_search --inh-caps -dac_override,-dac_read_search)
    expect_start_saying 'cannot read .*preferences.dat.*not saved until the game is started again'
    chmod 600 "$saves/preferences.dat"
    diff -r "$good" "$saves"
    ;;
cluttered)
    cp "$good"/* "$saves"
    mkfifo "$saves/.incoming"
    "$game" --size 284x160 --data-dir "$saves" 2>"$folder/log" &
    pid=$!
    eventually find_window
    eventually saved_again
    kill $pid
    wait $pid || fail "it ended with $?"
    [[ ! -p $saves/.incoming ]] || fail "the pipe is still in the way"
    ;;
read-only)
    cp "$good"/* "$saves"
    chmod a-w "$saves"
    ((EUID != 0)) || launcher=(setpriv --bounding-set -dac_override --inh-caps -dac_override)
    expect_start_saying 'progress is not saved yet.*Permission denied'
    chmod u+w "$saves"
    diff -r "$good" "$saves"
    ;;
full)
    mount -t tmpfs -o size=256k tmpfs "$saves"
    cp "$good"/* "$saves"
    cat /dev/zero >"$saves/ballast" 2>/dev/null || true
    expect_start_saying 'progress is not saved yet.*No space left'
    diff -r -x ballast -x .incoming "$good" "$saves"
    umount "$saves"
    ;;
damaged)
    for name in preferences.dat progress.sav infos_inventory_1.es3 device-id .journal; do
        find "$saves" -type f -delete
        cp "$good"/* "$saves"
        echo rubbish >"$saves/$name"
        expect_start_saying "\"$name\" in .* is unreadable"
        [[ $(<"$saves/$name.unreadable") == rubbish ]] || fail "$name was not kept"
        for other in progress.sav infos_inventory_1.es3 device-id; do
            [[ $other == "$name" ]] || expect_kept "$other"
        done
    done
    ;;
esac
