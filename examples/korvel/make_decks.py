#!/usr/bin/env python3
# examples/korvel/make_decks.py - writes the three example decks of korvel. The decks are kept
# beside it; rerun it only to change a mesh. Each deck uses the generation rules of the deck:
# nodes between two listed nodes on a straight line, elements one node higher at every corner.
import math


def write(name, lines):
    with open(name, 'w', newline='') as fh:
        fh.write(''.join(line + '\r\n' for line in lines))


def num(v):
    return ('%.6f' % v).rstrip('0').rstrip('.') or '0'


def plate_with_hole():
    # Quarter of a 20 x 20 plate with a central hole of radius 2 under tension 1 in X.
    # Radial lines j = 0..NT from the hole to the outer edge, NR elements along each line,
    # nodes numbered along the lines so that the band stays narrow (IBAND = 30).
    NR, NT, a, w = 12, 12, 2.0, 10.0
    node = lambda i, j: j * (NR + 1) + i + 1
    nodes, elements, loads = [], [], []
    for j in range(NT + 1):
        th = math.radians(90.0 * j / NT)
        inner = (a * math.cos(th), a * math.sin(th))
        outer = (w, w * math.tan(th)) if j <= NT // 2 else (w / math.tan(th) if j < NT else 0.0, w)
        kode = 2 if j == 0 else 1 if j == NT else 0   # symmetry: v = 0 on Y = 0, u = 0 on X = 0
        listed = range(NR + 1) if kode else (0, NR)
        for i in listed:
            x = inner[0] + (outer[0] - inner[0]) * i / NR
            y = inner[1] + (outer[1] - inner[1]) * i / NR
            nodes.append('%d %d %s %s 0.0 0.0' % (node(i, j), kode, num(x), num(y)))
    for j in range(NT):
        for i in (0, NR - 1):
            e = j * NR + i + 1
            elements.append('%d %d %d %d %d 1' % (e, node(i, j), node(i + 1, j), node(i + 1, j + 1), node(i, j + 1)))
    for j in range(NT // 2):
        loads.append('%d %d 1.0 1.0 0.0 0.0' % (node(NR, j), node(NR, j + 1)))
    write('plate.dat', ['QUARTER PLATE WITH A CIRCULAR HOLE, PLANE STRESS, TENSION 1 IN X',
                        '%d %d 1 %d 2 0' % ((NR + 1) * (NT + 1), NR * NT, len(loads)),
                        '200000.0 0.3 0.0 1.0'] + nodes + elements + loads)


def cantilever():
    # A cantilever 10 long and 1 deep in plane strain, 40 x 4 elements, clamped at X = 0,
    # a downward load of 1 in total at the free end. Columns of 5 nodes (IBAND = 14).
    NX, NY, L, h = 40, 4, 10.0, 1.0
    node = lambda c, i: c * (NY + 1) + i + 1
    nodes, elements = [], []
    tip = [-0.125, -0.25, -0.25, -0.25, -0.125]
    for c in range(NX + 1):
        x = L * c / NX
        if c == 0:
            nodes += ['%d 3 0.0 %s 0.0 0.0' % (node(0, i), num(h * i / NY)) for i in range(NY + 1)]
        elif c == NX:
            nodes += ['%d 0 %s %s 0.0 %s' % (node(c, i), num(x), num(h * i / NY), num(tip[i])) for i in range(NY + 1)]
        else:
            nodes += ['%d 0 %s 0.0 0.0 0.0' % (node(c, 0), num(x)), '%d 0 %s %s 0.0 0.0' % (node(c, NY), num(x), num(h))]
    for c in range(NX):
        for i in (0, NY - 1):
            e = c * NY + i + 1
            elements.append('%d %d %d %d %d 1' % (e, node(c, i), node(c + 1, i), node(c + 1, i + 1), node(c, i + 1)))
    write('cantilever.dat', ['CANTILEVER 10 X 1, PLANE STRAIN, TIP LOAD 1 DOWNWARD',
                             '%d %d 1 0 1 0' % ((NX + 1) * (NY + 1), NX * NY), '30000.0 0.25 0.0 1.0']
          + nodes + elements)


def cylinder():
    # A thick-walled cylinder, radii 1 and 2, internal pressure 10, no axial displacement:
    # one row of 20 elements of height 0.1 along the radius.
    N, a, b, h = 20, 1.0, 2.0, 0.1
    nodes, elements = [], []
    for k in range(N + 1):
        r = a + (b - a) * k / N
        nodes += ['%d 2 %s 0.0 0.0 0.0' % (2 * k + 1, num(r)), '%d 2 %s %s 0.0 0.0' % (2 * k + 2, num(r), num(h))]
    for k in range(N):
        elements.append('%d %d %d %d %d 1' % (k + 1, 2 * k + 1, 2 * k + 3, 2 * k + 4, 2 * k + 2))
    write('cylinder.dat', ['THICK-WALLED CYLINDER, RADII 1 AND 2, INTERNAL PRESSURE 10',
                           '%d %d 1 1 3 0' % (2 * (N + 1), N), '210000.0 0.3 0.0 1.0'] + nodes + elements
          + ['1 2 10.0 10.0 0.0 0.0'])


plate_with_hole()
cantilever()
cylinder()
