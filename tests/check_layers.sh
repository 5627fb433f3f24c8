#!/usr/bin/env bash
# The folders depend one way: window -> checks -> board, everything -> toolkit. The board and the
# checks must also stay free of widgets, so that their logic runs without a screen.
set -u
src=${1:?usage: check_layers.sh SOURCE_DIR}
status=0
forbid() { # folder, pattern of forbidden includes, why
    local hits
    # A folder that is missing or holds no source proves nothing: that is a failure too.
    if ! ls "$src/$1"/*.h >/dev/null 2>&1; then
        echo "$1/ is missing or holds no header: nothing to check"
        status=1
        return
    fi
    hits=$(grep -rnE "^#include [<\"]($2)" "$src/$1" || true)
    if [ -n "$hits" ]; then
        echo "$1/ must not include $3:"
        echo "$hits"
        status=1
    fi
}
widgets='Q(Widget|Application|LineEdit|PushButton|Label|GroupBox|Frame|MessageBox|Style|Layout)|QtWidgets'
forbid board "toolkit/|checks/|window/|Q" "the other folders or Qt"
forbid checks "window/|$widgets" "the window or widgets"
forbid toolkit "board/|checks/|window/" "the game's folders"
exit $status
