// The magazine's puzzle that the game starts on, and its solution, typed out as the puzzle reads:
// row after row, '.' for a cell the player fills. Independent of the game's own tables.
#pragma once

inline constexpr const char *kMagazinePuzzle
    = "..4.3.6...1.4.6.9.5.6.1.8.7.4.6.5.7.1.9...3.2.2.1.3.5.2.8.7.9.5.9.2.1.8...1.5.2..";
inline constexpr const char *kMagazineSolution
    = "984537621712486593536912847843625179159748362627193458268374915395261784471859236";
