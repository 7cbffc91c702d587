# Shared by scripts/play, scripts/test and scripts/bench: installs the Debian packages listed in
# scripts/packages.txt that are missing, then configures and builds into the given folder.
# Sourced, not run: it defines functions and sets ROOT.

set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

missing_packages() {
    local pkg
    while read -r pkg; do
        [[ -z "$pkg" || "$pkg" == \#* ]] && continue
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
            echo "$pkg"
        fi
    done < "$ROOT/scripts/packages.txt"
}

install_missing() {
    local missing
    missing=$(missing_packages | tr '\n' ' ')
    [[ -z "${missing// /}" ]] && return 0
    echo "Installing missing packages: $missing"
    local sudo=""
    if [[ $(id -u) -ne 0 ]]; then
        if command -v sudo >/dev/null 2>&1; then
            sudo="sudo"
        else
            echo "error: these Debian packages are missing and this user cannot install them" >&2
            echo "       (not root, and sudo is not available): $missing" >&2
            echo "       install them, then run this command again." >&2
            exit 1
        fi
    fi
    if ! command -v apt-get >/dev/null 2>&1; then
        echo "error: apt-get not found; install these packages by hand: $missing" >&2
        exit 1
    fi
    # shellcheck disable=SC2086
    if ! $sudo apt-get update -qq || ! DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq $missing; then
        echo "error: could not install: $missing" >&2
        exit 1
    fi
}

# How many jobs the build (and scripts/test's ctest) runs at once: $JOBS when set, else every core.
job_count() {
    if [[ -n "${JOBS:-}" ]]; then
        if [[ ! "$JOBS" =~ ^[1-9][0-9]*$ ]]; then
            echo "error: JOBS (or -j) takes a whole number of jobs, 1 or more (not \"$JOBS\")" >&2
            exit 2
        fi
        echo "$JOBS"
    else
        nproc
    fi
}

# build DIR [extra cmake options...]
build() {
    local dir="$1"
    shift
    local n
    n=$(job_count)
    cmake -S "$ROOT" -B "$dir" -G Ninja "$@" >/dev/null
    cmake --build "$dir" --parallel "$n"
}
