#!/bin/bash
# Runs a command on an X server of its own. The server picks its number itself, so that tests side by side never
# share one, and does not reset between clients, which would turn away a game that is just starting.
folder=$(mktemp -d)
mkfifo "$folder/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -noreset -nolisten tcp 3>"$folder/display" >/dev/null 2>&1 &
server=$!
trap 'kill $server; rm -rf "$folder"' EXIT
read -r number <"$folder/display" || exit 1
DISPLAY=:$number "$@"
