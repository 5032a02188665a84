#!/bin/bash
# tools/new-level, run in a copy of the assets, writes a level that bakes, passes the content check and
# plays its pages to the exit. It refuses a level that is there already, and one that the game does not have.
set -euo pipefail
bake=$1 playtest=$2
repo=$(cd "$(dirname "$0")/../.." && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

mkdir -p "$scratch/tools" "$scratch/src/core/game"
cp -r "$repo/assets" "$scratch/"
cp "$repo/tools/new-level" "$scratch/tools/"
cp "$repo/src/core/game/hint_progress.cpp" "$scratch/src/core/game/"
# The main bake's cache, where there is one, spares the copy most of the work.
if [[ -d $repo/build/bake-cache ]]; then cp -r "$repo/build/bake-cache" "$scratch/cache"; fi
rm -rf "$scratch/assets/levels/16"

"$scratch/tools/new-level" 16
if "$scratch/tools/new-level" 16 2>/dev/null; then echo "wrote over a level"; exit 1; fi
if "$scratch/tools/new-level" 17 2>/dev/null; then echo "wrote a level that the game does not have"; exit 1; fi

"$bake" --assets "$scratch/assets" --code "$repo/src" --out "$scratch/resources" --cache "$scratch/cache"
# The copy's resources are whole, so the tool runs on them alone: laid over the build's, they would leave that build's
# own level 16 showing through wherever the skeleton has no file of the same name.
cp "$playtest" "$scratch/playtest"
in_copy=(--assets "$scratch/assets")
"$scratch/playtest" "${in_copy[@]}" --hints --check
"$scratch/playtest" "${in_copy[@]}" --level 16
