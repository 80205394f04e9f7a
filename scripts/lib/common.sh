# Shared by scripts/play and scripts/test. Sourced, not run.
set -euo pipefail

MORVANE_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
MORVANE_BUILD="$MORVANE_ROOT/build"

# Installs the Debian packages of scripts/packages.txt that are missing. As root it installs
# them; otherwise it prints the one apt-get line that would, and stops.
morvane_install_packages() {
    local wanted missing=()
    wanted=$(grep -v -E '^\s*(#|$)' "$MORVANE_ROOT/scripts/packages.txt")
    for pkg in $wanted; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$pkg")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -ne 0 ]; then
        echo "Missing Debian packages. Install them with:" >&2
        echo "  sudo apt-get install -y ${missing[*]}" >&2
        exit 1
    fi
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    if ! apt-get install -y -q "${missing[@]}"; then
        apt-get update -q
        apt-get install -y -q "${missing[@]}"
    fi
}

# Configures once, then builds only what changed.
morvane_build() {
    cd "$MORVANE_ROOT"
    if [ ! -f "$MORVANE_BUILD/CMakeCache.txt" ]; then
        cmake --preset default
    fi
    cmake --build --preset default -- -j"$(nproc)"
}
