#!/usr/bin/env bash
# Builds the Debian package and checks what it holds and what it depends on.
set -euo pipefail
build=${1:?usage: check_package.sh BUILD_DIR}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
(cd "$build" && cpack -G DEB -B "$out" >/dev/null)
deb=$(ls "$out"/sudoku_*.deb)
echo "built $(basename "$deb")"

status=0
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins fonts-liberation2; do
    grep -qw "$needed" <<<"$depends" || { echo "Depends lacks $needed: $depends"; status=1; }
done
contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
for path in ./usr/games/sudoku ./usr/share/applications/org.example.Sudoku.desktop \
    ./usr/share/icons/hicolor/scalable/apps/org.example.Sudoku.svg \
    ./usr/share/metainfo/org.example.Sudoku.metainfo.xml ./usr/share/doc/sudoku/copyright \
    ./usr/share/doc/sudoku/changelog.gz ./usr/share/man/man6/sudoku.6.gz ./usr/games/sudoku-engine \
    ./usr/share/man/man1/sudoku-engine.1.gz; do
    grep -qx "$path" <<<"$contents" || { echo "the package lacks $path"; status=1; }
done
[ "$(dpkg-deb -f "$deb" Architecture)" = "$(dpkg --print-architecture)" ] || status=1

# Debian's own checker: no error and no warning (its informational notes are allowed).
report=$(lintian --no-tag-display-limit "$deb" 2>/dev/null) || true
if grep -E '^[EW]: ' <<<"$report"; then
    echo "lintian reports errors or warnings"
    status=1
else
    echo "lintian: no error, no warning"
fi
exit $status
