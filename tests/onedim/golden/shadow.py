"""shadow.py - the double-precision run of an umbrik deck, for derive.py and the deck family.

An independent calculation in plain Python (whose float is an IEEE double): the system of the
deck is formed from the values as the 32-bit run holds them after reading (each a 32-bit value,
widened), the prescribed values are imposed, the band is eliminated without pivoting and solved,
and the time steps are made, every operation in double. From it come the three things the run
says beside its 32-bit report:

* singular: the first equation whose double pivot is at most 2^-40 of its diagonal as
  assembled and imposed, or within 4 times the bound of the rounding that reaches it (0 when
  none);
* the double results of each printed kind (nodal values, element results, the consolidation
  summary: the time factor and degree of consolidation), for the loss max |r32 - r64| / max |r64|
  of each kind, each kind the worst of its printed times;
* a warning line for each kind of at least 0.1%, in the order nodal values, element results,
  summary, "not usable" above 10%; the run's status 2 when any kind is above 10%.

It shares no code with the program; the texts of the warning line are quoted again here.
"""
from decimal import Decimal, ROUND_HALF_EVEN

SINGULAR = 2.0 ** -40        # a double pivot at most this fraction of its diagonal is zero
ROUNDING_LEVEL = 2.0 ** -40  # a kind whose double values are all below this of its field's scale
WARNING, UNUSABLE = 1.0e-3, 0.1
THIRD = 0.3333333432674408   # 0.33333334 as a 32-bit real, widened

HINT_NODE = ("elements of very different stiffness or conductance side by side, or a large prescribed "
             "value, leave the nodal values few digits; use units that bring the material constants "
             "nearer 1 and each other, or more even elements; `femtool export --refine --csv` gives the "
             "results in double")
HINT_ELEMENT = ("they are differences of nodal values that agree to many digits (a large prescribed "
                "value, or a stiff element beside a soft one); prescribe the values against a nearer "
                "reference, or use units that bring the material constants nearer 1; `femtool export "
                "--refine --csv` gives the results in double")
HINT_STEP = ("the degree of an early step is one less a ratio near 1; read the degree at a later "
             "output time, or take the results in double from `femtool export --refine --csv`")
NODAL_KINDS = {1: 'displacements', 2: 'potentials', 3: 'temperatures', 4: 'pore pressures'}


class Deck:
    """The values of a deck as the 32-bit run holds them (already 32-bit values, as floats)."""

    def __init__(self, N, NTYPE, MBAND, KODE, Y, DF, ELEN, AREA, MT, mat, NI=None, NJ=None,
                 TR=(), NBODY=0, DT=0.0, TTOTAL=0.0, VINIT=None):
        """Tables 1-based (entry 0 unused); mat[m] = (K, C_MV, RO_DEN, MATDENS), a material the
        deck did not give all zero; TR the traction cards (element, load) in card order."""
        self.N, self.NTYPE, self.MBAND, self.NBODY = N, max(NTYPE, 1), MBAND, NBODY
        self.KODE, self.Y, self.DF, self.ELEN, self.AREA, self.MT = KODE, Y, DF, ELEN, AREA, MT
        self.mat = list(mat) + [(0.0, 0.0, 0.0, 0.0)] * (102 - len(mat))
        self.TR, self.DT, self.TTOTAL, self.VINIT = list(TR), DT, TTOTAL, VINIT
        self.NI = NI or list(range(N + 2))
        self.NJ = NJ or list(range(1, N + 3))


def loss_of(kind, place, r32, r64, first, scale=0.0):
    """(loss, at, kind, place, divisor): max |r32 - r64| / divisor, divisor = max(max |r64|,
    scale), at the first item of the largest difference."""
    largest = max(abs(v) for v in r64)
    diff, at = 0.0, 0
    for t, (a, b) in enumerate(zip(r32, r64)):
        if abs(a - b) > diff:
            diff, at = abs(a - b), first + t
    divisor = max(largest, scale)
    loss = diff / divisor if divisor > 0 else (1.0 if diff > 0 else 0.0)
    return (loss, at, kind, place, divisor)


def kind_loss(kind, place, r32, r64, first, field_scale):
    """The loss of a kind, against its field's scale when every double value is rounding."""
    rounding = max(abs(v) for v in r64) <= ROUNDING_LEVEL * field_scale
    return loss_of(kind, place, r32, r64, first, field_scale if rounding else 0.0)


NONE = (0.0, 0, None, None, 0.0)  # the loss of a kind not printed (or not yet)


def worst(a, b):
    return b if b[0] > a[0] else a


def fold(run, step):
    """Each kind of [nodal, element, summary] the worse of the run's so far and the step's."""
    return [worst(a, b) for a, b in zip(run, step)]


def warning_lines(kinds):
    """The stderr lines of the kinds [nodal, element, summary] in that order, each kind of at
    least 0.1% its own; and whether any kind is unusable (above 10%)."""
    text, unusable = '', False
    for w in kinds:
        line, bad = warning_line(w)
        text, unusable = text + line, unusable or bad
    return text, unusable


