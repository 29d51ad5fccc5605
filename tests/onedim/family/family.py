#!/usr/bin/env python3
"""family.py UMBRIK [--table] - umbrik's measured loss on a family of generated decks.

Generates regular decks of all four problem types (seeded, so every run is the same family):
chains of 2 to 101 nodes, materials of contrast up to 1e7, lengths from 0.01 to 10, prescribed
values up to 1e4, nodal loads, tractions and self-weight; heat and consolidation layers stepped up
to 60 times. Each deck is run by UMBRIK in a temporary folder; its printed results are read from
the report and measured against an independent double solve of the same deck (../golden/shadow.py,
plain Python, from the deck's values rounded to 32 bits as the run holds them). The true loss of a
kind is max |printed - double| / max |double| over the kind (a kind whose double values are all
rounding against their field's scale is measured against that scale; the degree of consolidation
against 1).

Checked for every run: no regular deck is refused as singular; each kind of printed result
(nodal values, element results, the consolidation summary, each the worst of its printed times)
whose true loss exceeds 0.1% (by a tenth, for the printed digits) has its own warning line, in
that order, whose figure lies within a tenth of the kind's true loss; a kind whose true loss is
below 0.1% (by a tenth) has no line; a line says "not usable" exactly when its figure is above
10%, and the status is 2 exactly when some line's figure is. --table prints every kind's line.
"""
import os
import random
import re
import struct
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..', 'golden'))
import shadow  # noqa: E402  the independent double run


def f32(x):
    return struct.unpack('f', struct.pack('f', x))[0]


def num(x, digits=4):
    return '%.*g' % (digits, x)


# ---------------------------------------------------------------- the decks
class Gen:
    """One generated deck: its text and its values as the 32-bit run holds them."""

    def __init__(self, rng, ntype):
        self.rng, self.ntype = rng, ntype
        r = rng
        self.N = r.choice([2, 3, 5, 8, 20, 50, 101] if ntype < 3 else [3, 5, 11, 21, 41])
        N, NE = self.N, self.N - 1
        self.MBAND = r.choice([2, 3])
        nm = r.choice([1, 2, 3])
        contrast = 10 ** r.uniform(0, 6)
        self.mats = []
        for _ in range(nm):
            K = num(10 ** r.uniform(-1, 3.5) * (contrast if r.random() < 0.3 else 1.0), 3)
            C = num(10 ** r.uniform(-4, 1), 3) if ntype >= 3 else '0.0'
            RO = num(10 ** r.uniform(-1, 1), 3) if ntype >= 3 else '0.0'
            MD = num(r.uniform(0, 30), 3) if ntype < 3 else '0.0'
            self.mats.append((K, C, RO, MD))
        self.MT = [0] + [r.randint(1, nm) for _ in range(NE)]
        lengths = [num(10 ** r.uniform(-1.5, 0.5), 3) for _ in range(NE)]
        y, ys = 0.0, ['0.0']
        for L in lengths:
            y += float(L)
            ys.append(num(y, 7))
        self.Ytext = [None] + ys
        self.areas = [num(r.uniform(0.1, 5), 3) for _ in range(NE)]
        self.KODE, self.DFtext = [0] * (N + 1), ['0.0'] * (N + 1)
        big = r.choice(['0.0', '1.0', '-20.0', '100.0', '1000.0', '12345.0'])
        self.KODE[1], self.DFtext[1] = r.choice([1, 2, -1]), big
        if r.random() < 0.4 or ntype == 4:
            self.KODE[N], self.DFtext[N] = 1, r.choice([big, '0.0', '10.0'])
        if ntype == 4:
            self.DFtext[1] = self.DFtext[N] = '0.0'
            if r.random() < 0.3:
                self.KODE[N] = 0  # drained at one face only
        for n in range(2, N + 1):
            if self.KODE[n] == 0 and r.random() < 0.3 and ntype != 4:
                self.DFtext[n] = num(r.uniform(-100, 100), 3)
        self.TRtext = []
        if ntype < 3:
            for _ in range(r.choice([0, 0, 1, 3])):
                self.TRtext.append((r.randint(1, NE), num(r.uniform(-200, 200), 3)))
        self.NBODY = 1 if ntype < 3 and r.random() < 0.3 else 0
        if ntype >= 3:
            self.steps = r.choice([5, 10, 20, 60])
            self.DTtext = num(10 ** r.uniform(-3, 1), 2)
            self.TTtext = num(float(self.DTtext) * self.steps, 6)
            ks = sorted(set(r.randint(1, self.steps) for _ in range(r.randint(1, 4))))
            self.ks = ks
            self.TOUTtext = [num(k * float(self.DTtext), 6) for k in ks]
            self.VINITtext = num(r.choice([1.0, 100.0, 1000.0]) * r.uniform(0.5, 2), 4)

    def text(self):
        N, NE = self.N, self.N - 1
        out = ['GENERATED DECK']
        out.append('%d %d %d %d %d %d %d' % (N, len(self.mats), len(self.TRtext), self.NBODY,
                                              self.ntype, self.MBAND,
                                              len(self.ks) if self.ntype >= 3 else 0))
        out += ['%s %s %s %s' % m for m in self.mats]
        out += ['%d %d %s %s' % (n, self.KODE[n], self.Ytext[n], self.DFtext[n]) for n in range(1, N + 1)]
        out += ['%d %d %d %d' % (e, e, e + 1, self.MT[e]) for e in range(1, NE + 1)]
        out += ['3', ' '.join(self.areas)]
        out += ['%d %s' % t for t in self.TRtext]
        if self.ntype >= 3:
            out += ['%s %s 1' % (self.DTtext, self.TTtext), ' '.join(self.TOUTtext), self.VINITtext]
        return '\n'.join(out) + '\n'

    def held(self):
        """The deck's values as the 32-bit run holds them, for the double run."""
        N, NE = self.N, self.N - 1
        Y = [0.0] + [f32(float(v)) for v in self.Ytext[1:]]
        ELEN = [0.0] + [f32(Y[e + 1] - Y[e]) for e in range(1, NE + 1)]
        mat = [None] + [tuple(f32(float(v)) for v in m) for m in self.mats]
        return shadow.Deck(
            N, self.ntype, self.MBAND, self.KODE + [0], Y + [0.0], [f32(float(v)) for v in self.DFtext] + [0.0],
            ELEN + [0.0], [0.0] + [f32(float(a)) for a in self.areas], self.MT, mat,
            TR=[(e, f32(float(v))) for e, v in self.TRtext], NBODY=self.NBODY,
            DT=f32(float(self.DTtext)) if self.ntype >= 3 else 0.0,
            TTOTAL=f32(float(self.TTtext)) if self.ntype >= 3 else 0.0,
            VINIT=[0.0] + [f32(float(self.VINITtext))] * N + [0.0] if self.ntype >= 3 else None)


