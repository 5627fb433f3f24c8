// The one file the kept game lives in, under $XDG_STATE_HOME/sudoku/. Every write replaces it
// whole or not at all, so that a crash, a full disk or a kill never leaves half a game.
#pragma once

#include "keeping/format.h"

#include <QString>

namespace keeping {

class Store
{
public:
    // The game's own folder: $XDG_STATE_HOME/sudoku, or ~/.local/state/sudoku when the variable is
    // unset or not an absolute path.
    static QString defaultFolder();

    explicit Store(QString folder = defaultFolder());

    QString path() const;
    bool exists() const;

    // Replaces the kept game; false, with the reason, when it could not (the old file then stays).
    bool save(const Game &game, QString *error = nullptr) const;

    // Newer: written by a later version of the game; left where it is, untouched.
    enum class Status { None, Kept, Unreadable, Newer };
    struct Loaded
    {
        Status status = Status::None;
        Game game;
        QString problem; // for an unreadable file
    };
    Loaded load() const;

    // Moves an unreadable file out of the way under a name of its own; returns that name.
    QString moveAside() const;
    void remove() const;

private:
    QString m_folder;
};

} // namespace keeping
