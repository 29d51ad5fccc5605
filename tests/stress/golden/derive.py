#!/usr/bin/env python3
# tests/stress/golden/derive.py - derives the expected report, trace and console bytes of the
# korvel end-to-end cases, independently of the program: the records are composed from the
# format texts by hand (see the comments), every real field is edited by tests/golden_f32.py
# from the exact decimal value, and the arithmetic of a full run is redone here in 32-bit
# steps, each formula left to right. The double shadow of a run is the same steps in double
# (in_double), and the warning lines compare the two. Run it from this folder to (re)write the
# case folders; review any diff.
import math
import os
import sys
from decimal import Decimal, ROUND_HALF_EVEN

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..'))
from golden_f32 import f, add, sub, mul, div, sqrt, E, F, I, listed, disk  # noqa: E402

# The console dialogue of every run, as the console shows it: the first character of each
# record is its control character (a blank: a new line), and the read ends the open line.
DIALOGUE = ''.join([
    ' THE PREFIX MUST NOT HAVE MORE THAN 36 CHARACTERS', '\r\n',
    ' ', '\r\n',
    ' The INPUT file must have a .DAT extension', '\r\n',
    ' ', '\r\n',
    ' ENTER THE FILE PREFIX NAME : ', '\r\n',
    ' ', '\r\n'])

sp = ' '.__mul__  # sp(n): n blanks, as nX gives them before a following character


# ---- the deck -------------------------------------------------------------------------------
class Deck:
    def __init__(self, title, ntype, materials, nodes, elements, loads=(), nbody=0):
        self.title, self.ntype, self.nbody = title, ntype, nbody
        self.materials = [None] + [tuple(map(f, m)) for m in materials]   # E, PR, RHO, THICK
        self.nodes = [None] + [(k, f(x), f(y), f(ux), f(uy)) for k, x, y, ux, uy in nodes]
        self.elements = [None] + list(elements)                              # n1..n4, material
        self.loads = [None] + [(i, j, f(a), f(b), f(c), f(d)) for i, j, a, b, c, d in loads]

    def text(self):
        n = lambda v: repr(float(v))
        lines = [self.title, ' '.join(str(v) for v in (len(self.nodes) - 1, len(self.elements) - 1,
                 len(self.materials) - 1, len(self.loads) - 1, self.ntype, self.nbody))]
        lines += [' '.join(n(v) for v in m) for m in self.materials[1:]]
        lines += ['%d %d ' % (i, nd[0]) + ' '.join(n(v) for v in nd[1:])
                  for i, nd in enumerate(self.nodes) if nd]
        lines += ['%d ' % e + ' '.join(str(v) for v in el) for e, el in enumerate(self.elements) if el]
        lines += ['%d %d ' % l[:2] + ' '.join(n(v) for v in l[2:]) for l in self.loads[1:]]
        return ''.join(line + '\r\n' for line in lines).encode()


# ---- the echo (format texts of the deck stage) ----------------------------------------------
def basic_data(title, counts, ntype, nbody):
    out = [title.ljust(104)]                                   # (A104)
    out.append('BASIC DATA:')
    for text, v in zip(['NUMBER OF NODAL POINTS .............. ', 'NUMBER OF ELEMENTS .................. ',
                        'NUMBER OF DIFFERENT MATERIALS ....... ', 'NUMBER OF SURFACE LOADS ............. '], counts):
        out.append(text + I(v, 5))
    out.append('TWO DIMENSIONAL IDEALIZATION ........ ' + I(ntype, 5))
    out += ['     1 = PLANE STRAIN', '     2 = PLANE STRESS', '     3 = AXISYMMETRIC']
    out.append('BODY FORCE CONSIDERATION ............ ' + I(nbody, 5))
    out += ['     1 = IN-Y/Z DIRECTION', '     0 = NO BODY FORCE']
    return out


MATERIAL_HEADING = ['', ' INPUT TABLE 2.. MATERIAL PROPERTIES', '',
                    '  MATERIAL' + sp(5) + 'MODULUS OF' + sp(6) + 'POISSON^S' + sp(7) + 'MATERIAL' + sp(7) + 'MATERIAL',
                    sp(4) + 'NUMBER' + sp(5) + 'ELASTICITY' + sp(8) + '  RATIO' + sp(8) + 'DENSITY' + sp(6) + 'THICKNESS']
NODE_HEADING = ['', ' INPUT TABLE 3.. NODAL POINT DATA ', '',
                sp(5) + 'NODAL' + sp(44) + 'R/X-DISP.' + sp(6) + 'Z/Y-DISP.',
                sp(5) + 'POINT' + sp(5) + 'TYPE' + sp(9) + 'R/X' + sp(12) + 'Z/Y' + sp(8) + 'OR LOAD' + sp(8) + 'OR LOAD']
ELEMENT_HEADING = ['', ' INPUT TABLE 4.. ELEMENT DATA     ', '', sp(11) + 'GLOBAL INDICES OF ELEMENT NODES',
                   sp(3) + 'ELEMENT' + sp(7) + '1' + sp(7) + '2' + sp(7) + '3' + sp(7) + '4' + sp(2) + 'MATERIAL']
LOAD_HEADING = ['', ' INPUT TABLE 5.. SURFACE LOADING DATA', '', sp(17) + 'SURFACE LOAD INTENSITIES AT NODES',
                sp(4) + 'NODE I' + sp(4) + 'NODE J' + sp(10) + 'XI' + sp(10) + 'XJ' + sp(10) + 'YI' + sp(10) + 'YJ']


def material_row(m, mat): return I(m, 10) + ''.join(E(v, 15, 4) for v in mat)          # (I10,4E15.4)
def node_row(k, nd): return I(k, 9) + I(nd[0], 9) + ''.join(E(v, 15, 4) for v in nd[1:])  # (2I9,4E15.4)
def element_row(j, el): return I(j, 10) + ''.join(I(v, 8) for v in el[:4]) + I(el[4], 10)  # (I10,4I8,I10)
def load_row(l): return I(l[0], 10) + I(l[1], 10) + ''.join(E(v, 12, 4) for v in l[2:])   # (2I10,4E12.4)


