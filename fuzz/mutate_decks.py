#!/usr/bin/env python3
"""mutate_decks.py - whole-program mutation campaign: runs a built program on mutated decks.

    mutate_decks.py PROGRAM BINARY COUNT OUT [--jobs N] [--seed S] [--timeout T]

PROGRAM is korvel, tessan or umbrik; BINARY the program built with the "sanitize" preset. The
start decks are the examples and golden decks of that program; each mutated deck is run in a fresh
folder with the program's console answers (korvel: the prefix; tessan and umbrik: deck and report
names), and every end that the programs promise never to have is kept in OUT/findings/<n>/
(deck, console answers, standard output and error, a WHY file):
  a sanitizer report, a signal, an exit status other than 0, 1 or 2, a run past T seconds,
  a deck changed by the run, or a run-time error report with a status other than 1.
Prints the number of decks run and of findings by kind.
"""
import argparse
import collections
import concurrent.futures
import pathlib
import random
import re
import shutil
import subprocess
import tempfile

ROOT = pathlib.Path(__file__).resolve().parent.parent
FOLDERS = {"korvel": "stress", "tessan": "fieldsolve", "umbrik": "onedim"}
INTERESTING = ["0", "-1", "1", "2", "3", "220", "221", "300", "440", "2147483647", "-2147483648",
               "2147483648", "1e38", "3.402823466E38", "1e-38", "1e-6", "1e6", "0.0", "-0.0",
               "0.5", "0.7", "-2.0", "1.0E10", "99999", "/", ",", ",,", "3*", "2*0.0", "16#7F"]
NUMBER = re.compile(rb"[-+]?[0-9.]+(?:[EeDd][-+]?[0-9]+)?")


def start_decks(program):
    folder = FOLDERS[program]
    decks = sorted(ROOT.glob(f"examples/{program}/*.dat"))
    decks += sorted(ROOT.glob(f"tests/{folder}/golden/*/input/*.dat"))
    return [d.read_bytes() for d in decks]


def mutate(deck, rng):
    """One to four edits: a number replaced, a digit changed, a line dropped, doubled or swapped,
    a byte inserted or flipped, the deck cut short."""
    for _ in range(rng.randint(1, 4)):
        lines = deck.split(b"\n")
        kind = rng.randrange(8)
        numbers = list(NUMBER.finditer(deck))
        if kind <= 2 and numbers:
            m = rng.choice(numbers)
            value = rng.choice(INTERESTING).encode() if kind < 2 else str(rng.randint(-50, 500)).encode()
            deck = deck[:m.start()] + value + deck[m.end():]
        elif kind == 3 and len(lines) > 1:
            del lines[rng.randrange(len(lines))]
            deck = b"\n".join(lines)
        elif kind == 4:
            i = rng.randrange(len(lines))
            lines.insert(i, lines[i])
            deck = b"\n".join(lines)
        elif kind == 5 and len(lines) > 1:
            i, j = rng.randrange(len(lines)), rng.randrange(len(lines))
            lines[i], lines[j] = lines[j], lines[i]
            deck = b"\n".join(lines)
        elif kind == 6 and deck:
            i = rng.randrange(len(deck))
            deck = deck[:i] + bytes([rng.choice(b" ,/*-.E0123456789\t\r\n'")]) + deck[i:]
        elif deck:
            deck = deck[:rng.randrange(len(deck))]
    return deck


def answers(program):
    return b"deck\n" if program == "korvel" else b"deck.dat\ndeck.out\n"


def run_one(program, binary, deck, timeout):
    """Runs one deck; returns (why or None, stdout, stderr, status)."""
    with tempfile.TemporaryDirectory() as work:
        path = pathlib.Path(work) / "deck.dat"
        path.write_bytes(deck)
        try:
            done = subprocess.run([binary], cwd=work, input=answers(program), capture_output=True,
                                  timeout=timeout)
        except subprocess.TimeoutExpired as e:
            return "timeout", e.stdout or b"", e.stderr or b"", None
        why = None
        err = done.stderr
        if b"runtime error:" in err or b"Sanitizer" in err:
            why = "sanitizer"
        elif done.returncode < 0:
            why = f"signal {-done.returncode}"
        elif done.returncode not in (0, 1, 2):
            why = f"status {done.returncode}"
        elif path.read_bytes() != deck:
            why = "deck changed"
        elif b"run-time error" in err and done.returncode != 1:
            why = "error report with status %d" % done.returncode
        return why, done.stdout, err, done.returncode


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("program", choices=sorted(FOLDERS))
    ap.add_argument("binary")
    ap.add_argument("count", type=int)
    ap.add_argument("out")
    ap.add_argument("--jobs", type=int, default=4)
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--timeout", type=float, default=20.0)
    args = ap.parse_args()
    rng = random.Random(args.seed)
    seeds = start_decks(args.program)
    decks = [mutate(rng.choice(seeds), rng) for _ in range(args.count)]
    out = pathlib.Path(args.out) / "findings"
    shutil.rmtree(out, ignore_errors=True)
    kinds = collections.Counter()
    binary = str(pathlib.Path(args.binary).resolve())
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        results = pool.map(lambda d: run_one(args.program, binary, d, args.timeout), decks)
        for n, (deck, (why, stdout, stderr, status)) in enumerate(zip(decks, results)):
            if why is None:
                continue
            kinds[why.split(" ")[0]] += 1
            case = out / str(n)
            case.mkdir(parents=True)
            (case / "deck.dat").write_bytes(deck)
            (case / "stdin").write_bytes(answers(args.program))
            (case / "stdout").write_bytes(stdout)
            (case / "stderr").write_bytes(stderr)
            (case / "WHY").write_text(f"{why}\nstatus {status}\n")
    print(f"{args.program}: {args.count} decks, {sum(kinds.values())} findings", dict(kinds))


if __name__ == "__main__":
    main()