# ---------------------------------------------------------------- a run and its report
def run(binary, deck_text):
    with tempfile.TemporaryDirectory() as d:
        with open(os.path.join(d, 'deck.dat'), 'w') as f:
            f.write(deck_text)
        p = subprocess.run([binary, 'deck.dat', 'deck.out'], cwd=d, stdin=subprocess.DEVNULL,
                           stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, timeout=60)
        with open(os.path.join(d, 'deck.out'), newline='') as f:
            return p.returncode, p.stderr.decode(), f.read()


def rows(lines):
    """The (number, value) rows of a table of results: [(value, half a unit of its last digit)]."""
    out = []
    for line in lines:
        t = line.split()
        if len(t) == 2 and t[0].isdigit():
            mantissa, exponent = t[1].split('E')
            digits = len(mantissa.split('.')[1])
            out.append((float(t[1]), 0.5 * 10.0 ** (int(exponent) - digits)))
    return out


def steady_results(report):
    out = report.split('OUTPUT  QUANTITIES')[1].splitlines()
    at = next(i for i, line in enumerate(out) if 'ELEM' in line)
    return rows(out[:at]), rows(out[at:])


def printed_steps(report):
    """Per printed step: its node values (and for consolidation the texts of the time factor and
    degree)."""
    blocks = []
    for line in report.split('OUTPUT  QUANTITIES')[1].splitlines():
        if 'ELAPSED TIME' in line:
            m = re.search(r'TIME FACTOR=\s*(\S+)\s+DEGREE OF CONSOL=\s*(\S+)', line)
            blocks.append(([], m and (m.group(1), m.group(2))))
        elif blocks:
            blocks[-1][0].extend(rows([line]))
    return blocks


WARNING = re.compile(r'umbrik: warning: 32-bit rounding moved the printed (.+?) by up to ([0-9.]+)% '
                     r'\(at (\w+) (\d+)\)(: the 32-bit results are not usable)?; ')
SLOTS = {'node': 0, 'element': 1, 'step': 2}  # the kinds in the order of the report
KINDS = ('nodal values', 'element results', 'summary')
NOWHERE = (0.0, 0.0)  # the bounds of a kind the run does not print


def bounds(loss, printed):
    """The true loss of a kind lies within half a unit of the printed digits of it: (low, high)."""
    t, divisor = loss[0], loss[4]
    rho = max(h for _, h in printed) / divisor if divisor > 0 else 0.0
    return (t - rho, t + rho)


def worse(a, b):
    """The bounds of the larger of two true losses bounded by a and by b."""
    return (max(a[0], b[0]), max(a[1], b[1]))


def printed_value(text):
    """(value, half a unit of its last digit) of a number printed as .ddddE+ee."""
    return rows(['0 ' + text])[0]


