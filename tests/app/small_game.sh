# Shared by the tests of the real executable, whose path is $1: a copy of it in a folder of its own, beside
# a resource tree whose title screen is a red wall that a button turns green.
set -euo pipefail

folder=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$folder"' EXIT
game=$folder/seven-bells
cp "$1" "$game"
export XDG_DATA_HOME=$folder/data SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=0 # The graphics driver keeps what it allocates.

mkdir "$folder/resources"
printf 'template\tscenes/home\thome.yaml\n' >"$folder/resources/index.tsv"
cat >"$folder/resources/home.yaml" <<'END'
children:
  - {name: red, size: [1136, 640], color: "#ff0000"}
  - {name: green, size: [1136, 640], color: "#00ff00", active: false}
  - {name: switch, at: [400, 200], size: 80, color: "#ffffff", Button: {onClick: {show: ../green}}}
END

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# Starts the game with the options after $1, which must end it at once with the status 1 and one line that
# holds $1. A game that runs on until the timeout, or is deaf to it, fails.
expect_refusal() {
    local expected=$1 said status=0
    shift
    said=$(timeout -k 5 60 "$game" "$@" 2>&1) || status=$?
    ((status == 1)) || fail "with \"$*\" it ended with $status"
    [[ $said == *"$expected"* && $said != *$'\n'* ]] || fail "with \"$*\" it said: $said"
}

eventually() {
    for _ in {1..300}; do
        "$@" && return
        sleep 0.1
    done
    fail "never true: $*"
}

find_window() { window=$(xdotool search --onlyvisible --pid "$pid"); }
