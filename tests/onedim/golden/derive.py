#!/usr/bin/env python3
"""derive.py - writes the expected files of the umbrik end-to-end cases from their decks.

An independent calculation, kept beside the cases: it works from the report's format texts and
the editing rules (exact decimals of each 32-bit value, 17 digits rounded half up, then half up
at the descriptor's digit, at most 7), the console byte rules, and the arithmetic of the
analysis with every operation rounded to a 32-bit real by struct.pack('f'); the rounding and the
editing of one value come from tests/golden_f32.py. It shares no code with the program. Run it from this folder after changing a case: python3 derive.py
"""
import os
import sys

import cases  # the list of cases and their decks
import shadow  # the double run: the singular test and the measured loss
from cases import put

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..', '..'))
# 32-bit rounding and the E, F and I editing of a value, shared with the other derivations
from golden_f32 import f as f32, E as edit_E, F as edit_F, I as edit_I  # noqa: E402


# ---------------------------------------------------------------- one write statement
def parse(fmt):
    items, i = [], 1
    while fmt[i] != ')':
        c = fmt[i]
        if c in ', ':
            i += 1
        elif c == "'":
            j = fmt.index("'", i + 1)
            items.append(('lit', fmt[i + 1:j]))
            i = j + 1
        elif c == '/':
            items.append(('/',))
            i += 1
        else:
            j = i
            while fmt[j].isdigit():
                j += 1
            r = int(fmt[i:j]) if j > i else 1
            kind = fmt[j]
            if kind == 'X':
                items.append(('X', r))
                i = j + 1
                continue
            k = j + 1
            while k < len(fmt) and (fmt[k].isdigit() or fmt[k] == '.'):
                k += 1
            size = fmt[j + 1:k]
            for _ in range(r):
                items.append((kind, size))
            i = k
    return items


def write(fmt, values=()):
    """The records of one write statement."""
    records, rec, pend, vals = [], '', 0, list(values)
    for it in parse(fmt):
        if it[0] == 'lit':
            rec += ' ' * pend + it[1]
            pend = 0
        elif it[0] == 'X':
            pend += it[1]
        elif it[0] == '/':
            records.append(rec)
            rec, pend = '', 0
        else:
            if not vals:
                break
            v = vals.pop(0)
            kind, size = it
            if kind == 'I':
                field = edit_I(v, int(size))
            elif kind == 'A':
                field = v if not size else v[:int(size)].rjust(int(size))
            else:
                w, d = map(int, size.split('.'))
                field = edit_E(v, w, d) if kind == 'E' else edit_F(v, w, d)
            rec += ' ' * pend + field
            pend = 0
    assert not vals, (fmt, vals)
    records.append(rec)
    return records


class Console:
    """Console bytes: the first character of a record is its control, not shown."""

    def __init__(self):
        self.out, self.open = '', False

    def record(self, rec):
        rec = rec or ' '
        assert rec[0] not in '01+'
        if self.open:
            self.out += '\r\n'
        self.out += rec[1:]
        self.open = True

    def read(self):
        if self.open:
            self.out += '\r\n'
        self.open = False

    def stop(self):
        if self.open:
            self.out += '\r\n'
        self.out += 'Stop - Program terminated.\r\n'
        if self.open:  # the end of the run ends the line once more
            self.out += '\r\n'


