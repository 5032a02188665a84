#!/bin/bash
# Runs clang-tidy over the game and its tools, or over the files that are named. It takes some minutes, so
# ./check leaves it out.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
source tools/setup.sh
install_missing_packages
cmake --preset dev --log-level=WARNING >/dev/null

if (($#)); then printf '%s\0' "$@"; else find src tools -name '*.cpp' -print0; fi |
    xargs -0 -n 4 -P "$(nproc)" clang-tidy-19 -p build/dev --quiet