def echo(deck):
    nn, ne, nm, nl = (len(deck.nodes) - 1, len(deck.elements) - 1, len(deck.materials) - 1, len(deck.loads) - 1)
    out = basic_data(deck.title, (nn, ne, nm, nl), deck.ntype, deck.nbody)
    out += MATERIAL_HEADING + [material_row(m, deck.materials[m]) for m in range(1, nm + 1)]
    out += NODE_HEADING + [node_row(k, deck.nodes[k]) for k in range(1, nn + 1)]
    out += ELEMENT_HEADING + [element_row(j, deck.elements[j]) for j in range(1, ne + 1)]
    if nl:
        out += LOAD_HEADING + [load_row(deck.loads[l]) for l in range(1, nl + 1)]
    return out


def band_block(iband, neq):  # seven list-directed records
    return [listed('MATRIX BANDWIDTH (IBAND) ............. ', iband),
            listed('NUMBER OF EQUATION (NEQ) ............. ', neq), listed(''),
            listed('MAXIMUM BANDWIDTH (MAXBW) ............ ', 35),
            listed('MAXIMUM NUMBER OF ELEMENTS (MAXEL) ... ', 220),
            listed('MAXIMUM NUMBER OF NODES (MAXNP) ...... ', 220), listed('')]


def console(records, stop=False):
    """Console bytes after the dialogue: each record without its control character (a blank),
    preceded by CR LF when a line is open; the stop text; a last CR LF for an open line."""
    out = ''.join(('\r\n' if i else '') + r[1:] for i, r in enumerate(records))
    if stop:
        out += ('\r\n' if records else '') + 'Stop - Program terminated.\r\n'
    if records:
        out += '\r\n'
    return DIALOGUE + out


