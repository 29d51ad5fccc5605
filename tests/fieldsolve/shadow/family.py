#!/usr/bin/env python3
"""family.py TESSAN [--table] - a family of generated Tessan decks, each run by the program and
measured against an independent double solve (field_double.py).

The family: heat flow and seepage through strips with a second material 1e-7 to 1e7 times as
conductive, slender strips in torsion and heat flow (elements up to 400 times as long as they are
deep, meshes up to the band limit), values on a datum far from their differences, lines of
flow across a line of symmetry and a balanced torsion section. Every deck prescribes values, so
every one is regular. Checked for every run:
  * no regular problem is called singular;
  * every kind of printed result whose true loss (field_double.losses) is at least 0.1% has its
    own warning line, in the order of the report, as field_double.warnings derives it: its
    figure the true one within a tenth (and 0.005%, the resolution of the figure), its place,
    an item whose difference is near the largest, "not usable" exactly when that kind's true
    loss is above 10%, and the hint of its kind's cause; a kind below 0.1% warns only when its
    figure is within that bound, and standard error holds nothing else;
  * the status is 2 exactly when some kind's true loss is above 10% (0 otherwise);
and the same walls with nothing prescribed, and a wall of zero conductivity, are refused as
singular.
With --table it prints one line per warned kind (the worst kind of a silent run) and the
family's summary. Exit status 1 on a failure.
"""
import os
import re
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import field_double as fd  # noqa: E402

WARNING = re.compile(r'^tessan: warning: 32-bit rounding moved the printed (.+?) by up to '
                     r'([0-9.]+)% \(at (\w+) (\d+)\)(: the 32-bit results are not usable)?; '
                     r'(.*?)\r?$', re.M)


def grid(L, H, nx, ny, ntype, props, material=lambda i, j: 1, fixed=None, lines=None, x0=0.0):
    """nx x ny elements over [x0, x0+L] x [0, H], nodes numbered up each column (across the
    depth); fixed(i, j) gives the value of node (i, j) or None."""
    node = lambda i, j: i * (ny + 1) + j + 1
    nodes = [(x0 + L * i / nx, H * j / ny) for i in range(nx + 1) for j in range(ny + 1)]
    elements = [(node(i, j), node(i + 1, j), node(i + 1, j + 1), node(i, j + 1), material(i, j))
                for i in range(nx) for j in range(ny)]
    bcs = [(node(i, j), fixed(i, j)) for i in range(nx + 1) for j in range(ny + 1)
           if fixed(i, j) is not None]
    element = lambda i, j: i * ny + j + 1
    line_elements = [[element(i, j) for j in range(ny)] for i in lines or []]
    assert len(bcs) <= 50 and len(nodes) <= 300 and len(elements) <= 250 and ny <= 17
    return fd.Problem(ntype, nodes, elements, props, bcs, line_elements or None)


def ends(nx, left, right):
    return lambda i, j: left if i == 0 else right if i == nx else None


