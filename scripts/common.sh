# What ./play and ./check share. They set `root` to the top of the repository first.

jobs=${ORVANT_JOBS:-$(nproc)}

# Installs those of scripts/packages.txt that the machine lacks.
install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian: the equivalents of scripts/packages.txt must be installed already." >&2
        return
    fi
    local installed missing sudo=
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p')
    missing=$(sed 's/#.*//' "$root/scripts/packages.txt" | xargs -n1 | grep -vxFf <(echo "$installed") | xargs || true)
    [[ -n $missing ]] || return 0
    echo "Installing: $missing" >&2
    ((EUID == 0)) || sudo=sudo
    $sudo apt-get update -qq >&2
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -qq -y --no-install-recommends $missing >&2
}

# Runs a command, and shows its output only if it fails.
quietly() {
    local output
    output=$("$@" 2>&1) || { echo "$output" >&2; return 1; }
}

# configure PRESET: brings build/PRESET's build files up to date.
configure() {
    if [[ -f $root/build/$1/build.ninja ]]; then
        quietly ninja -C "$root/build/$1" build.ninja
    else
        quietly cmake -S "$root" --preset "$1"
    fi
}

# build PRESET [TARGET...]: builds all that can be built. Off a terminal it prints only the diagnostics.
build() {
    local command=(ninja -C "$root/build/$1" -j "$jobs" -k 0 "${@:2}")
    if [[ -t 2 ]]; then
        "${command[@]}" >&2
    else
        "${command[@]}" --quiet 2>&1 | awk -f "$root/scripts/diagnostics.awk" >&2
    fi
}