# ---- the analysis in 32-bit steps -----------------------------------------------------------
class Analysis:
    def __init__(self, deck):
        self.d, self.trace = deck, []
        self.nstr = 4 if deck.ntype == 3 else 3

    def rows(self, m, nrows, ncols):  # (8(2X, E10.4)) and its kin: one record per row
        for i in range(1, nrows + 1):
            self.trace.append(''.join(sp(2) + E(m[i][j], 10, 4) for j in range(1, ncols + 1)))
        self.trace.append(listed(''))

    def geometry(self, e):
        el, nd = self.d.elements[e], self.d.nodes
        X = [None] + [nd[el[c]][1] for c in range(4)]
        Y = [None] + [nd[el[c]][2] for c in range(4)]
        g = {'X': X, 'Y': Y}
        for i, j in ((1, 2), (1, 3), (1, 4), (2, 3), (2, 4), (3, 4)):
            g['X%d%d' % (i, j)] = sub(X[i], X[j])
            g['Y%d%d' % (i, j)] = sub(Y[i], Y[j])
        g['XC'] = div(add(add(add(X[2], X[3]), X[4]), X[1]), 4.0)
        g['YC'] = div(add(add(add(Y[2], Y[3]), Y[4]), Y[1]), 4.0)
        g['AREA'] = div(sub(mul(g['X13'], g['Y24']), mul(g['Y13'], g['X24'])), 2.0)
        self.g = g

    def strain(self, e, s, t):
        g = self.g
        det = div(add(add(sub(mul(g['X13'], g['Y24']), mul(g['Y13'], g['X24'])),
                          mul(sub(mul(g['Y12'], g['X34']), mul(g['Y34'], g['X12'])), s)),
                      mul(sub(mul(g['Y14'], g['X23']), mul(g['Y23'], g['X14'])), t)), 8.0)
        D = mul(8.0, det)
        x = lambda n: g['X' + n]
        y = lambda n: g['Y' + n]
        dx = [None, div(sub(sub(y('24'), mul(y('34'), s)), mul(y('23'), t)), D),
              div(add(add(-y('13'), mul(y('34'), s)), mul(y('14'), t)), D),
              div(sub(add(-y('24'), mul(y('12'), s)), mul(y('14'), t)), D),
              div(add(sub(y('13'), mul(y('12'), s)), mul(y('23'), t)), D)]
        dy = [None, div(add(add(-x('24'), mul(x('34'), s)), mul(x('23'), t)), D),
              div(sub(sub(x('13'), mul(x('34'), s)), mul(x('14'), t)), D),
              div(add(sub(x('24'), mul(x('12'), s)), mul(x('14'), t)), D),
              div(sub(add(-x('13'), mul(x('12'), s)), mul(x('23'), t)), D)]
        B = [[0.0] * 9 for _ in range(5)]
        for i in range(1, 5):
            B[1][2 * i - 1], B[2][2 * i], B[3][2 * i - 1], B[3][2 * i] = dx[i], dy[i], dy[i], dx[i]
        r = None
        if self.d.ntype == 3:
            N = [None, mul(mul(sub(1.0, s), sub(1.0, t)), 0.25), mul(mul(add(s, 1.0), sub(1.0, t)), 0.25),
                 mul(mul(add(s, 1.0), add(t, 1.0)), 0.25), mul(mul(add(t, 1.0), sub(1.0, s)), 0.25)]
            X = g['X']
            r = add(add(add(mul(X[1], N[1]), mul(X[2], N[2])), mul(X[3], N[3])), mul(X[4], N[4]))
            for i in range(1, 5):
                B[4][2 * i - 1] = div(N[i], r)
        self.B, self.DET, self.r = B, det, r
        self.trace += ['Matrix [B] for element:' + I(e, 4), 's = ' + E(s, 10, 3) + '  t = ' + E(t, 10, 3)]
        self.rows(B, self.nstr, 8)

    def constitutive(self, e):
        Em, nu = self.d.materials[self.d.elements[e][4]][:2]
        C = [[0.0] * 5 for _ in range(5)]
        if self.d.ntype == 2:
            C[1][1], C[1][2], C[2][2], C[3][3] = 1.0, nu, 1.0, div(sub(1.0, nu), 2.0)
            factor = div(Em, sub(1.0, mul(nu, nu)))
        else:
            C[1][1], C[1][2], C[2][2] = sub(1.0, nu), nu, sub(1.0, nu)
            C[3][3] = div(sub(1.0, mul(2.0, nu)), 2.0)
            if self.d.ntype == 3:
                C[1][4], C[2][4], C[4][4] = nu, nu, sub(1.0, nu)
            factor = div(Em, mul(sub(1.0, mul(2.0, nu)), add(1.0, nu)))
        for i in range(1, self.nstr + 1):
            for j in range(i, self.nstr + 1):
                C[i][j] = mul(C[i][j], factor)
                C[j][i] = C[i][j]
        self.C = C
        self.trace.append('Matrix [C] for element: ' + I(e, 4))
        self.rows(C, self.nstr, self.nstr)

    def product(self, e):
        CB = [[0.0] * 9 for _ in range(5)]
        for i in range(1, self.nstr + 1):
            for j in range(1, 9):
                acc = 0.0
                for k in range(1, self.nstr + 1):
                    acc = add(acc, mul(self.C[i][k], self.B[k][j]))
                CB[i][j] = acc
        self.CB = CB
        self.trace.append('Product [C][B] for element:' + I(e, 4))
        self.rows(CB, self.nstr, 8)

    def stiffness(self, e):
        QK = [[0.0] * 9 for _ in range(9)]
        self.constitutive(e)
        self.geometry(e)
        g = GAUSS   # the 32-bit abscissa, in the shadow too (widened)
        for ss, st in ((-1, -1), (1, -1), (1, 1), (-1, 1)):
            self.strain(e, ss * g, st * g)
            self.product(e)
            for i in range(1, 9):
                for j in range(1, 9):
                    acc = 0.0
                    for k in range(1, self.nstr + 1):
                        # B(k,i) CB(k,j) |J| (times r about the axis), left to right
                        term = mul(mul(self.B[k][i], self.CB[k][j]), self.DET)
                        if self.d.ntype == 3:
                            term = mul(term, self.r)
                        acc = add(acc, term)
                    QK[i][j] = add(QK[i][j], acc)
        self.trace += ['           T', 'Product [B] [C][B] for element:' + I(e, 4)]
        self.rows(QK, 8, 8)
        h = self.d.materials[self.d.elements[e][4]][3]
        QK = [[mul(v, h) for v in row] for row in QK]
        self.trace += ['            T', 'Product h[B] [C][B]|J| = QK() for element:' + I(e, 4)]
        self.rows(QK, 8, 8)
        return QK

    def vector(self, R, fx, fy, neq):
        for k in range(1, neq // 2 + 1):
            self.trace.append(fx + I(k, 4) + sp(3) + E(R[2 * k - 1], 10, 4))
            self.trace.append(fy + I(k, 4) + sp(3) + E(R[2 * k], 10, 4))

    def substitute(self, AK, R, neq, mr):   # substituteBand on the factors, in 32-bit steps
        for i in range(1, neq):
            t = R[i]
            R[i] = div(t, AK[i][1])
            for j in range(2, mr(i) + 1):
                R[i + j - 1] = sub(R[i + j - 1], mul(AK[i][j], t))
        R[neq] = div(R[neq], AK[neq][1])
        for i in range(neq - 1, 0, -1):
            for k in range(2, mr(i) + 1):
                R[i] = sub(R[i], mul(AK[i][k], R[i + k - 1]))

    def singular(self, eq, iband, neq):
        """The run that a failing pivot of equation eq stops: the node and direction of eq on
        the report and the console, the stop; the trace ends with the adjusted system."""
        node, direction = (eq + 1) // 2, 'R/X' if eq % 2 == 1 else 'Z/Y'
        msgs = [' SINGULAR SYSTEM: NO STIFFNESS LEFT AT NODE' + I(node, 5) + ', ' + direction + ' DIRECTION',
                ' NO SUPPORT AGAINST RIGID MOTION, OR A ZERO MATERIAL CONSTANT. PROGRAM ENDING.']
        cons = console(band_block(iband, neq) + [listed('')] * 2 + msgs, stop=True)
        return echo(self.d) + msgs, self.trace, cons

    def assemble(self):
        """Stiffness, loads and prescribed displacements, traced: (AK, R, neq, iband)."""
        d = self.d
        nn, ne = len(d.nodes) - 1, len(d.elements) - 1
        neq = 2 * nn
        iband = 2 * max(abs(a - b) for el in d.elements[1:] for a in el[:4] for b in el[:4]) + 2
        self.trace += band_block(iband, neq)
        AK = [[0.0] * (iband + 1) for _ in range(neq + 1)]
        for e in range(1, ne + 1):
            QK = self.stiffness(e)
            el = d.elements[e]
            LM = [None] + [v for c in range(4) for v in (2 * el[c] - 1, 2 * el[c])]
            for i in range(1, 9):
                for j in range(1, 9):
                    k = LM[j] - LM[i] + 1
                    if k > 0:
                        AK[LM[i]][k] = add(AK[LM[i]][k], QK[i][j])
        R = [0.0] * (neq + 1)
        for n in range(1, nn + 1):   # nodal loads (no body force in these cases)
            kode, _, _, ux, uy = d.nodes[n]
            if kode in (0, 2): R[2 * n - 1] = add(R[2 * n - 1], ux)
            if kode in (0, 1): R[2 * n] = add(R[2 * n], uy)
        for l in d.loads[1:]:
            Ii, J, xi, xj, yi, yj = l
            X = lambda n: d.nodes[n][1]
            Y = lambda n: d.nodes[n][2]
            dx, dy = sub(X(J), X(Ii)), sub(Y(J), Y(Ii))
            L = sqrt(add(mul(dx, dx), mul(dy, dy)))
            if d.ntype == 3:
                xi, xj, yi, yj = mul(xi, X(Ii)), mul(xj, X(J)), mul(yi, X(Ii)), mul(yj, X(J))
            h = next(d.materials[el[4]][3] for el in d.elements[1:] if Ii in el[:4] and J in el[:4])
            pxi, pxj, pyi, pyj = (mul(mul(v, h), L) for v in (xi, xj, yi, yj))
            R[2 * Ii - 1] = add(R[2 * Ii - 1], add(div(pxi, 3.0), div(pxj, 6.0)))
            R[2 * J - 1] = add(R[2 * J - 1], add(div(pxi, 6.0), div(pxj, 3.0)))
            R[2 * Ii] = add(R[2 * Ii], add(div(pyi, 3.0), div(pyj, 6.0)))
            R[2 * J] = add(R[2 * J], add(div(pyi, 6.0), div(pyj, 3.0)))
        self.trace.append('Load Vector {R} for entire mesh:')
        self.vector(R, 'Qx for node', 'Qy for node', neq)
        self.trace.append(listed(''))
        def impose(n, v):
            for m in range(2, iband + 1):
                k = n - m + 1
                if k >= 1:
                    R[k] = sub(R[k], mul(AK[k][m], v)); AK[k][m] = 0.0
                k = n + m - 1
                if k <= neq:
                    R[k] = sub(R[k], mul(AK[n][m], v)); AK[n][m] = 0.0
            AK[n][1], R[n] = 1.0, v
        for n in range(1, nn + 1):
            kode, _, _, ux, uy = d.nodes[n]
            if kode in (1, 3): impose(2 * n - 1, ux)
            if kode in (2, 3): impose(2 * n, uy)
        self.trace.append(listed('Array AK(,) after adjusting for displacements:'))
        for i in range(1, neq + 1):   # (^(2X,E10.4)) with ^ = IBAND
            self.trace.append(''.join(sp(2) + E(AK[i][j], 10, 4) for j in range(1, iband + 1)))
        self.trace += [listed(''), listed('Array R() after adjusting for displacements:')]
        self.vector(R, 'Rx Node', 'Ry Node', neq)
        self.trace.append(listed(''))
        return AK, R, neq, iband

    def factor(self, AK, neq, iband, test):
        """factorBand row by row; with test, returns the first equation whose pivot p has
        |p| <= 2^-36 |d| (d its diagonal as assembled; p = 0 included), else 0."""
        mr = lambda i: min(neq - i + 1, iband)
        d0 = [row[1] for row in AK]
        fails = lambda i: test and abs(AK[i][1]) <= 2.0 ** -36 * abs(d0[i])
        for i in range(1, neq):
            if fails(i):
                return i
            p = AK[i][1]
            for j in range(2, mr(i) + 1):
                c = div(AK[i][j], p)
                r = i + j - 1
                for k in range(j, mr(i) + 1):
                    AK[r][k - j + 1] = sub(AK[r][k - j + 1], mul(c, AK[i][k]))
                AK[i][j] = c
        return neq if fails(neq) else 0

    def centroid(self, e, R):
        """The centroid stage of element e: Q, [B] at the centroid, [C], [C][B], SIG(1..7), and
        the largest sum of |CB(i,j) Q(j)| of its stresses (their terms)."""
        el = self.d.elements[e]
        Q = [None] + [R[v] for c in range(4) for v in (2 * el[c] - 1, 2 * el[c])]
        nnode = 3 if el[3] == el[2] else 4
        self.trace.append('Vector {q} for element:' + I(e, 4))
        self.trace += [E(Q[j], 10, 4) for j in range(1, 2 * nnode + 1)] + [listed('')]
        self.geometry(e)
        self.strain(e, 0.0, 0.0)
        self.constitutive(e)
        self.product(e)
        S = [None]
        for i in range(1, 5):
            acc = 0.0
            for j in range(1, 9):
                acc = add(acc, mul(self.CB[i][j] if i <= self.nstr else 0.0, Q[j]))
            S.append(acc)
        avg, diff = div(add(S[1], S[2]), 2.0), div(sub(S[1], S[2]), 2.0)
        rad = sqrt(add(mul(S[3], S[3]), mul(diff, diff)))
        shear = 0.0 if S[3] == 0 else S[3]
        S += [add(rad, avg), sub(avg, rad), mul(f(math.atan2(shear, diff)), f(28.648))]
        terms = max(sum(abs(self.CB[i][j] * Q[j]) for j in range(1, 9)) for i in range(1, self.nstr + 1))
        return S, terms

    def shadow(self):
        """The double shadow (call through in_double): the failing equation, or the
        displacements, the printed stresses of every element (sx, sy, txy, hoop, s1, s2) and
        the largest of their terms."""
        AK, R, neq, iband = self.assemble()
        failed = self.factor(AK, neq, iband, True)
        if failed:
            return failed, None, None, 0.0
        self.substitute(AK, R, neq, lambda i: min(neq - i + 1, iband))
        stresses, terms = [], 0.0
        for e in range(1, len(self.d.elements)):
            S, t = self.centroid(e, R)
            stresses += S[1:7]
            terms = max(terms, t)
        return 0, R, stresses, terms

    def run(self):
        self.warning = ''
        d = self.d
        nn, ne = len(d.nodes) - 1, len(d.elements) - 1
        AK, R, neq, iband = self.assemble()
        failed, R64, S64, terms = in_double(lambda: Analysis(d).shadow())
        if failed:   # the singular test is the double elimination's
            return self.singular(failed, iband, neq)
        self.factor(AK, neq, iband, False)
        self.substitute(AK, R, neq, lambda i: min(neq - i + 1, iband))
        report = echo(d) + ['', ' OUTPUT TABLE 1.. NODAL DISPLACEMENTS', '',
                            sp(13) + 'NODE' + sp(9) + 'U=R/X-DISP.' + sp(9) + 'V=R/Y-DISP.']
        report += [sp(5) + I(n, 12) + E(R[2 * n - 1], 20, 8) + E(R[2 * n], 20, 8) for n in range(1, nn + 1)]
        self.trace.append('Displacement Vector {q} for entire mesh:')
        self.vector(R, 'u for node', 'v for node', neq)
        self.trace.append(listed(' '))
        report += ['', '', 'OUTPUT TABLE 2.. STRESSES AT ELEMENT CENTROIDS']
        S32 = []
        for e in range(1, ne + 1):
            S, _ = self.centroid(e, R)
            S32 += S[1:7]
            p = lambda v: E(v, 12, 4, 1)   # 1P,E12.4
            if d.ntype == 3:
                report += ['', ' ELEMENT' + I(e, 5) + ',' + sp(2) + 'R = ' + F(self.g['XC'], 10, 2) + ',' + sp(2) + 'Z = ' + F(self.g['YC'], 10, 2),
                           sp(3) + 'SIGMA(R)' + sp(4) + 'SIGMA(Z)' + sp(4) + 'TAU(R,Z)' + sp(4) + 'SIGMA(0)' + sp(4) + 'SIGMA(1)' + sp(4) + 'SIGMA(2)',
                           ''.join(p(S[i]) for i in range(1, 7)), '  ANGLE', p(S[7])]
            else:
                report += ['', ' ELEMENT' + I(e, 5) + ',' + sp(2) + 'X = ' + F(self.g['XC'], 10, 2) + ',' + sp(2) + 'Y = ' + F(self.g['YC'], 10, 2),
                           sp(3) + 'SIGMA(X)' + sp(4) + 'SIGMA(Y)' + sp(4) + 'TAU(X,Y)' + sp(4) + 'SIGMA(1)' + sp(4) + 'SIGMA(2)' + sp(4) + 'ANGLE',
                           ''.join(p(S[i]) for i in (1, 2, 3, 5, 6, 7))]
        stress_scale = terms if max(abs(v) for v in S64) <= 2.0 ** -40 * terms else 0.0
        self.losses = [loss_of('displacements', 'node', R[1:], R64[1:], 2),
                       loss_of('centroid stresses', 'element', S32, S64, 6, stress_scale)]
        self.warning = ''.join(warning_line(*l) for l in self.losses)
        self.unusable = any(l[2] > 0.1 for l in self.losses)
        cons = console(band_block(iband, neq) + [listed('')] * 3 + [listed('Analysis Complete')],
                       stop=self.unusable)
        return report, self.trace, cons


# ---- the double shadow and the measured loss ------------------------------------------------
GAUSS = div(1.0, sqrt(3.0))   # the Gauss abscissa as a 32-bit constant


def in_double(run):
    """run() with the arithmetic of this script in double: every operation the 32-bit steps
    round to a float is left as the double result (Python floats), on the same values in the
    same order, so the shadow of a run is the program's shadow operation for operation."""
    g = globals()
    saved = {k: g[k] for k in ('add', 'sub', 'mul', 'div', 'sqrt')}
    g.update(add=lambda a, b: a + b, sub=lambda a, b: a - b, mul=lambda a, b: a * b,
             div=lambda a, b: a / b, sqrt=math.sqrt)
    try:
        return run()
    finally:
        g.update(saved)


def loss_of(kind, place, r32, r64, m, scale=0.0):
    """(kind, place, loss, at): max |r32 - r64| over the kind / max(max |r64|, scale); at is the
    item of the first largest difference."""
    diff, at = 0.0, 0
    for t, (a, b) in enumerate(zip(r32, r64)):
        if abs(a - b) > diff:
            diff, at = abs(a - b), 1 + t // m
    divisor = max(max(abs(v) for v in r64), scale)
    return kind, place, (diff / divisor if divisor > 0 else (1.0 if diff > 0 else 0.0)), at


HINT = ('a slender part or long thin elements leave the 32-bit solution too few digits; femtool '
        'export --refine --csv gives the results of the double-precision solution')


def warning_line(kind, place, loss, at):
    """The line of one kind from 0.1%: the percentage with two decimals of the double 100 x loss
    (its exact decimal, half to even); above 10% the results are said not usable."""
    if loss < 1.0e-3:
        return ''
    pct = (Decimal(100.0 * loss)).quantize(Decimal('0.01'), rounding=ROUND_HALF_EVEN)
    sep = ': the 32-bit results are not usable; ' if loss > 0.1 else '; '
    return 'korvel: warning: 32-bit rounding moved the printed %s by up to %s%% (at %s %d)%s%s\r\n' % (
        kind, pct, place, at, sep, HINT)


# ---- writing a case folder ------------------------------------------------------------------
def write_case(name, prefix, deck_bytes, stdout, files, stderr='', status=None, args=None):
    # korvel stops only for a deck fault, and a run that a deck fault stopped ends with status 2;
    # a run that ends with "Analysis Complete" has status 0. Run-time errors give theirs (1).
    if status is None:
        status = 2 if stdout.endswith('Stop - Program terminated.\r\n\r\n') or \
            stdout.endswith('Stop - Program terminated.\r\n') else 0
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), name)
    os.makedirs(os.path.join(root, 'expected/files'), exist_ok=True)
    if deck_bytes is not None:
        os.makedirs(os.path.join(root, 'input'), exist_ok=True)
    def put(rel, data):
        with open(os.path.join(root, rel), 'wb') as fh:
            fh.write(data if isinstance(data, bytes) else data.encode())
    if deck_bytes is not None:
        put('input/%s.dat' % prefix, deck_bytes)
    if args is None:
        put('stdin', prefix + '\n')
    else:   # the arguments answer the dialogue: no stdin, no prompts
        put('args', ''.join(a + '\n' for a in args))
    put('expected/stdout', stdout)
    put('expected/stderr', stderr)
    put('expected/status', '%d\n' % status)
    for fname, data in files.items():
        put('expected/files/' + fname, data)


