#!/usr/bin/env python3
"""pivot_ratios.py - the smallest pivot of the double elimination against its assembled
diagonal, |p| / |d|, over the regular problems of the family (family.py) and over the same
meshes made singular: nothing prescribed, or a material of zero conductivity inside. The figures
that docs/tessan.md quotes for the singular test (a pivot fails at |p| <= 2^-40 |d|).

The system is formed by field_double.py; the prescribed values are imposed as the program does
(the row and column of the node cleared, 1 on the diagonal) and the band eliminated row by row
without pivoting, in double. Prints one line per class of problem: the smallest ratio of the
regular ones, the largest of the singular ones.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import family  # noqa: E402
import field_double as fd  # noqa: E402


def smallest_ratio(p):
    """min |p_i| / |d_i| of the elimination of p's imposed system (0 for an exactly zero pivot)."""
    n = len(p.nodes)
    A = [dict() for _ in range(n)]
    for e in range(len(p.elements)):
        K, _ = fd.element_matrix(p, e)
        nodes = [m - 1 for m in p.elements[e][:4]]
        for i in range(4):
            for j in range(4):
                A[nodes[i]][nodes[j]] = A[nodes[i]].get(nodes[j], 0.0) + K[i][j]
    for node, _ in p.bcs:
        k = node - 1
        for j in list(A[k]):
            A[j].pop(k, None)
        A[k] = {k: 1.0}
    d = [abs(A[i].get(i, 0.0)) for i in range(n)]
    ratio = float('inf')
    for k in range(n):
        pivot = A[k].get(k, 0.0)
        ratio = min(ratio, abs(pivot) / d[k] if d[k] else 0.0)
        if pivot == 0.0:
            return 0.0
        for r in [r for r in A[k] if r > k]:
            m = A[r][k] / pivot
            for c, v in A[k].items():
                if c >= k:
                    A[r][c] = A[r].get(c, 0.0) - m * v
    return ratio


def main():
    regular, free, zero_material = [], [], []
    for label, p in family.family():
        regular.append((smallest_ratio(p), label))
        p.bcs = []
        free.append((smallest_ratio(p), label))
    for K in (0.0,):
        nx, ny = 12, 6
        wall = lambda i, j: 2 if 4 <= i < 8 else 1
        p = family.grid(3.0, 1.0, nx, ny, 5, [(1.0, 1.0, 1.0), (K, K, 1.0)], wall,
                        family.ends(nx, 1.0, 0.0))
        zero_material.append((smallest_ratio(p), 'wall of zero conductivity'))
    print('regular: smallest ratio %.3g (%s)' % min(regular))
    print('nothing prescribed: largest ratio %.3g (%s)' % max(free))
    print('zero conductivity inside: largest ratio %.3g (%s)' % max(zero_material))


if __name__ == '__main__':
    main()