def true_losses(g, report):
    """[nodal, element, summary]: the (low, high) bounds of each kind's loss of the printed
    results against the double run of the deck, from the printed digits, each kind the worst of
    its printed times; None when the double run finds the deck singular."""
    sh = shadow.Shadow(g.held())
    if sh.factor():
        return None
    if g.ntype < 3:
        sh.solve_steady()
        u, e = steady_results(report)
        kinds = sh.steady_kinds([0.0] + [v for v, _ in u], [v for v, _ in e])
        return [bounds(kinds[0], u), bounds(kinds[1], e), NOWHERE]
    run = [NOWHERE] * 3
    for k, (u, summary) in zip(g.ks, printed_steps(report)):
        while sh.istep < k:
            sh.step()
        run[0] = worse(run[0], bounds(sh.nodal_loss([0.0] + [v for v, _ in u]), u))
        if g.ntype == 4:
            tfact, degree = (printed_value(v) for v in summary)
            factor_loss, degree_loss = sh.summary_kinds(tfact[0], degree[0])
            both = worse(bounds(factor_loss, [tfact]), bounds(degree_loss, [degree]))
            run[2] = worse(run[2], both)
    return run


def warning_lines(stderr):
    """[nodal, element, summary]: the (kind, figure, status 2 said) of each kind's line, None for a
    kind without one; and the faults of the lines' order (each kind once, in report order)."""
    lines, faults, last = [None] * 3, [], -1
    for m in WARNING.finditer(stderr):
        slot = SLOTS[m.group(3)]
        if slot <= last:
            faults.append('line of the %s out of order or repeated' % KINDS[slot])
        last = slot
        lines[slot] = (m.group(1), float(m.group(2)) / 100, m.group(5) is not None)
    return lines, faults


def kind_faults(kind, truth, line):
    """The faults of one kind's line against the bounds of its true loss."""
    low, high = truth
    if low > 1.1e-3 and line is None:
        return ['%s silent at a true loss of %.3g%% or more' % (kind, 100 * low)]
    if line is None:
        return []
    figure, unusable = line[1], line[2]
    faults = []
    if high < 0.9e-3:
        faults.append('%s warn %.2f%% at a true loss below %.3g%%' % (kind, 100 * figure, 100 * high))
    if not 0.9 * low <= figure <= 1.1 * high:
        faults.append('%s figure %.2f%%, true loss %.3g%% to %.3g%%' % (kind, 100 * figure, 100 * low,
                                                                       100 * high))
    if unusable != (figure > 0.1):
        faults.append('%s line at %.2f%% %s "not usable"' % (kind, 100 * figure,
                                                                'says' if unusable else 'lacks'))
    return faults


# ---------------------------------------------------------------- the family
def family():
    rng = random.Random(19)
    for i in range(480):
        yield i, Gen(rng, [1, 2, 1, 2, 3, 4][i % 6])


def main():
    binary, table = os.path.abspath(sys.argv[1]), '--table' in sys.argv
    faults, warned = [], []
    counts = {'runs': 0, 'warned': 0, 'two kinds': 0, 'status 2': 0, 'trapped': 0}
    for i, g in family():
        status, stderr, report = run(binary, g.text())
        counts['runs'] += 1
        name = 'deck %d (type %d, %d nodes)' % (i, g.ntype, g.N)
        if status == 1 and 'M6103' in stderr and shadow.Shadow(g.held()).factor() == 0:
            counts['trapped'] += 1  # regular, but a 32-bit pivot came out exactly zero: the trap
            continue
        truth = None if 'SINGULAR' in report or status not in (0, 2) else true_losses(g, report)
        if truth is None:
            faults.append('%s: refused or failed (status %d) %s' % (name, status, stderr.strip()))
            continue
        lines, order = warning_lines(stderr)
        found = order + sum((kind_faults(KINDS[s], truth[s], lines[s]) for s in range(3)), [])
        said = [line for line in lines if line is not None]
        counts['warned'] += bool(said)
        counts['two kinds'] += len(said) > 1
        counts['status 2'] += status == 2
        if (status == 2) != any(line[1] > 0.1 for line in said):
            found.append('status %d with figures %s' % (status, [line[1] for line in said]))
        faults += ['%s: %s' % (name, f) for f in found]
        for s in range(3):
            if lines[s] is not None:
                warned.append((i, g.ntype, g.N, lines[s][0], truth[s][0], truth[s][1], lines[s][1], status))
    if table:
        print('deck type nodes kind                     true loss (printed digits)  printed  status')
        for i, ty, n, kind, low, high, figure, status in warned:
            print('%4d %4d %5d %-24s %10.3f%% to %9.3f%% %8.2f%% %6d' % (i, ty, n, kind, 100 * low,
                                                                         100 * high, 100 * figure, status))
    print(', '.join('%s %d' % kv for kv in counts.items()), '; faults %d' % len(faults))
    for f in faults:
        print(f)
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main())
