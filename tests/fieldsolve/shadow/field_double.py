"""field_double.py - an independent double-precision solution of a Tessan problem, and the loss
of a report's printed results against it.

It shares no code with the program and solves the problem another way: the element matrices by
the isoparametric Jacobian at the Gauss points 1/sqrt(3) in double; the prescribed values
eliminated by partition (K_ff u_f = f_f - K_fp u_p) rather than imposed in the band; the free
equations by Gaussian elimination on sparse rows. Its inputs are the deck's values as 32-bit
reals (the deck is written with 9 significant digits, which reads back to the same floats), so
it measures the arithmetic of the program, not the decimals of the deck.

The loss of a kind is max |printed - double| over the kind / max |double| of the kind, except
that a kind whose double values all lie within 2^-30 of the terms they are summed from is
measured against those terms (docs/tessan.md, The measured loss). Each kind whose loss is at
least 0.1% calls for its own warning line, in the order of the report, with the hint that fits
its cause (warnings).
"""
import math
import re
import struct

ROUNDING_LEVEL = 2.0 ** -30


def f32(x):
    return struct.unpack('f', struct.pack('f', x))[0]


def text(x):
    """A decimal that reads back to the float x."""
    return '%.9g' % x


class Problem:
    """ntype; nodes [(x, y)] (node n at n-1); elements [(n1, n2, n3, n4, material)];
    props [(p1, p2, p3)]; bcs [(node, value)]; lines [[elements]] (None: no lines of flow)."""

    def __init__(self, ntype, nodes, elements, props, bcs, lines=None, title='FAMILY'):
        self.ntype = ntype
        self.nodes = [(f32(x), f32(y)) for x, y in nodes]
        self.elements = elements
        self.props = [tuple(f32(p) for p in m) for m in props]
        self.bcs = [(n, f32(v)) for n, v in bcs]
        self.lines = lines
        self.title = title

    def deck(self, number=1):
        """The problem's cards, one group per line."""
        out = ['%5d%s' % (number, self.title),
               '%d %d %d %d %d %d' % (len(self.nodes), len(self.elements), len(self.props),
                                      self.ntype, len(self.bcs), 1 if self.lines else 0)]
        out.append(' '.join(text(p) for m in self.props for p in m))
        for n, (x, y) in enumerate(self.nodes, 1):
            out.append('%d %s %s' % (n, text(x), text(y)))
        for e, (a, b, c, d, m) in enumerate(self.elements, 1):
            out.append('%d %d %d %d %d %d' % (e, a, b, c, d, m))
        out.append(' '.join('%d %s' % (n, text(v)) for n, v in self.bcs))
        if self.lines:
            out.append(str(len(self.lines)))
            out.append(' '.join(str(len(l)) for l in self.lines))
            for l in self.lines:
                out.append(' '.join(str(e) for e in l))
        return out


# ---- the element by the isoparametric map --------------------------------------------------
G = 1.0 / math.sqrt(3.0)
POINTS = [(-G, -G), (G, -G), (G, G), (-G, G)]


def shape(s, t):
    N = [(1 - s) * (1 - t) / 4, (1 + s) * (1 - t) / 4, (1 + s) * (1 + t) / 4, (1 - s) * (1 + t) / 4]
    dNs = [-(1 - t) / 4, (1 - t) / 4, (1 + t) / 4, -(1 + t) / 4]
    dNt = [-(1 - s) / 4, -(1 + s) / 4, (1 + s) / 4, (1 - s) / 4]
    return N, dNs, dNt


def derivatives(xy, s, t):
    """Shape functions, x and y derivatives and det J at (s, t)."""
    N, dNs, dNt = shape(s, t)
    J11 = sum(dNs[k] * xy[k][0] for k in range(4))
    J12 = sum(dNs[k] * xy[k][1] for k in range(4))
    J21 = sum(dNt[k] * xy[k][0] for k in range(4))
    J22 = sum(dNt[k] * xy[k][1] for k in range(4))
    det = J11 * J22 - J12 * J21
    dx = [(J22 * dNs[k] - J12 * dNt[k]) / det for k in range(4)]
    dy = [(-J21 * dNs[k] + J11 * dNt[k]) / det for k in range(4)]
    return N, dx, dy, det


def corners(p, e):
    return [p.nodes[n - 1] for n in p.elements[e][:4]]


def element_matrix(p, e):
    xy = corners(p, e)
    kx, ky, _ = p.props[p.elements[e][4] - 1]
    cx, cy = (kx, ky) if p.ntype in (4, 5) else (1.0, 1.0)
    K = [[0.0] * 4 for _ in range(4)]
    for s, t in POINTS:
        _, dx, dy, det = derivatives(xy, s, t)
        for i in range(4):
            for j in range(4):
                K[i][j] += (cx * dx[i] * dx[j] + cy * dy[i] * dy[j]) * det
    F = [0.0] * 4
    if p.ntype == 1:  # the load of each corner: G THETA LENGTH times half the area
        (x1, y1), (x2, y2), (x3, y3), (x4, y4) = xy
        twice_area = (x1 - x3) * (y2 - y4) - (x2 - x4) * (y1 - y3)
        g, theta, length = p.props[p.elements[e][4] - 1]
        F = [g * theta * length * twice_area / 4] * 4
    return K, F


