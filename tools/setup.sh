# shellcheck shell=bash
# What ./play and ./check share. They source it from the root of the project.

step() {
    printf '\n== %s\n' "$*" >&2
}

die() {
    printf '%s\n' "$*" >&2
    exit 1
}

install_missing_packages() {
    command -v dpkg-query >/dev/null || die "This needs Debian 12. The packages are listed in tools/packages.txt."

    local wanted missing as_root=()
    mapfile -t wanted < <(grep '^[a-z]' tools/packages.txt)
    mapfile -t missing < <(printf '%s\n' "${wanted[@]}" | grep -vxFf <(
        dpkg-query -W -f '${db:Status-Status} ${Package}\n' "${wanted[@]}" 2>/dev/null | sed -n 's/^installed //p'))
    ((${#missing[@]})) || return 0

    if ((EUID != 0)); then
        command -v sudo >/dev/null || die "As root, run: apt-get install --no-install-recommends ${missing[*]}"
        as_root=(sudo)
    fi
    step "Installing ${missing[*]}"
    # One unreachable source need not stop us; the install fails if it mattered.
    "${as_root[@]}" apt-get update || true
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build PRESET FOLDER [TARGET...]
build() {
    local preset=$1 folder=$2
    shift 2
    # Ninja configures again by itself when it must, but does not know about the presets.
    if [[ ! $folder/build.ninja -nt CMakePresets.json ]]; then
        cmake --preset "$preset" --log-level=WARNING
    fi
    cmake --build "$folder" ${1:+--target} "$@"
}

# For a sanitized program that runs outside CTest.
use_sanitizer_options() {
    export ASAN_OPTIONS=allow_addr2line=1 UBSAN_OPTIONS=print_stacktrace=1
}
