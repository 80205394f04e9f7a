# Shared by scripts/play and scripts/test. Sourced, not run.
set -euo pipefail

MORVANE_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
MORVANE_BUILD="$MORVANE_ROOT/build"
# ccache (when installed) shares compiled objects between clones in different folders.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$MORVANE_ROOT}"
export CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-1}"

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

# --- the web bundle (scripts/web, and the browser test of scripts/test) ---
MORVANE_WEB_BUILD="$MORVANE_ROOT/build-web"
MORVANE_WEB_SITE="$MORVANE_WEB_BUILD/site"
MORVANE_WEB_TEST="$MORVANE_ROOT/tests/web"
# The whole bundle (wasm, js, data) must download in at most this many gzip-compressed bytes.
MORVANE_WEB_BUDGET=600000

# Debian's emscripten runs its JavaScript tools on the system's Node.js with Debian's node
# modules (acorn), which are found only through NODE_PATH.
morvane_web_env() {
    export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
}

# Configures the web build once, then builds only what changed, into build-web/site/.
morvane_build_web() {
    morvane_web_env
    cd "$MORVANE_ROOT"
    if [ ! -f "$MORVANE_WEB_BUILD/CMakeCache.txt" ]; then
        cmake --preset web
    fi
    cmake --build --preset web -- -j"$(nproc)"
}

# Prints each file's size raw and gzip-compressed, and the total against the budget; returns 1
# when the bundle is over it.
morvane_web_sizes() {
    local file raw packed total_raw=0 total_packed=0
    printf '%-14s %10s %10s\n' "file" "bytes" "gzip -9"
    for file in morvane.wasm morvane.js morvane.data index.html; do
        raw=$(stat -c %s "$MORVANE_WEB_SITE/$file")
        packed=$(gzip -9c "$MORVANE_WEB_SITE/$file" | wc -c)
        printf '%-14s %10d %10d\n' "$file" "$raw" "$packed"
        if [ "$file" != index.html ]; then
            total_raw=$((total_raw + raw))
            total_packed=$((total_packed + packed))
        fi
    done
    printf '%-14s %10d %10d  (wasm + js + data; budget %d)\n' "bundle" "$total_raw" \
        "$total_packed" "$MORVANE_WEB_BUDGET"
    if [ "$total_packed" -gt "$MORVANE_WEB_BUDGET" ]; then
        echo "The web bundle is over its budget of $MORVANE_WEB_BUDGET gzip bytes." >&2
        return 1
    fi
}

# Links the bundle again with its functions named (build-web/profile/) and prints the wasm's
# sections, its largest functions and the code per namespace.
morvane_web_profile() {
    morvane_web_env
    cd "$MORVANE_ROOT"
    cmake --build "$MORVANE_WEB_BUILD" --target morvane_web_profile -- -j"$(nproc)"
    node "$MORVANE_ROOT/web/wasm_sizes.mjs" "$MORVANE_WEB_BUILD/profile/morvane.wasm"
}

# npm comes with Node.js from most sources, but Debian packages it apart.
morvane_install_npm() {
    command -v npm >/dev/null 2>&1 && return 0
    if [ "$(id -u)" -ne 0 ]; then
        echo "npm is missing. Install it with:  sudo apt-get install -y npm" >&2
        exit 1
    fi
    DEBIAN_FRONTEND=noninteractive apt-get install -y -q npm
}

# The browser test's npm packages (playwright-core only; it drives the system's chromium and
# downloads no browser), installed exactly as tests/web/package-lock.json pins them.
morvane_install_web_test() {
    morvane_install_npm
    local stamp="$MORVANE_WEB_TEST/node_modules/.package-lock.json"
    if [ ! -f "$stamp" ] || [ "$MORVANE_WEB_TEST/package-lock.json" -nt "$stamp" ]; then
        (cd "$MORVANE_WEB_TEST" && npm ci --no-audit --no-fund)
    fi
}

# The page's save syncing against a stand-in file system, then the bundle in headless chromium,
# played through real touch and mouse events.
morvane_run_web_test() {
    morvane_install_web_test
    node --test "$MORVANE_WEB_TEST/save_sync_test.mjs"
    node "$MORVANE_WEB_TEST/browser_test.mjs" "$MORVANE_WEB_SITE"
}