# ---------------------------------------------------------------- the program's formats
F = {
    'title': "(A104)",
    'heading': "(/,/,10X,'INPUT QUANTITIES',/)",
    't1a': "(10X,'INPUT TABLE  1A .. PROBLEM  PARAMETERS',/)",
    't1ab': "(5X,'NUMBER OF NODE POINTS              ...=',I5,/,5X,'NUMBER OF MATERIALS                ...=',I5,/,5X,'NUMBER OF TRACTION CARDS           ...=',I5,/,5X,'OPTION FOR BODY FORCE =0 OR 1      ...=',I5,/,5X,'OPTION FOR PROBLEM TYPE            ...=',I5,/,5X,'SEMI-BAND WIDTH                    ...=',I5,/,5X,'NUMBER OF OUTPUT TIME LEVELS       ...=',I5)",
    't1b': "(/,/,10X,'INPUT TABLE 1B...MATERIAL PROPERTIES',/,/,5X,'  MAT           K     C 0R MV  RO/DEN OF WAT    MATDENS',/)",
    't1br': "(5X,I5,2X,E10.3,2X,E10.3,2X,E13.3,2X,E10.3)",
    't2': "(/,/,10X,'INPUT TABLE 2 .. NODAL POINT DATA',/,/,5X,' NODE   KODE       Y-COORD    DISP/FORCE',/)",
    't2r': "(5X,I5,2X,I5,2X,E10.3,2X,E12.3)",
    'nodeerr': "(10X,'ERROR IN NODE CARD=',I5)",
    't3': "(/,/,10X,'INPUT TABLE  3 .. ELEMENT DATA',/,/,5X,'EL NO  NODE I  NODE J  MTYPE        AREA',/)",
    'elerr': "(5X,'ERROR IN ELEMENT DATA',I5)",
    't3r': "(5X,I5,2I8,2X,I6,2X,E10.3)",
    't4': "(/,/,10X,'INPUT TABLE  4 .. SURFACE TRACTIONS',/,/,5X,'NUMBER   ELEM     TRACTION',/)",
    't4r': "(5X,I6,2X,I5,2X,E10.3)",
    't5a': "(/,/,10X,'INPUT TABLE  5A .. DATA FOR TIME DEPENDENT PROBLEMS',/)",
    't5ab': "(5X,'TIME INCREMENT=',E10.3,2X,'TOTAL SOLUTION TIME=',E10.3,5X,'OPTION=',I2)",
    't5b': "(/,/,10X,'INPUT TABLE 5B.. DATA FOR OUTPUT TIME LEVELS',/,/,5X,'NUMBER        OUTPUT  TIME',/)",
    't5br': "(5X,I6,10X,E12.3)",
    't5c': "(/,/,10X,'INPUT TABLE 5C.. INITIALS CONDITIONS ',/,/,5X,'NODE            TEMP/PRES',/)",
    't5cr': "(5X,I4,10X,E10.3)",
    'jobend': "(/,/,' ** JOB   END **')",
    'out': "(/,/,/,10X,'OUTPUT  QUANTITIES')",
    'flow': "(/,/,10X,'OUTPUT TABLE  1 ..  FLOW PROBLEM',/)",
    'pot': "(/,5X,'NODE           POTENTIAL')",
    'vel': "(/,5X,'ELEM               VELOCITY',/)",
    'stress': "(/,/,10X,'OUTPUT TABLE  1 .. STRESS-DEFORMATION PROBLEM ',/,/)",
    'disp': "(/,5X,' NODE          DISPLACEMENT',/)",
    'sth': "(/,5X,'ELEM              STRESS')",
    'noderow': "(5X,I5,10X,E14.5)",
    'elrow': "(5X,I4,10X,E12.5)",
    'temp': "(/,/,10X,'OUTPUT TABLE 1 ..  TEMPERATURE PROBLEM',/)",
    'ttime': "(/,/,10X,'ELAPSED TIME =',E10.3,/)",
    'ctime': "(30X,F9.2)",
    'tnode': "(/,5X,' NODE            TEMPERATURE',/)",
    'cons': "(/,/,/,10X,'OUTPUT TABLE  1 .. RESULTS FOR CONSOLIDATION PROBLEM',/)",
    'ctimeline': "(/,/,/,'ELAPSED TIME=',E10.3,2X,'TIME FACTOR=',E10.3,2X,'DEGREE OF CONSOL=',E10.3,/)",
    'pph': "(10X,' NODE          PORE PRESSURE',/)",
    'pprow': "(10X,I5,10X,E13.4)",
    # umbrik's own deck-check messages
    'lim_np': "(/,10X,'ERROR IN PROBLEM PARAMETERS: NUMBER OF NODE POINTS MUST BE 2 TO 101')",
    'lim_type': "(/,10X,'ERROR IN PROBLEM PARAMETERS: OPTION FOR PROBLEM TYPE MUST NOT EXCEED 4')",
    'first_node': "(10X,'ERROR IN NODE CARD=',I5,'   THE FIRST NODE CARD MUST BE NODE 1')",
    'first_el': "(5X,'ERROR IN ELEMENT DATA',I5,'   THE FIRST ELEMENT CARD MUST BE ELEMENT 1')",
    'el_mat': "(5X,'ERROR IN ELEMENT DATA',I5,'   MATERIAL NUMBER OUTSIDE 1 TO 100')",
    'trac_el': "(/,5X,'ERROR IN TRACTION CARD',I5,'   NO ELEMENT',I5)",
    'neg_dt': "(/,10X,'ERROR IN TIME DATA: TIME INCREMENT MUST NOT BE NEGATIVE')",
    'singular': "(/,' SINGULAR SYSTEM: NO VALUE DETERMINED AT NODE',I5,/,' NO PRESCRIBED VALUE OR SUPPORT, OR A ZERO MATERIAL CONSTANT')",
    'mat_neg': "(/,10X,'ERROR IN MATERIAL',I4,': K, C_MV AND RO_DEN MUST NOT BE NEGATIVE')",
    'steps': "(/,10X,'ERROR IN TIME DATA: TTOTAL / DT GIVES MORE THAN 1000000 TIME STEPS')",
}


