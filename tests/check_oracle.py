#!/usr/bin/python3
"""The engine's solver and counter against an independent one: Debian's qqwing.

Has qqwing generate puzzles at each of its levels, derives from them puzzles with several
solutions (givens taken away) and puzzles that are often contradictory (a digit added), and
checks that sudoku-engine's solutions and counts agree with qqwing's on every one.

    check_oracle.py SUDOKU_ENGINE [PER_LEVEL]      (300 by default)

Exits 0 when they agree, 1 at the first disagreement (printing the puzzle), and under CI=true 1
when qqwing is missing (77, skipped, elsewhere).
"""

import os
import random
import shutil
import subprocess
import sys

LEVELS = {"simple": 20, "easy": 1.0, "intermediate": 1.0, "expert": 1.0, "any": 1.0}


def qqwing(*arguments, stdin=None):
    return subprocess.run(["qqwing", *arguments], input=stdin, capture_output=True, text=True,
                          check=True).stdout


def qqwing_answers(puzzles):
    """(solution or None, count capped at 2) for each puzzle, as qqwing finds them."""
    out = qqwing("--solve", "--one-line", "--count-solutions", stdin="".join(p + "\n" for p in puzzles))
    answers, solution = [], None
    for line in out.splitlines():
        line = line.strip()
        if len(line) == 81 and line.isdigit():
            solution = line
        elif line.startswith("There are no solutions"):
            answers.append((None, 0))
            solution = None
        elif line.startswith("The solution to the puzzle is unique"):
            answers.append((solution, 1))
            solution = None
        elif line.startswith("There are "):
            answers.append((None, 2))
            solution = None
    return answers


def engine(binary, command, puzzles):
    result = subprocess.run([binary, command], input="".join(p + "\n" for p in puzzles),
                            capture_output=True, text=True)
    return result.stdout.splitlines()


def derived(puzzles, chooser):
    """Each puzzle with two givens taken away, and each with one digit added to an empty cell."""
    fewer, more = [], []
    for puzzle in puzzles:
        cells = list(puzzle)
        givens = [i for i, c in enumerate(cells) if c != "."]
        for i in chooser.sample(givens, 2):
            cells[i] = "."
        fewer.append("".join(cells))
        cells = list(puzzle)
        empty = [i for i, c in enumerate(cells) if c == "."]
        cells[chooser.choice(empty)] = str(chooser.randint(1, 9))
        more.append("".join(cells))
    # A digit added may repeat a given: the engine reads that as malformed, qqwing refuses it too.
    more = [p for p in more if not repeats(p)]
    return fewer + more


def repeats(puzzle):
    for unit in units():
        digits = [puzzle[i] for i in unit if puzzle[i] != "."]
        if len(digits) != len(set(digits)):
            return True
    return False


def units():
    rows = [[9 * r + c for c in range(9)] for r in range(9)]
    columns = [[9 * r + c for r in range(9)] for c in range(9)]
    boxes = [[9 * (3 * (b // 3) + r) + 3 * (b % 3) + c for r in range(3) for c in range(3)]
             for b in range(9)]
    return rows + columns + boxes


def main():
    binary = sys.argv[1]
    per_level = int(sys.argv[2]) if len(sys.argv) > 2 else 300
    if not shutil.which("qqwing"):
        print("qqwing is not installed")
        return 1 if os.environ.get("CI") == "true" else 77
    chooser = random.Random(2026)
    puzzles = []
    for level, share in LEVELS.items():
        count = share if isinstance(share, int) else int(per_level * share)
        made = qqwing("--generate", str(count), "--difficulty", level, "--one-line").split()
        print(f"qqwing made {len(made)} puzzles at level {level}")
        puzzles += made
    puzzles += derived(puzzles, chooser)
    expected = qqwing_answers(puzzles)
    if len(expected) != len(puzzles):
        print(f"could not read qqwing's answers: {len(expected)} for {len(puzzles)} puzzles")
        return 1
    counts = engine(binary, "count", puzzles)
    solutions = engine(binary, "solve", puzzles)
    tally = {0: 0, 1: 0, 2: 0}
    for puzzle, (solution, count), our_count, our_solution in zip(puzzles, expected, counts,
                                                                  solutions):
        if our_count != str(count):
            print(f"FAILED: {puzzle}: qqwing counts {count}, the engine {our_count}")
            return 1
        if count == 1 and our_solution != solution:
            print(f"FAILED: {puzzle}: qqwing solves it as {solution}, the engine {our_solution}")
            return 1
        tally[count] += 1
    print(f"ok: {len(puzzles)} puzzles agree: {tally[1]} with one solution, {tally[2]} with "
          f"several, {tally[0]} with none")
    return 0


if __name__ == "__main__":
    sys.exit(main())
