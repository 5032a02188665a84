#!/bin/bash
# No layer includes one that comes after it, and only the platform folder includes SDL.
cd "$(dirname "$0")/../src" || exit 1
layers=(engine core scene_ops minigames puzzles services screens app)
status=0
for i in "${!layers[@]}"; do
    for later in "${layers[@]:i+1}"; do
        grep -rn "#include \"$later/" "${layers[i]}" && status=1
    done
done
grep -rn --exclude-dir=platform '#include <SDL' . && status=1
exit $status