class JobEnd(Exception):
    pass


class Trap(Exception):
    def __init__(self, text):
        self.text = text


DIV0 = '\r\nrun-time error M6103: MATH\r\n- floating-point error: divide by zero\r\n'


def div(a, b):
    if b == 0:
        raise Trap(DIV0 if a != 0 else
                   '\r\nrun-time error M6101: MATH\r\n- floating-point error: invalid\r\n')
    return f32(a / b)


# ---------------------------------------------------------------- the run
class Run:
    def __init__(self, deck_lines):
        self.lines, self.pos = deck_lines, 1
        self.report, self.con = [], Console()
        self.status, self.warnings = 0, ''   # 2 once a deck fault stops the run

    def w(self, key, *values):
        self.report += write(F[key], values)

    def wc(self, key, *values):
        for r in write(F[key], values):
            self.con.record(r)

    def job_end(self):
        self.w('jobend')
        self.wc('jobend')
        raise JobEnd

    def deck_error(self, key, *values):
        """The message line of a deck error, then the job end with status 2."""
        self.w(key, *values)
        self.status = 2
        self.job_end()

    def read(self, n):
        """One list-directed read of n plain values (blank separated)."""
        vals = []
        while True:
            if self.pos >= len(self.lines):
                raise EOFError
            toks = self.lines[self.pos].split()
            self.pos += 1
            vals += toks
            if len(vals) >= n:
                return vals[:n]

    def ints(self, n):
        return [int(t) for t in self.read(n)]

    def reals(self, n):
        return [f32(float(t)) for t in self.read(n)]

    def card(self, kinds):
        toks = self.read(len(kinds))
        return [int(t) if k == 'i' else f32(float(t)) for t, k in zip(toks, kinds)]

    def deck(self):
        title = self.lines[0][:104].ljust(104)
        self.w('title', title)
        self.w('heading')
        self.w('t1a')
        p = self.ints(7)
        self.NUMNP, self.NUMMAT, self.NUMTC, self.NBODY, self.NTYPE, self.MBAND, self.NTIME = p
        self.w('t1ab', *p)
        if not 2 <= self.NUMNP <= 101:
            self.deck_error('lim_np')
        if self.NTYPE > 4:  # a type below 1 runs as stress-deformation
            self.deck_error('lim_type')
        N, NE = self.NUMNP, self.NUMNP - 1
        self.w('t1b')
        self.mat = [None] + [self.reals(4) for _ in range(self.NUMMAT)]
        for m in range(1, self.NUMMAT + 1):
            self.w('t1br', m, *self.mat[m])
        for m in range(1, self.NUMMAT + 1):  # K, C_MV, RO_DEN: none negative (C_MV, RO_DEN in time)
            K, C, RO = self.mat[m][:3]
            if K < 0 or (self.NTYPE >= 3 and (C < 0 or RO < 0)):
                self.deck_error('mat_neg', m)
        self.w('t2')
        self.KODE, self.Y, self.DF, self.ELEN = [0] * 102, [0.0] * 102, [0.0] * 102, [0.0] * 102
        L = 1
        while L <= N:
            n, kode, y, df = self.card('iirr')
            if n < L:
                self.deck_error('nodeerr', n)
            if L == 1 and n > 1:
                self.deck_error('first_node', n)
            self.KODE[n], self.Y[n], self.DF[n] = kode, y, df
            if n > L:
                step = div(f32(self.Y[n] - self.Y[L - 1]), float(n + 1 - L))
                while L < n:
                    self.KODE[L], self.Y[L], self.DF[L] = 0, f32(self.Y[L - 1] + step), 0.0
                    self.node_row(L)
                    L += 1
            self.node_row(L)
            L += 1
        self.w('t3')
        self.NI, self.NJ, self.MT, self.AREA = [0] * 102, [0] * 102, [0] * 102, [0.0] * 102
        L = 0
        while True:
            e, ni, nj, mt = self.card('iiii')
            L += 1
            if e < L:
                self.deck_error('elerr', e)
            if L == 1 and e > 1:
                self.deck_error('first_el', e)
            self.NI[e], self.NJ[e], self.MT[e] = ni, nj, mt
            if not 1 <= mt <= 100:
                self.deck_error('el_mat', e)
            while L < e:
                self.NI[L], self.NJ[L], self.MT[L] = self.NI[L - 1] + 1, self.NJ[L - 1] + 1, self.MT[L - 1]
                L += 1
            if L >= NE:
                break
        iarea = self.ints(1)[0]
        if iarea == 2:
            self.AREA[1], self.AREA[NE] = self.reals(2)
            if NE >= 3:
                D = f32(f32(self.Y[N] - self.Y[1]) - div(f32(self.ELEN[NE] + self.ELEN[1]), 2.0))
                slope = div(f32(self.AREA[NE] - self.AREA[1]), D)
                S = 0.0
                for e in range(2, NE):
                    S = f32(S + div(f32(self.ELEN[e - 1] + self.ELEN[e]), 2.0))
                    self.AREA[e] = f32(f32(S * slope) + self.AREA[1])
        elif iarea == 3:
            self.AREA[1:NE + 1] = self.reals(NE)
        else:
            self.AREA[1:NE + 1] = self.reals(1) * NE
        for e in range(1, NE + 1):
            self.w('t3r', e, self.NI[e], self.NJ[e], self.MT[e], self.AREA[e])
        self.TR = [None]
        if self.NUMTC != 0:
            self.w('t4')
            self.TR += [self.card('ir') for _ in range(self.NUMTC)]
            for k in range(1, self.NUMTC + 1):
                self.w('t4r', k, *self.TR[k])
            for k in range(1, self.NUMTC + 1):
                if not 1 <= self.TR[k][0] <= NE:
                    self.deck_error('trac_el', k, self.TR[k][0])
        if self.NTYPE >= 3:
            self.w('t5a')
            self.DT, self.TTOTAL, self.INIOPT = self.card('rri')
            self.w('t5ab', self.DT, self.TTOTAL, self.INIOPT)
            if self.DT < 0:
                self.deck_error('neg_dt')
            if self.DT > 0 and self.TTOTAL / self.DT > 1000000:  # exact quotient of the two reals
                self.deck_error('steps')
            self.w('t5b')
            self.TOUT = [None] + self.reals(self.NTIME) if self.NTIME else [None]
            if not self.NTIME:
                self.pos += 1
            for i in range(1, self.NTIME + 1):
                self.w('t5br', i, self.TOUT[i])
            self.w('t5c')  # the title stands before the record is read
            V = [0.0] * 102
            if self.INIOPT == 2:
                V[1], V[N] = self.reals(2)
                slope = div(f32(V[N] - V[1]), f32(self.Y[N] - self.Y[1]))
                for n in range(2, N):
                    V[n] = f32(V[1] + f32(slope * f32(self.Y[n] - self.Y[1])))
            elif self.INIOPT == 3:
                V[1:N + 1] = self.reals(N)
            else:
                V[1:N + 1] = self.reals(1) * N
            self.VINIT = V
            for n in range(1, N + 1):
                self.w('t5cr', n, V[n])

    def node_row(self, L):
        if L > 1:
            self.ELEN[L - 1] = f32(self.Y[L] - self.Y[L - 1])
        self.w('t2r', L, self.KODE[L], self.Y[L], self.DF[L])

    # ------------------------------------------------------------ band equations
    def solve(self, A, R, N, B):
        """A[r][b] 1-based upper band; imposition done by the caller. No pivot test: the double
        run has found the system regular; an exactly zero pivot divides (the trap)."""
        for i in range(1, N):
            p = A[i][1]
            mr = min(N - i + 1, B)
            for j in range(2, mr + 1):
                c = div(A[i][j], p)
                r = i + j - 1
                for k in range(j, mr + 1):
                    A[r][k - j + 1] = f32(A[r][k - j + 1] - f32(c * A[i][k]))
                A[i][j] = c
        for i in range(1, N):
            t = R[i]
            R[i] = div(t, A[i][1])
            for j in range(2, min(N - i + 1, B) + 1):
                R[i + j - 1] = f32(R[i + j - 1] - f32(A[i][j] * t))
        R[N] = div(R[N], A[N][1])
        for i in range(N - 1, 0, -1):
            for k in range(2, min(N - i + 1, B) + 1):
                R[i] = f32(R[i] - f32(A[i][k] * R[i + k - 1]))

    def singular(self, n):
        self.w('singular', n)
        self.wc('singular', n)
        self.status = 2
        self.job_end()

    def impose(self, A, R, N, B, n, v):
        for m in range(2, B + 1):
            k = n - m + 1
            if k >= 1:
                R[k] = f32(R[k] - f32(A[k][m] * v))
                A[k][m] = 0.0
            k = n + m - 1
            if k <= N:
                R[k] = f32(R[k] - f32(A[n][m] * v))
                A[n][m] = 0.0
        A[n][1] = 1.0
        R[n] = v

    def analyse(self):
        N, B, NE, T = self.NUMNP, self.MBAND, self.NUMNP - 1, self.NTYPE
        if T >= 3:
            self.STEPS = div(self.TTOTAL, self.DT)
            self.unmatched_output_times()
        SK = [[0.0] * 4 for _ in range(N + 2)]
        CP = [[0.0] * 4 for _ in range(N + 2)]
        R = [0.0] * (N + 2)
        U = [0.0] * (N + 2) if T < 3 else list(self.VINIT)
        if T == 4:
            s = 0.0
            for k in range(1, NE + 1):
                Km, C, RO, _ = self.mat[self.MT[k]]
                s = f32(s + div(Km, f32(RO * C)))
            self.CVAVG = div(s, float(NE))
            # the drainage path: the whole layer when the pore pressure is prescribed at one end
            # node only, half of it when at both (or neither)
            H = f32(self.Y[N] - self.Y[1])
            self.HDR = H if (self.KODE[1] != 0) != (self.KODE[N] != 0) else div(H, 2.0)
            self.TFCOEF = div(self.CVAVG, f32(self.HDR * self.HDR))
            self.USUM0 = self.integral(self.VINIT)
        for e in range(1, NE + 1):
            Km, C, RO, MD = self.mat[self.MT[e]]
            EF, ECM = [0.0, 0.0], 0.0
            if T >= 3:
                Le = abs(f32(self.Y[self.NI[e]] - self.Y[self.NJ[e]]))
                if T == 3:
                    k = div(f32(self.AREA[e] * Km), Le)
                    c = div(f32(f32(f32(self.AREA[e] * RO) * C) * Le), self.DT)
                else:
                    k = div(Km, f32(RO * Le))
                    c = div(f32(C * Le), self.DT)
                d = f32(c * f32(0.33333334))
                ECM = (d, div(d, 2.0))
            else:
                L = self.ELEN[e]
                k = div(f32(self.AREA[e] * Km), L)
                for tr in self.TR[1:]:
                    if tr[0] == e:
                        load = div(f32(tr[1] * L), 2.0)
                        EF = [f32(EF[0] + load), f32(EF[1] + load)]
                        break
                if self.NBODY == 1:
                    wgt = div(f32(f32(self.AREA[e] * L) * MD), 2.0)
                    EF = [f32(EF[0] + wgt), f32(EF[1] + wgt)]
            R[e] = f32(R[e] + EF[0])
            R[e + 1] = f32(R[e + 1] + EF[1])
            SK[e][1] = f32(SK[e][1] + k)
            SK[e][2] = f32(SK[e][2] - k)
            SK[e + 1][1] = f32(SK[e + 1][1] + k)
            if T >= 3:
                CP[e][1] = f32(CP[e][1] + ECM[0])
                CP[e][2] = f32(CP[e][2] + ECM[1])
                CP[e + 1][1] = f32(CP[e + 1][1] + ECM[0])
        # the double run of the same deck, from the values as held (shadow.py)
        self.shadow = shadow.Shadow(shadow.Deck(
            N, T, B, self.KODE, self.Y, self.DF, self.ELEN, self.AREA, self.MT, self.mat,
            self.NI, self.NJ, self.TR[1:], self.NBODY, getattr(self, 'DT', 0.0),
            getattr(self, 'TTOTAL', 0.0), getattr(self, 'VINIT', None)))
        self.loss = [shadow.NONE] * 3  # nodal values, element results, summary
        istep = 0
        while True:
            istep += 1
            if T >= 3:
                if self.STEPS == 0:  # umbrik's choice: no steps, the first lies at DT
                    self.TELAPS = f32(istep * self.DT)
                else:
                    self.TELAPS = f32(div(float(istep), self.STEPS) * self.TTOTAL)
                if T == 4:
                    self.TFACT = f32(self.TFCOEF * self.TELAPS)
            WK = [row[:] for row in SK]
            for i in range(1, N + 1):
                if T >= 3:
                    R[i] = 0.0
            for i in range(1, N + 1):
                if self.KODE[i] == 0:
                    R[i] = f32(R[i] + self.DF[i])
            for i in range(1, N + 1):
                for b in range(1, B + 1):
                    WK[i][b] = f32(WK[i][b] + CP[i][b])
            for n in range(1, N + 1):
                if self.KODE[n] != 0:
                    self.impose(WK, R, N, B, n, self.DF[n])
            if T >= 3:
                for i in range(1, N + 1):
                    s = 0.0
                    for c in range(1, i):
                        if i - c + 1 <= B:
                            s = f32(s + f32(CP[c][i - c + 1] * U[c]))
                    for b in range(1, B + 1):
                        if i + b - 1 <= N:
                            s = f32(s + f32(CP[i][b] * U[i + b - 1]))
                    if self.KODE[i] != 0:
                        s = 0.0
                    R[i] = f32(R[i] + s)
            if istep == 1:  # the double elimination tests the system once
                bad = self.shadow.factor()
                if bad:
                    self.singular(bad)
            self.solve(WK, R, N, B)
            U = list(R)
            if T < 3:
                self.shadow.solve_steady()
                return self.steady_output(R)
            self.shadow.step()
            self.time_output(R, istep)

    def integral(self, u):
        """The trapezoid rule over the elements in order: (u(e) + u(e+1)) / 2 * |ELEN(e)|."""
        s = 0.0
        for e in range(1, self.NUMNP):
            s = f32(s + f32(div(f32(u[e] + u[e + 1]), 2.0) * abs(self.ELEN[e])))
        return s

    def step_time(self, k):
        if self.STEPS == 0:
            return f32(k * self.DT)
        return f32(div(float(k), self.STEPS) * self.TTOTAL)

    def unmatched_output_times(self):
        """A warning for each output time that no step within the total time matches, every
        step tried in turn (the program tries only the steps next to T / DT)."""
        tol = f32(self.DT * f32(0.45))
        times, k = [], 1
        while self.step_time(k) <= self.TTOTAL:
            times.append(self.step_time(k))
            k += 1
        for t in self.TOUT[1:]:
            if not any(abs(f32(s - t)) < tol for s in times):
                self.warnings += ('umbrik: warning: output time %s matches no time step (steps lie '
                                  'at multiples of DT up to the total time): it is never printed\r\n'
                                  % shortest(t))

    def steady_output(self, u):
        N = self.NUMNP
        self.w('out')
        flow = self.NTYPE == 2
        self.w('flow' if flow else 'stress')
        self.wc('flow' if flow else 'stress')
        self.w('pot' if flow else 'disp')
        for i in range(1, N + 1):
            self.w('noderow', i, u[i])
        self.w('vel' if flow else 'sth')
        g32 = []
        for e in range(1, N):
            g = div(f32(f32(u[e + 1] - u[e]) * self.mat[self.MT[e]][0]), self.ELEN[e])
            g32.append(-g if flow else g)
            self.w('elrow', e, g32[-1])
        self.loss = self.shadow.steady_kinds(u, g32)
        self.loss_end()

    def loss_end(self):
        """The warning line of each kind of at least 0.1%, status 2 when any is above 10%, then
        the job end."""
        text, unusable = shadow.warning_lines(self.loss)
        self.warnings += text
        if unusable:
            self.status = 2
        self.job_end()

    def time_output(self, u, istep):
        tol = f32(self.DT * f32(0.45))
        cons = self.NTYPE == 4
        if istep == 1:  # the first step by its count (its time may lie a rounding above DT)
            self.w('out')
            self.w('cons' if cons else 'temp')
            self.wc('cons' if cons else 'temp')
        if self.TELAPS > self.TTOTAL:
            self.loss_end()
        for t in self.TOUT[1:]:
            if abs(f32(self.TELAPS - t)) < tol:
                break
        else:
            return
        if not cons:
            self.w('ttime', self.TELAPS)
            self.wc('ctime', self.TELAPS)
            self.w('tnode')
            for n in range(1, self.NUMNP + 1):
                self.w('noderow', n, u[n])
            self.loss = shadow.fold(self.loss, self.shadow.step_loss(u))
            return
        deg = f32(1.0 - div(self.integral(u), self.USUM0))
        self.loss = shadow.fold(self.loss, self.shadow.step_loss(u, self.TFACT, deg))
        self.w('ctimeline', self.TELAPS, self.TFACT, deg)
        self.wc('ctime', self.TELAPS)
        self.w('pph')
        for n in range(1, self.NUMNP + 1):
            self.w('pprow', n, u[n])
        if deg >= f32(0.98):
            self.loss_end()


