#!/usr/bin/env python3
# bench/program_runs.py BUILD [RUNS] - whole runs of korvel and tessan on their largest admissible
# decks against the floor of merely writing the same output bytes.
# It writes the two decks into a temporary folder: korvel 210 nodes in 14 columns of 15 (largest
# node difference 16, IBAND 34, 182 elements, one material, edge loads, self-weight) and tessan
# five problems of 270 nodes in 15 columns of 18 (band width 20, 238 elements, one of each type).
# The floor of a run is one process that writes the bytes the run left (`cat` of its output files
# into one new file). Runs of the program and of its floor alternate; the median of each is taken.
# Prints one line per program: "ratio korvel: 1.85 (goal at most 2)".
import os
import statistics
import sys
import tempfile
import time


def grid_elements(cols, rows, node):
    """The element cards of a cols x rows grid of nodes, counter-clockwise, material 1."""
    cards, e = [], 0
    for c in range(cols - 1):
        for i in range(rows - 1):
            e += 1
            cards.append('%d %d %d %d %d 1' % (e, node(c, i), node(c + 1, i), node(c + 1, i + 1),
                                               node(c, i + 1)))
    return cards


def korvel_deck():
    cols, rows = 14, 15
    node = lambda c, i: c * rows + i + 1
    lines = ['LARGEST ADMISSIBLE KORVEL DECK, 210 NODES, IBAND 34',
             '%d %d 1 %d 2 1' % (cols * rows, (cols - 1) * (rows - 1), rows - 1),
             '200000.0 0.3 7.8E-5 1.0']
    for c in range(cols):
        for i in range(rows):
            kode = 3 if c == 0 else 0
            fy = -1.5 if c == cols - 1 and i == rows - 1 else 0.0
            lines.append('%d %d %.4f %.4f 0.0 %s' % (node(c, i), kode, 0.7 * c, 0.45 * i, fy))
    lines += grid_elements(cols, rows, node)
    for i in range(rows - 1):  # a linearly varying pressure on the right edge
        lines.append('%d %d 0.0 0.0 %.2f %.2f' % (node(cols - 1, i), node(cols - 1, i + 1),
                                                  0.1 * i, 0.1 * (i + 1)))
    return lines


def tessan_problem(number, ntype):
    cols, rows = 15, 18
    node = lambda c, i: c * rows + i + 1
    nbc = 2 * rows
    lines = ['%5d%s' % (number, 'LARGEST TESSAN PROBLEM OF TYPE %d, 270 NODES, BAND 20' % ntype),
             '%d %d 1 %d %d 1' % (cols * rows, (cols - 1) * (rows - 1), ntype, nbc),
             '1.0 1.0 1.0']
    for c in range(cols):
        for i in range(rows):
            lines.append('%d %.4f %.4f' % (node(c, i), 0.25 * c + 0.01 * i, 0.2 * i))
    lines += grid_elements(cols, rows, node)
    bc = ['%d %.1f' % (node(0, i), 10.0) for i in range(rows)]
    bc += ['%d %.1f' % (node(cols - 1, i), 0.0 if ntype == 1 else 2.0) for i in range(rows)]
    lines.append(' '.join(bc))
    lines += ['2', '14 14', ' '.join(str(k * (rows - 1) + 3) for k in range(cols - 1)),
              ' '.join(str(k * (rows - 1) + 12) for k in range(cols - 1))]
    return lines


def tessan_deck():
    lines = []
    for n, ntype in enumerate((1, 2, 3, 4, 5), start=1):
        lines += tessan_problem(n, ntype)
    return lines + ['    0']


def write(path, lines):
    with open(path, 'w', newline='') as fh:
        fh.write(''.join(line + '\r\n' for line in lines))


def timed(argv, cwd, stdin_path, stdout_path):
    """Seconds from the spawn of argv (in cwd, with the given standard input and output) to its end."""
    fin = os.open(stdin_path, os.O_RDONLY)
    fout = os.open(stdout_path, os.O_WRONLY | os.O_CREAT | os.O_TRUNC, 0o644)
    actions = [(os.POSIX_SPAWN_DUP2, fin, 0), (os.POSIX_SPAWN_DUP2, fout, 1)]
    here = os.getcwd()
    os.chdir(cwd)
    try:
        start = time.perf_counter()
        pid = os.posix_spawn(argv[0], argv, os.environ, file_actions=actions)
        _, status = os.waitpid(pid, 0)
        elapsed = time.perf_counter() - start
    finally:
        os.chdir(here)
        os.close(fin)
        os.close(fout)
    if status != 0:
        sys.exit('%s failed with status %d' % (argv[0], status))
    return elapsed


def measure(name, program, answers, outputs, folder, runs):
    answer_file = os.path.join(folder, name + '.answers')
    with open(answer_file, 'w') as fh:
        fh.write(answers)
    console = os.path.join(folder, name + '.console')
    timed([program], folder, answer_file, console)  # leaves the output files the floor writes
    floor_out = os.path.join(folder, name + '.floor')
    floor = ['/bin/cat'] + outputs  # one process that writes all the bytes of the run
    ours, theirs = [], []
    for _ in range(runs):
        ours.append(timed([program], folder, answer_file, console))
        theirs.append(timed(floor, folder, '/dev/null', floor_out))
    size = sum(os.path.getsize(os.path.join(folder, f)) for f in outputs)
    a, b = statistics.median(ours), statistics.median(theirs)
    print('%s: run %.3f ms, floor %.3f ms (%d bytes of output)' % (name, a * 1e3, b * 1e3, size))
    return a / b


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else 'build/default'
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 200
    korvel = os.path.abspath(os.path.join(build, 'stress', 'korvel'))
    tessan = os.path.abspath(os.path.join(build, 'fieldsolve', 'tessan'))
    with tempfile.TemporaryDirectory() as folder:
        write(os.path.join(folder, 'big.dat'), korvel_deck())
        write(os.path.join(folder, 'five.dat'), tessan_deck())
        r1 = measure('korvel', korvel, 'big\n', ['big.out', 'big.mtx'], folder, runs)
        r2 = measure('tessan', tessan, 'five.dat\nfive.out\n', ['five.out'], folder, runs)
    print('ratio korvel: %.2f (goal at most 2)' % r1)
    print('ratio tessan: %.2f (goal at most 1.5)' % r2)


if __name__ == '__main__':
    main()
