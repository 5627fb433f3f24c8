# Shared by scripts/run and scripts/test: the Debian packages the project needs, and the build.

# To build the game and run it on a desktop (the SVG library renders the window's icon at build
# time; Qt's own texts, in the cells' menus and standard buttons, come in Italian from its
# translations).
BUILD_PACKAGES=(g++ make cmake qt6-base-dev qt6-qpa-plugins libqt6svg6 fonts-liberation2
    qt6-translations-l10n)
# To show it where there is no display: a virtual X server, a window manager, and the helper that
# watches and photographs windows.
DISPLAY_PACKAGES=(xvfb xauth openbox python3 python3-xlib)
# To check the sources, validate the desktop files, build and check the Debian package, compare
# the engine with an independent solver (qqwing), read the game the way a screen reader does,
# paste into it on the real X server (xclip holds the clipboard), and read its PDF files back
# (poppler's tools).
TEST_PACKAGES=(clang-format desktop-file-utils appstream dpkg-dev file lintian groff-base qqwing
    dbus-daemon at-spi2-core python3-pyatspi xclip poppler-utils)
# To build the Debian package alone.
PACKAGE_PACKAGES=(dpkg-dev file)

# Runs a command as root: directly when we are root, else through sudo.
as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    elif command -v sudo >/dev/null 2>&1; then
        sudo "$@"
    else
        echo "error: installing packages needs root or sudo" >&2
        return 1
    fi
}

# Installs those of the given packages that are missing; does nothing, quickly, when none is.
install_packages() {
    local missing=() package
    for package in "$@"; do
        dpkg-query -W -f='${Status}\n' "$package" 2>/dev/null | grep -q '^install ok installed$' \
            || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Configures (when needed) and builds one build directory; extra arguments go to CMake.
build_in() {
    local dir=$1
    shift
    cmake -S . -B "$dir" "$@" >/dev/null
    cmake --build "$dir" --parallel "$(nproc)"
}