def shortest(v):
    """The fewest significant digits whose decimal rounds back to the 32-bit v, written as
    std::to_chars writes a float without a format: in fixed or in scientific notation (a
    mantissa d.ddd, 'e', the exponent's sign and at least two digits), whichever is shorter, the
    fixed one on a tie."""
    from decimal import Decimal, ROUND_HALF_EVEN
    for p in range(1, 10):
        d = Decimal(v)
        q = d.quantize(Decimal(1).scaleb(d.adjusted() - p + 1), rounding=ROUND_HALF_EVEN)
        if f32(float(q)) == v:
            fixed = format(q.normalize(), 'f')
            if v == 0:
                return fixed
            sign, digits, exponent = q.normalize().as_tuple()
            first = len(digits) - 1 + exponent  # the power of ten of the first digit
            mantissa = str(digits[0]) + ('.' + ''.join(map(str, digits[1:])) if len(digits) > 1 else '')
            scientific = ('-' if sign else '') + mantissa + 'e' + ('-' if first < 0 else '+') + '%02d' % abs(first)
            return fixed if len(fixed) <= len(scientific) else scientific
    raise ValueError(v)


def run_case(name, deck_name, report_name, read_error=None):
    """Writes expected/ of one case; read_error(deck position) gives the stderr of a failed read."""
    case = os.path.join(HERE, name)
    with open(os.path.join(case, 'input', deck_name), newline='') as f:
        lines = f.read().replace('\r\n', '\n').split('\n')
    run = Run(lines)
    arguments = name in cases.ARGUMENT_CASES
    if not arguments:  # an argument answers its question without the prompt
        run.con.record(' GIVE INPUT FILE:  ')
        run.con.read()
        run.con.record(' GIVE OUTPUT FILE: ')
        run.con.read()
    stderr, status = '', 0
    try:
        run.deck()
        run.analyse()
    except JobEnd:
        run.con.stop()
        status = run.status
    except Trap as t:
        stderr, status = t.text, 1
    except (EOFError, ValueError):
        stderr, status = read_error, 1
    if status == 1 and run.con.open:  # the run-time error report ends the open console line
        run.con.out += '\r\n'
    exp = os.path.join(case, 'expected')
    put(os.path.join(exp, 'stdout'), run.con.out)
    put(os.path.join(exp, 'stderr'), run.warnings + stderr)
    put(os.path.join(exp, 'status'), '%d\n' % status)
    put(os.path.join(exp, 'files', report_name), ''.join(r + '\r\n' for r in run.report))
    if arguments:
        put(os.path.join(case, 'args'), deck_name + '\n' + report_name + '\n')
    else:
        put(os.path.join(case, 'stdin'), deck_name + '\n' + report_name + '\n')


if __name__ == '__main__':
    cases.derive_all(run_case)