# ---- the cases ------------------------------------------------------------------------------
def square(kodes, title='ONE ELEMENT IN PLANE STRESS', ntype=2, corners=(1, 2, 3, 4), mat=(1000.0, 0.0, 0.0, 1.0),
           loads=((2, 3, 10.0, 10.0, 0.0, 0.0),)):
    coords = [(0.0, 0.0), (1.0, 0.0), (1.0, 1.0), (0.0, 1.0)]
    nodes = [(k, x, y, 0.0, 0.0) for k, (x, y) in zip(kodes, coords)]
    return Deck(title, ntype, [mat], nodes, [tuple(corners) + (1,)], loads)


def main():
    # A full run: the unit square in plane stress, nu = 0, pulled by 10 on its right edge.
    deck = square((3, 2, 0, 1))
    report, trace, cons = Analysis(deck).run()
    write_case('one_element', 'one', deck.text(), cons, {'one.out': disk(report), 'one.mtx': disk(trace)})

    # A full run about the axis: a ring 1 <= r <= 2, 0 <= z <= 1, pressure 1 inside, w held.
    deck = Deck('RING UNDER INTERNAL PRESSURE', 3, [(1000.0, 0.3, 0.0, 1.0)],
                [(2, 1.0, 0.0, 0.0, 0.0), (2, 2.0, 0.0, 0.0, 0.0), (2, 2.0, 1.0, 0.0, 0.0), (2, 1.0, 1.0, 0.0, 0.0)],
                [(1, 2, 3, 4, 1)], [(4, 1, 1.0, 1.0, 0.0, 0.0)])
    report, trace, cons = Analysis(deck).run()
    write_case('one_element_axi', 'ring', deck.text(), cons, {'ring.out': disk(report), 'ring.mtx': disk(trace)})

    # A ring off the unit radii, 1.3 <= r <= 2.7, 0 <= z <= 0.7: here the order of the product
    # B CB |J| r shows in the report; (B CB)(|J| r) would print other last digits.
    deck = Deck('RING OFF THE UNIT RADII', 3, [(1000.0, 0.3, 0.0, 1.0)],
                [(2, 1.3, 0.0, 0.0, 0.0), (2, 2.7, 0.0, 0.0, 0.0), (2, 2.7, 0.7, 0.0, 0.0), (2, 1.3, 0.7, 0.0, 0.0)],
                [(1, 2, 3, 4, 1)], [(4, 1, 1.0, 1.0, 0.0, 0.0)])
    report, trace, cons = Analysis(deck).run()
    write_case('ring_offset', 'ring2', deck.text(), cons, {'ring2.out': disk(report), 'ring2.mtx': disk(trace)})

    # The corners listed clockwise: the trace holds the band block and [C], then the messages.
    deck = square((3, 2, 0, 1), title='CLOCKWISE', corners=(1, 4, 3, 2))
    a = Analysis(deck)
    a.constitutive(1)
    msgs = [listed('NEGATIVE AREA FOR ELEMENT NUMBER', 1), listed('PROGRAM ENDING!')]
    write_case('clockwise', 'cw', deck.text(), console(band_block(8, 8) + [listed('')] + msgs, stop=True),
               {'cw.out': disk(echo(deck) + msgs), 'cw.mtx': disk(band_block(8, 8) + a.trace + msgs)})

    # A node difference of 17 in one element: IBAND 36 > 35.
    nodes = [(3, 0.0, 0.0, 0.0, 0.0)] + [(0, float(j), 0.0, 0.0, 0.0) for j in range(1, 17)] + [(0, 17.0, 1.0, 0.0, 0.0)]
    deck = Deck('BAND TOO WIDE', 2, [(1000.0, 0.0, 0.0, 1.0)], nodes, [(1, 2, 18, 17, 1)])
    text = deck.text().decode().split('\r\n')
    text = text[:4] + [text[-3]] + text[-2:]            # only nodes 1 and 18: 2..17 generated
    deck_text = '\r\n'.join(text).encode()
    # generated nodes: X(j) = X(j-1) + (17 - 0)/17 and Y(j) = Y(j-1) + (1 - 0)/17, in floats
    dx, dy = div(17.0, 17.0), div(1.0, 17.0)
    x, y = 0.0, 0.0
    gen = [None, nodes[0]]
    for j in range(2, 18):
        x, y = add(x, dx), add(y, dy)
        gen.append((0, x, y, 0.0, 0.0))
    gen.append((0, f(17.0), f(1.0), 0.0, 0.0))
    deck.nodes = gen
    msg = [listed('PROGRAM ENDING, MAXIMUM BANDWIDTH EXCEEDED.')]
    write_case('iband_36', 'wide', deck_text, console(band_block(36, 36) + msg, stop=True),
               {'wide.out': disk(echo(deck) + band_block(36, 36) + msg), 'wide.mtx': disk(band_block(36, 36) + msg)})

    # Card errors: node 3 twice, element 1 twice; nodes 2, 4, 5 and element 2 generated.
    deck_text = '\r\n'.join(['CARD ERRORS', '6 3 1 0 2 0', '1000. 0.25 0.0 1.0',
                             '1 3 0.0 0.0 0.0 0.0', '3 1 0.0 2.0 0.0 0.0', '3 1 0.0 2.0 0.0 0.0',
                             '6 0 3.0 2.0 0.0 0.0', '1 1 2 3 4 1', '1 1 2 3 4 1', '3 3 4 5 6 1', '']).encode()
    out = basic_data('CARD ERRORS', (6, 3, 1, 0), 2, 0) + MATERIAL_HEADING
    out += [material_row(1, (1000.0, 0.25, 0.0, 1.0)), *NODE_HEADING,
            node_row(1, (3, 0.0, 0.0, 0.0, 0.0)),
            node_row(2, (0, 0.0, 1.0, 0.0, 0.0)),     # DX = 0/2, DY = 2/2
            node_row(3, (1, 0.0, 2.0, 0.0, 0.0)),
            listed('ERROR IN MATERAIL NUMBER: ', 3), node_row(3, (1, 0.0, 2.0, 0.0, 0.0)),
            node_row(4, (0, 1.0, 2.0, 0.0, 0.0)),     # DX = 3/3, DY = 0/3
            node_row(5, (0, 2.0, 2.0, 0.0, 0.0)), node_row(6, (0, 3.0, 2.0, 0.0, 0.0)), *ELEMENT_HEADING,
            element_row(1, (1, 2, 3, 4, 1)),
            sp(5) + 'ERROR IN ELEMENT CARD NO.' + I(1, 5), '', listed(1, 1, 2, 3, 4, 1),
            element_row(2, (2, 3, 4, 5, 1)), element_row(3, (3, 4, 5, 6, 1)),
            '', '', '', ' ASSEMBLY AND SOLUTION WILL NOT BE PERFORMED,' + I(2, 5) + '  FATAL CARD ERRORS  ']
    write_case('card_errors', 'cards', deck_text, console([], stop=True), {'cards.out': disk(out), 'cards.mtx': b''})

    # Null fields on repeated cards keep what the card's slot held: node 2 is repeated with only
    # Y given (the slash ends the card), then with a null number, which repeats the number of
    # the card before (2 again); element 1 is repeated with only its fourth corner. Node 3 is
    # generated from node 2 as the repeated cards left it, (7, 7), towards node 4 at (0, 1).
    deck_text = '\r\n'.join(['NULL FIELDS', '4 2 1 0 2 0', '1000. 0.25 0.0 1.0',
                             '1 3 0.0 0.0 0.0 0.0', '2 2 1.0 0.0 0.5 0.0', '2,,,5.0/',
                             ',0 7.0 7.0 0.0 0.0', '4 1 0.0 1.0 0.0 0.0',
                             '1 1 2 3 4 1', '1,,,,9/', '2 2 3 4 4 1', '']).encode()
    out = basic_data('NULL FIELDS', (4, 2, 1, 0), 2, 0) + MATERIAL_HEADING
    out += [material_row(1, (1000.0, 0.25, 0.0, 1.0)), *NODE_HEADING,
            node_row(1, (3, 0.0, 0.0, 0.0, 0.0)), node_row(2, (2, 1.0, 0.0, 0.5, 0.0)),
            listed('ERROR IN MATERAIL NUMBER: ', 2), node_row(2, (2, 1.0, 5.0, 0.5, 0.0)),
            listed('ERROR IN MATERAIL NUMBER: ', 2), node_row(2, (0, 7.0, 7.0, 0.0, 0.0)),
            node_row(3, (0, 3.5, 4.0, 0.0, 0.0)),     # D = 2: DX = (0 - 7)/2, DY = (1 - 7)/2
            node_row(4, (1, 0.0, 1.0, 0.0, 0.0)), *ELEMENT_HEADING,
            element_row(1, (1, 2, 3, 4, 1)),
            sp(5) + 'ERROR IN ELEMENT CARD NO.' + I(1, 5), '', listed(1, 1, 2, 3, 9, 1),
            element_row(2, (2, 3, 4, 4, 1)),
            '', '', '', ' ASSEMBLY AND SOLUTION WILL NOT BE PERFORMED,' + I(3, 5) + '  FATAL CARD ERRORS  ']
    write_case('null_fields', 'nulls', deck_text, console([], stop=True), {'nulls.out': disk(out), 'nulls.mtx': b''})

    # 221 nodes: the basic data block, then the limit messages on the console.
    deck_text = b'TOO MANY NODES\r\n221 1 1 0 2 0\r\n'
    msgs = [' Maximum number of nodes has been exceeded!', ' Maximum number of nodes is, ' + I(220, 4),
            ' PROGRAM WILL STOP']
    write_case('node_limit', 'many', deck_text, console(msgs, stop=True),
               {'many.out': disk(basic_data('TOO MANY NODES', (221, 1, 1, 0), 2, 0)), 'many.mtx': b''})

    # Deck errors that would reach outside a table or name what does not exist: each is refused
    # with its message on the report (after the echo so far) and the console, then the stop.
    def refused(name, prefix, deck_text, report, msg):
        msg = [listed(*msg)]
        write_case(name, prefix, deck_text, console(msg, stop=True),
                   {prefix + '.out': disk(report + msg), prefix + '.mtx': b''})
    # A corner node above NUMNP: the deck is refused after the element's echo.
    deck = square((3, 2, 0, 1), title='BAD CORNER', corners=(1, 2, 3, 5), loads=())
    refused('bad_corner', 'bad', deck.text(), echo(deck), ('DECK ERROR: CORNER NODE OUTSIDE 1..NUMNP IN ELEMENT', 1))
    # A node number far above NUMNP: no slot of the node tables is written.
    refused('node_out_of_range', 'far',
            b'FAR NODE\r\n4 1 1 0 2 0\r\n1000. 0.25 0.0 1.0\r\n1 3 0 0 0 0\r\n999999 0 1 0 0 0\r\n',
            basic_data('FAR NODE', (4, 1, 1, 0), 2, 0) + MATERIAL_HEADING
            + [material_row(1, (1000.0, 0.25, 0.0, 1.0))] + NODE_HEADING + [node_row(1, (3, 0.0, 0.0, 0.0, 0.0))],
            ('DECK ERROR: NODE NUMBER OUTSIDE 1..NUMNP:', 999999))
    # An idealization code other than 1, 2 or 3, refused right after the basic data.
    refused('ntype_bad', 'kind', b'BAD NTYPE\r\n4 1 1 0 7 0\r\n',
            basic_data('BAD NTYPE', (4, 1, 1, 0), 7, 0), ('DECK ERROR: IDEALIZATION NTYPE NOT 1, 2 OR 3:', 7))
    # A surface load from node 1 to node 6 of a strip of two elements: no element holds both.
    deck = Deck('EDGE ACROSS TWO ELEMENTS', 2, [(1000.0, 0.0, 0.0, 1.0)],
                [(3, 0.0, 0.0, 0.0, 0.0), (0, 1.0, 0.0, 0.0, 0.0), (0, 1.0, 1.0, 0.0, 0.0),
                 (1, 0.0, 1.0, 0.0, 0.0), (0, 2.0, 0.0, 0.0, 0.0), (0, 2.0, 1.0, 0.0, 0.0)],
                [(1, 2, 3, 4, 1), (2, 5, 6, 3, 1)], [(1, 6, 1.0, 1.0, 0.0, 0.0)])
    refused('load_no_common_element', 'edge', deck.text(), echo(deck),
            ('DECK ERROR: SURFACE LOAD NODES IN NO COMMON ELEMENT, LOAD', 1))

    # The deck ends inside the nodal-point cards: end-of-file report, exit status 1.
    deck = square((3, 2, 0, 1), title='TRUNCATED')
    text = b'\r\n'.join(deck.text().split(b'\r\n')[:5]) + b'\r\n'
    out = echo(deck)[:len(basic_data('', (0, 0, 0, 0), 2, 0)) + len(MATERIAL_HEADING) + 1 + len(NODE_HEADING) + 2]
    write_case('truncated_deck', 'cut', text, DIALOGUE, {'cut.out': disk(out), 'cut.mtx': b''},
               stderr='\r\nrun-time error F6501: READ(cut.dat)\r\n- end of file encountered\r\n', status=1)

    # Materials no elastic body has, refused right after their row of input table 2: plane
    # strain with PR = 0.5 (where 1 - 2 PR of [C] would be 0), plane stress with PR = 1.0 (where
    # 1 - PR^2 would be 0), and a second material of modulus 0.
    deck = square((3, 2, 0, 1), title='POISSON HALF', ntype=1, mat=(1000.0, 0.5, 0.0, 1.0), loads=())
    refused('poisson_half', 'half', deck.text(), echo(deck)[:len(basic_data('', (0, 0, 0, 0), 1, 0)) + len(MATERIAL_HEADING) + 1],
            ('DECK ERROR: POISSON RATIO OUTSIDE -1 < PR < 0.5 IN MATERIAL', 1))
    deck = square((3, 2, 0, 1), title='POISSON ONE', ntype=2, mat=(1000.0, 1.0, 0.0, 1.0), loads=())
    refused('poisson_one_plane_stress', 'one', deck.text(), echo(deck)[:len(basic_data('', (0, 0, 0, 0), 2, 0)) + len(MATERIAL_HEADING) + 1],
            ('DECK ERROR: POISSON RATIO OUTSIDE -1 < PR < 1 IN MATERIAL', 1))
    deck_text = b'MODULUS ZERO\r\n4 1 2 0 3 0\r\n1000. 0.25 0.0 1.0\r\n0.0 0.25 0.0 1.0\r\n'
    refused('modulus_zero', 'zero', deck_text,
            basic_data('MODULUS ZERO', (4, 1, 2, 0), 3, 0) + MATERIAL_HEADING
            + [material_row(1, (1000.0, 0.25, 0.0, 1.0)), material_row(2, (0.0, 0.25, 0.0, 1.0))],
            ('DECK ERROR: MODULUS E NOT ABOVE 0 IN MATERIAL', 2))

    # A repeated element card stores the corner 2147483647 in element 1 (a card error); the next
    # card, element 3, generates element 2 from it: that corner stays 2147483647 instead of
    # wrapping round (I8 cannot show it: eight asterisks), and the deck is refused there.
    # Nodes 2 and 3 lie on the line from node 1 to node 4: D = 3, DY = 1/3 in 32 bits.
    deck_text = b'T\n4 3 1 0 2 0\n1 0.3 0 1\n1 3 0 0 0 0\n4 3 0 1 0 0\n1 1 2 3 3 1\n1 2147483647 /\n3 /\n'
    DY = div(f(1.0), f(3.0))
    report = basic_data('T', (4, 3, 1, 0), 2, 0) + MATERIAL_HEADING + [material_row(1, (1.0, 0.3, 0.0, 1.0))]
    report += NODE_HEADING + [node_row(1, (3, 0.0, 0.0, 0.0, 0.0)), node_row(2, (0, 0.0, add(f(0.0), DY), 0.0, 0.0)),
                              node_row(3, (0, 0.0, add(DY, DY), 0.0, 0.0)), node_row(4, (3, 0.0, 1.0, 0.0, 0.0))]
    report += ELEMENT_HEADING + [element_row(1, (1, 2, 3, 3, 1)),
                                 sp(5) + 'ERROR IN ELEMENT CARD NO.' + I(1, 5), '', listed(1, 2147483647, 2, 3, 3, 1),
                                 element_row(2, (2147483647, 3, 4, 4, 1))]
    refused('corner_overflow', 'wrap', deck_text, report, ('DECK ERROR: CORNER NODE OUTSIDE 1..NUMNP IN ELEMENT', 2))

    # No deck of that name: the open fails before the report and the trace exist.
    write_case('missing_deck', 'nodeck', None, DIALOGUE, {},
               stderr='\r\nrun-time error F6416: OPEN(nodeck.dat)\r\n- file not found\r\n', status=1)

    # Two elements in tension with no node held: the three rigid motions leave pivots of
    # rounding size. The singular test is the double elimination's: equation 9 (node 5, R/X) is
    # the first whose double pivot is at most 2^-36 of its diagonal (it keeps 6.9e-16 of it; 11
    # and 12 follow with 8.2e-16 and 1.6e-16, every regular pivot keeps at least 0.2);
    # the run stops with status 2 before any displacement is printed.
    nodes = [(0, x, y, 0.0, 0.0) for x, y in ((0.0, 0.0), (0.0, 1.0), (1.0, 0.0), (1.0, 1.0), (2.0, 0.0), (2.0, 1.0))]
    deck = Deck('TWO ELEMENTS IN TENSION, NO NODE HELD', 2, [(1000.0, 0.3, 0.0, 1.0)], nodes,
                [(1, 3, 4, 2, 1), (3, 5, 6, 4, 1)], [(5, 6, 1.0, 1.0, 0.0, 0.0)])
    report, trace, cons = Analysis(deck).run()
    write_case('singular_free', 'free', deck.text(), cons, {'free.out': disk(report), 'free.mtx': disk(trace)})

    # The slender cantilever 200 x 5, 10 x 1 elements, held at nodes 1 and 12, 50 down at the
    # tip nodes 11 and 22: it solves, and against its double shadow the 32-bit run moved the
    # displacements by 4.87% and the centroid stresses by 8.02%: two warning lines, status 0.
    nodes = [((3 if k in (0,) else 0), 20.0 * k, y, 0.0, (-50.0 if k == 10 else 0.0))
             for y in (-2.5, 2.5) for k in range(11)]
    deck = Deck('SLENDER CANTILEVER 200 X 5, 10 X 1 ELEMENTS', 2, [(200000.0, 0.3, 0.0, 1.0)], nodes,
                [(e, e + 1, e + 12, e + 11, 1) for e in range(1, 11)])
    a = Analysis(deck)
    report, trace, cons = a.run()
    write_case('slender_cantilever', 'slender', deck.text(), cons,
               {'slender.out': disk(report), 'slender.mtx': disk(trace)}, stderr=a.warning)

    # Four times as slender: 800 x 10, 10 x 1 elements. The 32-bit tip, -30.08, is 24.5% from the
    # shadow's -39.83, the displacements' loss is above 10%: the report is written in full, the
    # console ends with "Analysis Complete" and the stop, and the status is 2.
    nodes = [((3 if k in (0,) else 0), 80.0 * k, y, 0.0, (-50.0 if k == 10 else 0.0))
             for y in (-5.0, 5.0) for k in range(11)]
    deck = Deck('CANTILEVER 800 X 10, 10 X 1 ELEMENTS', 2, [(200000.0, 0.3, 0.0, 1.0)], nodes,
                [(e, e + 1, e + 12, e + 11, 1) for e in range(1, 11)])
    a = Analysis(deck)
    report, trace, cons = a.run()
    write_case('unusable_cantilever', 'beam', deck.text(), cons,
               {'beam.out': disk(report), 'beam.mtx': disk(trace)}, stderr=a.warning)

    # The unit square with THICK 0: every stiffness is zero, so the first equation that is not
    # prescribed (3: node 2, R/X) has a double pivot of exactly 0, which the singular test
    # refuses (|0| <= 2^-36 |0|). The 32-bit elimination, which would divide 0 by 0, never runs.
    deck = square((3, 2, 0, 1), title='ONE ELEMENT OF THICKNESS 0', mat=(1000.0, 0.0, 0.0, 0.0))
    report, trace, cons = Analysis(deck).run()
    write_case('thick_zero', 'thin', deck.text(), cons, {'thin.out': disk(report), 'thin.mtx': disk(trace)})

    # The prefix as the command-line argument: the run of one_element without the dialogue.
    deck = square((3, 2, 0, 1))
    report, trace, cons = Analysis(deck).run()
    write_case('prefix_argument', 'one', deck.text(), cons[len(DIALOGUE):],
               {'one.out': disk(report), 'one.mtx': disk(trace)}, args=['one'])


if __name__ == '__main__':
    main()