# ---- the solution ---------------------------------------------------------------------------
def solve(p):
    """The nodal values in double; None when the free equations are singular."""
    n = len(p.nodes)
    K = [dict() for _ in range(n)]
    f = [0.0] * n
    for e in range(len(p.elements)):
        Ke, Fe = element_matrix(p, e)
        nodes = [m - 1 for m in p.elements[e][:4]]
        for i in range(4):
            f[nodes[i]] += Fe[i]
            for j in range(4):
                K[nodes[i]][nodes[j]] = K[nodes[i]].get(nodes[j], 0.0) + Ke[i][j]
    fixed = {}
    for node, value in p.bcs:
        fixed[node - 1] = value
    free = [i for i in range(n) if i not in fixed]
    index = {i: k for k, i in enumerate(free)}
    rows = []
    rhs = []
    for i in free:
        rows.append({index[j]: v for j, v in K[i].items() if j in index})
        rhs.append(f[i] - sum(v * fixed[j] for j, v in K[i].items() if j in fixed))
    scale = max((abs(r.get(k, 0.0)) for k, r in enumerate(rows)), default=1.0)
    for k in range(len(rows)):  # elimination on sparse rows, no pivoting (positive definite)
        pivot = rows[k].get(k, 0.0)
        if abs(pivot) <= 1e-13 * scale:
            return None
        for r in [r for r in rows[k] if r > k]:
            m = rows[r][k] / pivot
            for c, v in rows[k].items():
                if c >= k:
                    rows[r][c] = rows[r].get(c, 0.0) - m * v
            rhs[r] -= m * rhs[k]
    u = [0.0] * len(rows)
    for k in reversed(range(len(rows))):
        u[k] = (rhs[k] - sum(v * u[c] for c, v in rows[k].items() if c > k)) / rows[k][k]
    phi = [0.0] * n
    for i, value in fixed.items():
        phi[i] = value
    for i in free:
        phi[i] = u[index[i]]
    return phi


# ---- the derived results --------------------------------------------------------------------
def results(p, phi):
    """{'nodal', 'pairs' [(vx, vy)], 'totals', 'torque'} and the scales of their terms."""
    pairs, terms, torque, torque_scale = [], [], 0.0, 0.0
    for e in range(len(p.elements)):
        xy = corners(p, e)
        v = [phi[m - 1] for m in p.elements[e][:4]]
        _, dx, dy, _ = derivatives(xy, 0.0, 0.0)
        gx = sum(dx[k] * v[k] for k in range(4))
        gy = sum(dy[k] * v[k] for k in range(4))
        tx = sum(abs(dx[k] * v[k]) for k in range(4))
        ty = sum(abs(dy[k] * v[k]) for k in range(4))
        kx, ky, _ = p.props[p.elements[e][4] - 1]
        if p.ntype == 2:
            pairs.append((gx, gy))
        elif p.ntype == 3:
            pairs.append((-gy, gx))
        elif p.ntype in (4, 5):
            pairs.append((-kx * gx, -ky * gy))
            tx, ty = abs(kx) * tx, abs(ky) * ty
        else:
            pairs.append((gy, -gx))
        terms.append(max(tx, ty))
        if p.ntype == 1:
            for s, t in POINTS:
                N, _, _, det = derivatives(xy, s, t)
                torque += 2 * sum(N[k] * v[k] for k in range(4)) * det
                torque_scale += 2 * sum(abs(N[k] * v[k]) for k in range(4)) * det
    totals, flow_scale = [], 0.0
    for line in p.lines or []:
        total, line_terms = 0.0, 0.0
        for e in line:
            q, length = element_flow(p, e - 1, pairs[e - 1])
            total += q
            line_terms += terms[e - 1] * length
        totals.append(total)
        flow_scale = max(flow_scale, line_terms)
    return {'nodal': phi, 'pairs': pairs, 'totals': totals, 'torque': torque,
            'pair_scale': max(terms), 'flow_scale': flow_scale, 'torque_scale': torque_scale}


def element_flow(p, e, pair):
    (x1, y1), (x2, y2), (x3, y3), (x4, y4) = corners(p, e)
    dx = (x4 + x3) / 2 - (x2 + x1) / 2
    dy = (y4 + y3) / 2 - (y2 + y1) / 2
    d = math.hypot(dx, dy)
    s, c = (1.0, 0.0) if abs(dx) <= 0.0001 and dy > 0 else (math.sin(math.atan2(dy, dx)),
                                                             math.cos(math.atan2(dy, dx)))
    return (pair[0] * s - pair[1] * c) * d, d


# ---- the printed results and their loss -----------------------------------------------------
NUMBER = r'(-?\.\d+E[-+]\d\d)'


