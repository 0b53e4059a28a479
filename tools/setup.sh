# Sourced by ./play and ./check: makes sure that every package in tools/packages.txt is installed.
# On Debian it installs what is missing (through sudo when not root); elsewhere it names what is missing.

ensure_packages() {
    local list="$1" missing=() name provided
    # What the installed packages provide counts too (a Node.js that brings its own npm, say).
    provided=$(dpkg-query -W -f='${db:Status-Abbrev}|${Provides}\n' 2>/dev/null |
        awk -F'|' '$1 ~ /^ii/ && $2 != "" {print $2}' | tr ',' '\n' | sed 's/([^)]*)//g; s/ //g' || true)
    while read -r name; do
        [[ -z "$name" || "$name" == \#* ]] && continue
        dpkg-query -W -f='${Status}' "$name" 2>/dev/null | grep -q 'install ok installed' ||
            grep -qxF "$name" <<<"$provided" || missing+=("$name")
    done <"$list"
    ((${#missing[@]} == 0)) && return 0

    if ! command -v apt-get >/dev/null; then
        echo "Please install these packages (Debian names): ${missing[*]}" >&2
        return 1
    fi
    local sudo=()
    ((EUID == 0)) || sudo=(sudo)
    echo "Installing ${missing[*]}" >&2
    "${sudo[@]}" apt-get update -qq &&
        DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# configure_and_build <preset> [targets...]: a second run with nothing changed rebuilds nothing.
configure_and_build() {
    local preset="$1"
    shift
    local jobs=${BANNERS_JOBS:-$(nproc)}
    if [[ ! -f "build/$preset/build.ninja" ]]; then
        cmake --preset "$preset" >/dev/null || return 1
    fi
    cmake --build --preset "$preset" --parallel "$jobs" ${1:+--target "$@"}
}

# run_tests PRESET [ctest arguments...]: the tests of the preset, without a display. Tests listen on fixed
# loopback addresses, so where the system allows it they get a loopback of their own, and two checkouts
# testing at once never meet.
run_tests() {
    export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
    unset DISPLAY WAYLAND_DISPLAY
    local preset="$1"
    shift
    local test=(ctest --preset "$preset" --parallel "${BANNERS_JOBS:-$(nproc)}" "$@")
    if command -v ip >/dev/null && unshare --net --map-root-user ip link set lo up 2>/dev/null; then
        unshare --net --map-root-user sh -c 'ip link set lo up && exec "$@"' tests "${test[@]}"
    else
        "${test[@]}"
    fi
}