def warning_line(w):
    """The stderr line of the loss w of one kind, or '' below 0.1%; and whether it is unusable."""
    loss, at, kind, place = w[:4]
    if not loss >= WARNING:
        return '', False
    percent = str(Decimal(100.0 * loss).quantize(Decimal('0.01'), rounding=ROUND_HALF_EVEN))
    hint = {'node': HINT_NODE, 'element': HINT_ELEMENT, 'step': HINT_STEP}[place]
    unusable = loss > UNUSABLE
    text = ('umbrik: warning: 32-bit rounding moved the printed %s by up to %s%% (at %s %d)%s%s\r\n'
            % (kind, percent, place, at, ': the 32-bit results are not usable; ' if unusable else '; ',
               hint))
    return text, unusable


class Shadow:
    """The double run of a deck d: assemble(), then factor() and solve_steady() or step()."""

    def __init__(self, d):
        self.d = d
        N = d.N
        self.SK = [[0.0] * 4 for _ in range(N + 2)]
        self.CP = [[0.0] * 4 for _ in range(N + 2)]
        self.F = [0.0] * (N + 2)  # the element loads
        self.U = [0.0] * (N + 2) if d.NTYPE < 3 else [0.0] + [float(v) for v in d.VINIT[1:N + 1]] + [0.0]
        self.terms, self.istep = [], 0
        self.assemble()
        if d.NTYPE >= 3:
            self.STEPS = d.TTOTAL / d.DT
        if d.NTYPE == 4:
            self.consolidation_constants()

    def assemble(self):
        d = self.d
        for e in range(1, d.N):
            K, C, RO, MD = d.mat[d.MT[e]]
            A = d.AREA[e]
            if d.NTYPE >= 3:
                Le = abs(d.Y[d.NI[e]] - d.Y[d.NJ[e]])
                if d.NTYPE == 3:
                    k, c = A * K / Le, A * RO * C * Le / d.DT
                else:
                    k, c = K / (RO * Le), C * Le / d.DT
                dc = c * THIRD
                self.CP[e][1] += dc
                self.CP[e][2] += dc / 2.0
                self.CP[e + 1][1] += dc
            else:
                L = d.ELEN[e]
                k = A * K / L
                load = 0.0
                for tr in d.TR:  # the first traction card of the element counts
                    if tr[0] == e:
                        load += tr[1] * L / 2.0
                        break
                if d.NBODY == 1:
                    load += A * L * MD / 2.0
                self.F[e] += load
                self.F[e + 1] += load
            self.SK[e][1] += k
            self.SK[e][2] -= k
            self.SK[e + 1][1] += k

    def integral(self, u):
        d = self.d
        return sum((u[e] + u[e + 1]) / 2.0 * abs(d.ELEN[e]) for e in range(1, d.N))

    def consolidation_constants(self):
        d = self.d
        NE = d.N - 1
        s = 0.0
        for k in range(1, NE + 1):
            K, C, RO, _ = d.mat[d.MT[k]]
            s += K / (RO * C)
        self.CVAVG = s / NE
        H = d.Y[d.N] - d.Y[1]
        self.HDR = H if (d.KODE[1] != 0) != (d.KODE[d.N] != 0) else H / 2.0
        self.TFCOEF = self.CVAVG / (self.HDR * self.HDR)
        self.USUM0 = self.integral(self.U)

    def right_hand_side(self):
        """The loads of the pass: element loads, free nodes' loads, the impositions' changes."""
        d, N = self.d, self.d.N
        R = list(self.F) if d.NTYPE < 3 else [0.0] * (N + 2)
        for i in range(1, N + 1):
            if d.KODE[i] == 0:
                R[i] += d.DF[i]
        for k, c, v in self.terms:
            if c is None:
                R[k] = v
            else:
                R[k] -= c * v
        return R

    def factor(self):
        """The pass matrix SK + CP with the prescribed values imposed (its changes of the
        right-hand side kept in terms), eliminated; the first singular equation, or 0."""
        d, N, B = self.d, self.d.N, self.d.MBAND
        A = [[self.SK[i][b] + self.CP[i][b] for b in range(4)] for i in range(N + 2)]
        for n in range(1, N + 1):
            if d.KODE[n] == 0:
                continue
            v = d.DF[n]
            for m in range(2, B + 1):
                k = n - m + 1
                if k >= 1:
                    self.terms.append((k, A[k][m], v))
                    A[k][m] = 0.0
                k = n + m - 1
                if k <= N:
                    self.terms.append((k, A[n][m], v))
                    A[n][m] = 0.0
            A[n][1] = 1.0
            self.terms.append((n, None, v))
        D = [row[1] for row in A]
        a = [row[2] for row in A]  # the couplings A(i, i+1) as imposed
        for i in range(1, N + 1):
            p = A[i][1]
            if abs(p) <= SINGULAR * abs(D[i]):
                return i
            mr = min(N - i + 1, B)
            for j in range(2, mr + 1):
                c = A[i][j] / p
                for k in range(j, mr + 1):
                    A[i + j - 1][k - j + 1] -= c * A[i][k]
                A[i][j] = c
        self.A = A
        return self.rounding_pivot(A, D, a)

    def rounding_pivot(self, A, D, a):
        """The first pivot within 4 times the bound of the rounding that reaches it, 0 when none:
        a pivot p(i) = d(i) - a(i-1) m(i-1) of the chain carries at most
        u (|d(i)| + 2 |a(i-1) m(i-1)|) + m(i-1)^2 (the bound of p(i-1)), u = 2^-53."""
        u = 2.0 ** -53
        bound = u * abs(D[1])
        for i in range(2, self.d.N + 1):
            m = A[i - 1][2]
            bound = u * (abs(D[i]) + 2 * abs(a[i - 1] * m)) + m * m * bound
            if abs(A[i][1]) <= 4 * bound:
                return i
        return 0

    def substitute(self, R):
        A, N, B = self.A, self.d.N, self.d.MBAND
        for i in range(1, N + 1):
            t = R[i]
            R[i] = t / A[i][1]
            for j in range(2, min(N - i + 1, B) + 1):
                R[i + j - 1] -= A[i][j] * t
        for i in range(N - 1, 0, -1):
            for k in range(2, min(N - i + 1, B) + 1):
                R[i] -= A[i][k] * R[i + k - 1]
        return R

    def element_results(self, u):
        d = self.d
        g = [(u[e + 1] - u[e]) * d.mat[d.MT[e]][0] / d.ELEN[e] for e in range(1, d.N)]
        return [-v for v in g] if d.NTYPE == 2 else g

    def solve_steady(self):
        self.U = self.substitute(self.right_hand_side())
        return self.U

    def step(self):
        """One time step (after factor()): the capacity times the previous values added to the
        right-hand side of the free nodes; the new values in U; the step's time and time factor."""
        d, N, B = self.d, self.d.N, self.d.MBAND
        self.istep += 1
        self.TELAPS = self.istep * d.DT if self.STEPS == 0 else self.istep / self.STEPS * d.TTOTAL
        if d.NTYPE == 4:
            self.TFACT = self.TFCOEF * self.TELAPS
        R = self.right_hand_side()
        for i in range(1, N + 1):
            if d.KODE[i] != 0:
                continue
            s = sum(self.CP[c][i - c + 1] * self.U[c] for c in range(max(1, i - B + 1), i))
            s += sum(self.CP[i][b] * self.U[i + b - 1] for b in range(1, min(B, N - i + 1) + 1))
            R[i] += s
        self.U = self.substitute(R)
        return self.U

    # ---------------------------------------------------------------- the measured loss
    def field_scale(self):
        d = self.d
        s = max([abs(d.DF[n]) for n in range(1, d.N + 1) if d.KODE[n] != 0] + [0.0])
        if d.NTYPE >= 3:
            s = max([s] + [abs(v) for v in d.VINIT[1:d.N + 1]])
        return s

    def nodal_loss(self, u32):
        d = self.d
        return kind_loss(NODAL_KINDS[d.NTYPE], 'node', u32[1:d.N + 1], self.U[1:d.N + 1], 1,
                         self.field_scale())

    def steady_kinds(self, u32, g32):
        """The losses [nodal, element, summary] of a steady run (g32 the 32-bit element results;
        no summary)."""
        d, u = self.d, self.U
        scale = max(abs(d.mat[d.MT[e]][0] / d.ELEN[e]) * max(abs(u[e]), abs(u[e + 1]))
                    for e in range(1, d.N))
        kind = 'velocities' if d.NTYPE == 2 else 'stresses'
        return [self.nodal_loss(u32), kind_loss(kind, 'element', g32, self.element_results(u), 1, scale),
                NONE]

    def step_loss(self, u32, tfact32=None, degree32=None):
        """The losses [nodal, element, summary] of a printed step: its nodal values, and
        (consolidation) its summary, the worse of its time factor and degree; the double degree in
        self.DEGCON."""
        w = self.nodal_loss(u32)
        if self.d.NTYPE != 4:
            return [w, NONE, NONE]
        return [w, NONE, worst(*self.summary_kinds(tfact32, degree32))]

    def summary_kinds(self, tfact32, degree32):
        """The losses of the time factor and of the degree of consolidation of the step, the
        degree against 1; the double degree in self.DEGCON."""
        self.DEGCON = 1.0 - self.integral(self.U) / self.USUM0
        factor = kind_loss('time factors', 'step', [tfact32], [self.TFACT], self.istep, 0.0)
        degree = loss_of('degrees of consolidation', 'step', [degree32], [self.DEGCON], self.istep, 1.0)
        return factor, degree
