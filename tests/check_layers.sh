#!/usr/bin/env bash
# The folders depend one way: window -> checks -> board, window -> game -> engine -> board,
# window -> keeping -> game, window -> printing -> board, everything GUI -> toolkit, and
# cli -> engine. The board, the checks, the kept game and the printed pages stay free of widgets,
# so that their logic runs without a screen; the game model, the engine and its command line use
# no Qt at all.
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
forbid board "toolkit/|checks/|window/|engine/|game/|keeping/|cli/|Q" "the other folders or Qt"
forbid checks "window/|cli/|$widgets" "the window or widgets"
forbid toolkit "board/|checks/|window/|engine/|game/|keeping/|cli/" "the game's folders"
forbid keeping "toolkit/|checks/|window/|cli/|$widgets" "the window, the toolkit or widgets"
forbid game "toolkit/|checks/|window/|keeping/|cli/|Q" "the window, the kept game, the command line or Qt"
forbid engine "toolkit/|checks/|window/|keeping/|game/|cli/|Q" "the game's window, the game model, the command line or Qt"
forbid printing "checks/|window/|cli/|keeping/|game/|engine/|QPrint|$widgets" "the game's other folders, printers or widgets"
forbid cli "toolkit/|checks/|window/|board/|Q" "the game's folders or Qt"
exit $status
