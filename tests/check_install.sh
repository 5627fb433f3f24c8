#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks that every file lands where the
# freedesktop conventions expect it, and that the desktop entry and the metainfo are valid.
set -euo pipefail
build=${1:?usage: check_install.sh BUILD_DIR}
id=org.example.Sudoku
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

status=0
expect() { # path, what it is
    if [ -s "$prefix/$1" ]; then echo "ok: $2 at $1"; else echo "MISSING: $2 at $1"; status=1; fi
}
expect games/sudoku "the game"
expect "share/applications/$id.desktop" "the desktop entry"
expect "share/icons/hicolor/scalable/apps/$id.svg" "the scalable icon"
expect "share/metainfo/$id.metainfo.xml" "the AppStream metainfo"
expect share/man/man6/sudoku.6.gz "the manual page"
expect games/sudoku-engine "the engine's command line"
expect share/man/man1/sudoku-engine.1.gz "the command line's manual page"
expect share/doc/sudoku/copyright "the copyright"
[ -x "$prefix/games/sudoku" ] || { echo "games/sudoku is not executable"; status=1; }
# The manual page reads without a complaint from man's formatter.
for page in man6/sudoku.6.gz man1/sudoku-engine.1.gz; do
    manual=$(zcat "$prefix/share/man/$page" | groff -man -Tutf8 -ww -z 2>&1) || status=1
    if [ -n "$manual" ]; then echo "the manual page $page: $manual"; status=1; fi
done

entry="$prefix/share/applications/$id.desktop"
grep -qx "Icon=$id" "$entry" || { echo "the desktop entry names another icon"; status=1; }
grep -qx "Exec=sudoku" "$entry" || { echo "the desktop entry starts another program"; status=1; }
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" \
    "$prefix/share/metainfo/$id.metainfo.xml" || { echo "the metainfo launches another entry"; status=1; }

# desktop-file-validate exits 0 even when it reports an error: any output is a failure.
report=$(desktop-file-validate "$entry" 2>&1) || status=1
if [ -n "$report" ]; then echo "desktop-file-validate: $report"; status=1; fi
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" || status=1
exit $status
