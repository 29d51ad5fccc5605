#!/usr/bin/python3
# tests/companion/solve/vtu_meshio.py VTU_PAIR EXAMPLES - the binary VTU read back by meshio: for
# every example deck, vtu_pair writes its results by the ASCII writer (17 significant digits,
# which give back every double) and by the binary one; meshio reads both, and they must hold
# the same points, cells, and fields under the same names, value for value.
import glob
import os
import subprocess
import sys
import tempfile

import meshio
import numpy


def same(ascii, binary, what):
    assert ascii.points.shape == binary.points.shape, what
    assert numpy.array_equal(ascii.points, binary.points), what
    assert [c.type for c in ascii.cells] == [c.type for c in binary.cells], what
    for a, b in zip(ascii.cells, binary.cells):
        assert numpy.array_equal(a.data, b.data), what
    for kind in ("point_data", "cell_data"):
        a, b = getattr(ascii, kind), getattr(binary, kind)
        assert sorted(a) == sorted(b), (what, kind, sorted(a), sorted(b))
        for name in a:
            left = a[name] if kind == "point_data" else numpy.concatenate(a[name])
            right = b[name] if kind == "point_data" else numpy.concatenate(b[name])
            assert left.dtype == right.dtype, (what, name)
            assert numpy.array_equal(left, right, equal_nan=True), (what, name)


def main():
    tool, examples = sys.argv[1], sys.argv[2]
    decks = sorted(glob.glob(os.path.join(examples, "*", "*.dat")))
    assert decks
    fields = 0
    for deck in decks:
        with tempfile.TemporaryDirectory() as folder:
            subprocess.run([tool, deck, folder], check=True)
            for ascii in sorted(glob.glob(os.path.join(folder, "ascii_*.vtu"))):
                binary = ascii.replace("ascii_", "binary_")
                a, b = meshio.read(ascii), meshio.read(binary)
                same(a, b, deck)
                fields += len(a.point_data) + len(a.cell_data)
    assert fields > 0
    print("%d decks, %d fields alike" % (len(decks), fields))


main()
