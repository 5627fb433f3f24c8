#!/usr/bin/python3
"""The engine's solver and counter against an independent one: Debian's qqwing.

Takes a fixed set of puzzles: the engine's numbered puzzles of every level, each also with two
givens taken away (often several solutions) and with one digit added (often none), and a few
puzzles known to be hard for a search. Checks that sudoku-engine's solutions and counts agree with
qqwing's on every one.

The work is the same on every run: the puzzles come from fixed numbers and a fixed random
sequence, qqwing answers them in batches of a fixed size, and every call of either program has
its own time limit. Each call's time is printed and the slowest named at the end, so that a slow
run shows where it waited.

    check_oracle.py SUDOKU_ENGINE [PER_LEVEL]      (300 a level by default)

Exits 0 when they agree, 1 at the first disagreement (printing the puzzle) or when a call fails
or runs out of time, and under CI=true 1 when qqwing is missing (77, skipped, elsewhere).
"""

import os
import random
import shutil
import subprocess
import sys
import time

LEVELS = ["facile", "medio", "difficile", "diabolico"]
FIRST_NUMBER = 2026
BATCH = 100
# Seconds for one call. On a quiet machine the slowest takes a few seconds; the margin is for a
# machine busy with other work.
CALL_LIMIT = 60

# Hard for some exact solvers: two 17-given puzzles, and a puzzle built against depth-first
# search. (Puzzles without a solution that only a long search proves are left to the engine's
# own tests: qqwing's search takes seconds to minutes on them, in a random order.)
HARD = [
    ".......12.5.4............3.7..6..4....1..........8....92....8.....51.7.......3...",
    "8..........36......7..9.2...5...7.......457.....1...3...1....68..85...1..9....4..",
    ".......1.4.........2...........5.4.7..8...3....1.9....3..4..2...5.1........8.6...",
]


class Calls:
    """Runs the programs, each call with its own time limit, and remembers the slowest."""

    def __init__(self):
        self.slowest = (0.0, "none")

    def run(self, name, command, stdin_text=""):
        started = time.monotonic()
        try:
            result = subprocess.run(command, input=stdin_text, capture_output=True, text=True,
                                    timeout=CALL_LIMIT)
        except subprocess.TimeoutExpired:
            raise SystemExit(f"FAILED: {name} ran out of its {CALL_LIMIT} s")
        took = time.monotonic() - started
        print(f"{took:6.2f} s  {name}")
        if took > self.slowest[0]:
            self.slowest = (took, name)
        return result


def qqwing_answers(calls, puzzles):
    """(solution or None, count capped at 2) for each puzzle, as qqwing finds them."""
    answers = []
    for start in range(0, len(puzzles), BATCH):
        batch = puzzles[start:start + BATCH]
        result = calls.run(f"qqwing on puzzles {start + 1} to {start + len(batch)}",
                           ["qqwing", "--solve", "--one-line", "--count-solutions"],
                           "".join(p + "\n" for p in batch))
        if result.returncode != 0:
            raise SystemExit(f"FAILED: qqwing exited with {result.returncode}")
        found = read_qqwing(result.stdout)
        if len(found) != len(batch):
            raise SystemExit(f"FAILED: could not read qqwing's answers: {len(found)} for "
                             f"{len(batch)} puzzles")
        answers += found
    return answers


def read_qqwing(out):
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


def engine(calls, binary, command, puzzles):
    result = calls.run(f"sudoku-engine {command}", [binary, command],
                       "".join(p + "\n" for p in puzzles))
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
    calls = Calls()
    try:
        return check(calls)
    finally:
        print(f"slowest call: {calls.slowest[1]}, {calls.slowest[0]:.2f} s")


def check(calls):
    binary = sys.argv[1]
    per_level = int(sys.argv[2]) if len(sys.argv) > 2 else 300
    if not shutil.which("qqwing"):
        print("qqwing is not installed")
        return 1 if os.environ.get("CI") == "true" else 77
    puzzles = []
    for level in LEVELS:
        made = calls.run(f"sudoku-engine generate --level {level}",
                         [binary, "generate", "--level", level, "--seed", str(FIRST_NUMBER),
                          "--count", str(per_level)]).stdout.split()
        if len(made) != per_level:
            print(f"FAILED: the engine made {len(made)} puzzles at level {level}")
            return 1
        puzzles += made
    puzzles += derived(puzzles, random.Random(FIRST_NUMBER)) + HARD
    expected = qqwing_answers(calls, puzzles)
    counts = engine(calls, binary, "count", puzzles)
    solutions = engine(calls, binary, "solve", puzzles)
    if len(counts) != len(puzzles) or len(solutions) != len(puzzles):
        print(f"FAILED: the engine answered {len(counts)} counts and {len(solutions)} solutions "
              f"for {len(puzzles)} puzzles")
        return 1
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
