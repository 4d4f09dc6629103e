# Sourced by ./play and ./check: the Debian packages each needs, and how to install those that are missing.

play_packages=(
    g++ cmake ninja-build ccache pkg-config ca-certificates
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev fonts-roboto-unhinted
    libgles-dev libegl1 libegl-mesa0 libgl1-mesa-dri libglm-dev libtinygltf-dev libstb-dev
    libbullet-dev libopenal-dev libsndfile1-dev
    libcurl4-openssl-dev libcpp-httplib-dev nlohmann-json3-dev libicu-dev libsqlitecpp-dev libsqlite3-dev
    libfmt-dev libspdlog-dev libcli11-dev libbenchmark-dev
)

check_packages=("${play_packages[@]}" mold libgtest-dev libgmock-dev clang-format xvfb xauth xdotool)

install_missing() {
    if ! command -v apt-get >/dev/null; then
        echo "This is not Debian, so nothing is installed. The build needs the equivalents of: $*"
        return
    fi
    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status} ' "$package" 2>/dev/null) =~ (^| )installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