def family():
    runs = []
    # Heat flow and seepage across a wall of a second material (the middle third of the columns).
    for ntype in (5, 4):
        for contrast in (1e-7, 1e-5, 1e-3, 1.0, 1e3, 1e5, 1e6, 1e7):
            nx, ny = 24, 9
            wall = lambda i, j, nx=nx: 2 if nx // 3 <= i < 2 * nx // 3 else 1
            props = [(1.0, 1.0, 1.0), (contrast, contrast, 1.0)]
            p = grid(3.7, 1.3, nx, ny, ntype, props, wall, ends(nx, 100.0, 0.0),
                     lines=[2, nx // 2, nx - 3])
            runs.append(('type %d wall K2/K1 %g' % (ntype, contrast), p))
    # A soft layer between two conductive ones, across the depth.
    for contrast in (1e2, 1e4, 1e6):
        nx, ny = 12, 17
        layer = lambda i, j: 2 if 6 <= j < 11 else 1
        props = [(contrast, contrast, 1.0), (1.0, 1.0, 1.0)]
        fixed = lambda i, j: 50.0 if j == 0 else 10.0 if j == ny else None
        p = grid(2.0, 1.7, nx, ny, 5, props, layer, fixed, lines=[3, 8])
        runs.append(('soft layer K1/K2 %g' % contrast, p))
    # Slender strips: torsion with PHI 0 on the edges, heat flow along them.
    for ratio in (10, 40, 100, 200, 400):
        for nx, ny in ((13, 1), (16, 4), (14, 17)):
            L, H = ratio * 1.0, 1.0
            edge = lambda i, j, ny=ny: 0.0 if j in (0, ny) else None  # the long edges
            if ny == 1:
                edge = lambda i, j, nx=nx: 0.0 if i in (0, nx) else None
            p = grid(L, H, nx, ny, 1, [(80000.0, 1.0e-3, 1.0)], fixed=edge)
            runs.append(('torsion L/h %d, %dx%d' % (ratio, nx, ny), p))
            p = grid(L / nx * 1.5, H * 40, 1 if nx < 3 else 3, ny, 5, [(205.0, 0.6, 1.0)],
                     fixed=ends(1 if nx < 3 else 3, 20.0, 80.0), lines=[1 if nx >= 3 else 0])
            runs.append(('heat, elements %gx deep, %dx%d' % (ratio, nx, ny), p))
    # Values on a datum far from their differences.
    for datum in (0.0, 1e3, 1e4, 1e5):
        for drop in (10.0, 0.1, 0.01):
            nx, ny = 10, 4
            p = grid(5.0, 1.0, nx, ny, 4, [(2.0e-5, 2.0e-5, 1.0)],
                     fixed=ends(nx, datum + drop, datum), lines=[5])
            runs.append(('heads %g + %g' % (datum, drop), p))
    # A line of flow across a line of symmetry; a balanced torsion section.
    for L in (3.0, 3.3, 7.1):
        nx, ny = 11, 6
        sym = lambda i, j, nx=nx: 10.0 if i in (0, nx) else 0.0 if j == 0 else None
        p = grid(L, 1.0, nx, ny, 5, [(1.0, 1.0, 1.0)], fixed=sym, lines=[nx // 2, 2], x0=-L / 2)
        runs.append(('symmetric heat, L %g' % L, p))
        anti = lambda i, j, nx=nx: 1.0 if i == 0 else -1.0 if i == nx else None
        for theta in (1.0e-12, 1.0e-9):
            p = grid(L, 1.0, nx, ny, 1, [(1.0, theta, 1.0)], fixed=anti, lines=[nx // 2], x0=-L / 2)
            runs.append(('balanced torsion, THETA %g, L %g' % (theta, L), p))
        for K in (1.0, 1.0e4):
            layer = lambda i, j: 2 if 2 <= j < 4 else 1
            p = grid(L, 1.0, nx, ny, 5, [(1.0, 1.0, 1.0), (K, K, 1.0)], layer,
                     fixed=ends(nx, 37.3, 37.3), lines=[3])
            runs.append(('constant field, K2/K1 %g, L %g' % (K, L), p))
    # The largest meshes of every type (as the benchmark deck).
    for ntype in (1, 2, 3, 4, 5):
        nx, ny = 14, 17
        p = grid(3.5, 3.4, nx, ny, ntype, [(1.0, 1.0, 1.0)],
                 fixed=ends(nx, 10.0, 0.0 if ntype == 1 else 2.0), lines=[2, 11])
        runs.append(('largest, type %d' % ntype, p))
    return runs


def singular_family():
    """Problems that are singular: the walls with nothing prescribed, and a wall of zero
    conductivity whose inner nodes no element couples."""
    runs = []
    for label, p in family():
        if label.startswith('type 5 wall'):
            p.bcs = []
            runs.append((label + ', nothing prescribed', p))
    nx, ny = 12, 6
    wall = lambda i, j: 2 if 4 <= i < 8 else 1
    p = grid(3.0, 1.0, nx, ny, 5, [(1.0, 1.0, 1.0), (0.0, 0.0, 1.0)], wall, ends(nx, 1.0, 0.0))
    runs.append(('wall of zero conductivity', p))
    return runs


def run(tessan, p, folder):
    deck = os.path.join(folder, 'deck.dat')
    with open(deck, 'w', newline='') as fh:
        fh.write(''.join(line + '\r\n' for line in p.deck() + ['    0']))
    done = subprocess.run([tessan, 'deck.dat', 'deck.out'], cwd=folder, capture_output=True,
                          text=True, timeout=60)
    with open(os.path.join(folder, 'deck.out'), newline='') as fh:
        report = fh.read()
    return done.returncode, done.stdout, done.stderr, report


def printed_lines(stderr):
    """The warning lines of a run: [(kind as named, figure, place, item, unusable, hint)]."""
    return [(m.group(1), float(m.group(2)) / 100, m.group(3), int(m.group(4)),
             m.group(5) is not None, m.group(6)) for m in WARNING.finditer(stderr)]


def check_lines(label, p, truth, differences, phi, lines):
    """The failures of a run's warning lines against the losses of the independent solve: one
    line per kind whose true loss is at least 0.1%, in the order of the report, each figure the
    true one within a tenth (and 0.005%, the resolution of the figure; a kind below 0.1% may
    warn only so near it), its place, an item whose difference is near the largest, "not
    usable" exactly above 10% and the hint of its kind's cause."""
    expected = {kind: fd.warning(p, 1, kind, true, phi) for kind, true in truth.items()}
    required = [line[0] for line in fd.warnings(p, 1, truth, phi)]
    near = lambda shown, true: abs(shown - true) <= 0.1 * true + 5e-5
    failures, seen = [], {}
    for kind, shown, place, at, unusable, hint in lines:
        base = next((k for k in truth if expected[k][0] == kind), None)
        if base is None or base in seen or any(list(truth).index(k) > list(truth).index(base)
                                               for k in seen):
            failures.append('%s: a line for %s out of the kinds\' order' % (label, kind))
            continue
        seen[base] = shown
        true, item = truth[base], differences[base]
        if not near(shown, true):
            failures.append('%s: %s true loss %.3g%%, printed %.2f%%' %
                            (label, base, 100 * true, 100 * shown))
        if unusable != expected[base][3] and not 0.09 <= true <= 0.11:
            failures.append('%s: %s not usable %s for a true loss of %.3g%%' %
                            (label, base, unusable, 100 * true))
        if place != expected[base][1] or not 1 <= at <= len(item) or \
                item[at - 1] < 0.5 * max(item):
            failures.append('%s: %s at %s %d' % (label, base, place, at))
        if hint != expected[base][4]:
            failures.append('%s: %s hint "%s"' % (label, base, hint))
    for kind in required:
        if not any(expected[k][0] == kind for k in seen):
            failures.append('%s: the %s lost at least 0.1%%, no line' % (label, kind))
    return failures, seen


def main():
    tessan = os.path.abspath(sys.argv[1])
    table = '--table' in sys.argv
    failures, rows = [], []
    counts = {'runs': 0, 'refused': 0, 'warned': 0, 'lines': 0, 'unusable': 0}
    with tempfile.TemporaryDirectory() as folder:
        for label, p in family():
            status, stdout, stderr, report = run(tessan, p, folder)
            counts['runs'] += 1
            phi = fd.solve(p)
            if phi is None:
                failures.append('%s: the independent solve finds it singular' % label)
                continue
            if 'SINGULAR' in stdout:
                counts['refused'] += 1
                failures.append('%s: a regular problem called singular' % label)
                continue
            results = fd.results(p, phi)
            truth = fd.losses(p, report, results)
            lines = printed_lines(stderr)
            found, shown = check_lines(label, p, truth, fd.item_differences(p, report, results),
                                       phi, lines)
            failures += found
            if len(lines) != len(stderr.splitlines()):
                failures.append('%s: standard error %r' % (label, stderr))
            counts['warned'] += bool(lines)
            counts['lines'] += len(lines)
            counts['unusable'] += status == 2
            worst = max(truth.values())
            for kind, true in truth.items():
                if kind in shown or (true == worst and not shown):
                    rows.append((label, kind, true, shown.get(kind), status))
            if (status == 2) != (worst > 0.1) and not 0.09 <= worst <= 0.11:
                failures.append('%s: status %d for a true loss of %.3g%%' %
                                (label, status, 100 * worst))
            if status not in (0, 2):
                failures.append('%s: status %d: %s' % (label, status, stderr))
        for label, p in singular_family():
            status, stdout, _, _ = run(tessan, p, folder)
            if 'SINGULAR SYSTEM' not in stdout or status != 2:
                failures.append('%s: not refused as singular (status %d)' % (label, status))
    if table:
        print('%-36s %-18s %10s %10s %s' % ('run', 'kind', 'true %', 'printed %', 'status'))
        for label, kind, true_loss, shown, status in rows:
            print('%-36s %-18s %10.4f %10s %d' % (label, kind, 100 * true_loss,
                                                  '-' if shown is None else '%.2f' % (100 * shown),
                                                  status))
        print(', '.join('%s %d' % kv for kv in counts.items()))
    for f in failures:
        print('FAIL', f)
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
