# Shared by the scripts beside it. Sets $root to the top of the project.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=${ORVANTA_JOBS:-$(nproc)}

# Installs those of packages.txt that are missing, as root or through sudo.
install_packages() {
    local package missing=() sudo=()

    for package in $(sed 's/#.*//' "$root/scripts/packages.txt"); do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done

    ((${#missing[@]})) || return 0
    ((EUID == 0)) || sudo=(sudo)
    echo "Installing ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    install_packages
    (cd "$root" && cmake --preset "$preset" --log-level=WARNING >/dev/null \
        && cmake --build --preset "$preset" --parallel "$jobs" ${1:+--target "$@"})
}