def printed(report):
    """The printed results of the first solved problem of a report: nodal values, pairs, line
    totals and torque (None when absent), as floats."""
    lines = report.split('\r\n')
    out = {'nodal': [], 'pairs': [], 'totals': [], 'torque': None}
    table = 0
    for line in lines:
        if 'OUTPUT TABLE 1' in line:
            table = 1
        elif 'OUTPUT TABLE 2' in line:
            table = 2
        elif 'OUTPUT TABLE 3' in line:
            table = 3
        elif table == 1 and re.fullmatch(r'\s+\d+\s+' + NUMBER, line):
            out['nodal'].append(float(line.split()[1]))
        elif table == 2 and re.fullmatch(r'\s+\d+\s+' + NUMBER + r'\s+' + NUMBER, line):
            out['pairs'].append(tuple(float(v) for v in line.split()[1:]))
        elif 'TOTAL FLOW THRO LINE' in line:
            out['totals'].append(float(line.split()[-1]))
        elif 'TORQUE =' in line and 'CONSTANT' not in line:
            out['torque'] = float(line.split()[-1])
    return out


def kind_loss(r32, r64, terms=0.0):
    """max |r32 - r64| / max |r64|, against the terms when r64 lies at their rounding level."""
    largest = max((abs(v) for v in r64), default=0.0)
    divisor = terms if largest <= ROUNDING_LEVEL * terms else largest
    difference = max((abs(a - b) for a, b in zip(r32, r64)), default=0.0)
    if divisor == 0.0:
        return 0.0 if difference == 0.0 else 1.0
    return difference / divisor


# The kinds of printed results in the order of the report, the place of their items.
PLACES = {'nodal values': 'node', 'centroid pairs': 'element', 'line-flow totals': 'line',
          'torque': 'problem'}


def kinds(p, report_text, truth):
    """{kind: (printed items, double items, terms)} in the order of the report's tables; an item
    is a tuple of its values (both values of a centroid pair share the kind's one divisor)."""
    got = printed(report_text)
    out = {'nodal values': ([(v,) for v in got['nodal']], [(v,) for v in truth['nodal']], 0.0),
           'centroid pairs': (got['pairs'], truth['pairs'], truth['pair_scale'])}
    if p.lines:
        out['line-flow totals'] = ([(v,) for v in got['totals']], [(v,) for v in truth['totals']],
                                   truth['flow_scale'])
    if p.ntype == 1:
        out['torque'] = ([(got['torque'],)], [(truth['torque'],)], truth['torque_scale'])
    return out


def losses(p, report_text, truth):
    """{kind: loss} of the printed results of a report against the double results."""
    flat = lambda items: [v for item in items for v in item]
    return {kind: kind_loss(flat(r32), flat(r64), terms)
            for kind, (r32, r64, terms) in kinds(p, report_text, truth).items()}


def item_differences(p, report_text, truth):
    """{kind: [max |printed - double| over the values of each item]}."""
    return {kind: [max(abs(a - b) for a, b in zip(x, y)) for x, y in zip(r32, r64)]
            for kind, (r32, r64, _) in kinds(p, report_text, truth).items()}


# ---- the warning lines ----------------------------------------------------------------------
WARNING_LEVEL, UNUSABLE_LEVEL = 1e-3, 0.1
DOUBLE_RESULTS = 'femtool export --refine --csv gives the results of a double-precision solve'
HINTS = {
    'datum': 'the nodal values differ little against their size: measure them from a datum near '
             'them; ' + DOUBLE_RESULTS,
    'contrast': 'the conductivities KX and KY of the materials differ by a factor of 1000 or '
                'more; ' + DOUBLE_RESULTS,
    'shape': 'try elements closer to square, or fewer elements between the prescribed values; ' +
             DOUBLE_RESULTS,
}


def hint(p, kind, phi):
    """The hint that fits the cause of a kind's loss: the results derived from nodal values
    that span less than 1% of their size; conductivities (seepage, heat flow) a factor of 1000
    apart over the elements' materials; else the elements."""
    if kind != 'nodal values' and max(phi) - min(phi) < 0.01 * max(abs(v) for v in phi):
        return HINTS['datum']
    if p.ntype in (4, 5):
        K = [k for e in p.elements for k in p.props[e[4] - 1][:2] if k > 0.0]
        if K and max(K) >= 1e3 * min(K):
            return HINTS['contrast']
    return HINTS['shape']


def warning(p, number, kind, loss, phi):
    """The warning line of one kind of problem number: (kind as named, place, loss, unusable,
    hint)."""
    named = kind if kind == 'torque' else '%s of problem %d' % (kind, number)
    return (named, PLACES[kind], loss, loss > UNUSABLE_LEVEL, hint(p, kind, phi))


def warnings(p, number, loss, phi):
    """The warning lines that problem number's losses ({kind: loss}, in the report's order) call
    for: one per kind from a loss of 0.1%."""
    return [warning(p, number, kind, value, phi) for kind, value in loss.items()
            if value >= WARNING_LEVEL]
