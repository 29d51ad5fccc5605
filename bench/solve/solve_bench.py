#!/usr/bin/python3
# bench/solve/solve_bench.py BUILD [--anchor] [--scale] [--accuracy] - femtool solve against the
# goals, on this machine, in one run (none of it is a test; CI does not run it). BUILD is the
# build folder holding companion/femtool; with no section named, all three run.
#   anchor    the 10 x 10 plane-stress square of 400 x 400 quadrilaterals (square.geo, square.toml)
#             from .msh to written VTU, beside each peer that is installed (ccx, FreeFem++, their
#             inputs from peers.py) on the same mesh: wall time and peak memory (/usr/bin/time -v)
#             and the ratios beside the goals, each the best of three runs (the machine is
#             shared); a peer that is absent is reported absent.
#   scale     the square at about 100k, 321k, 1M and 4M unknowns, with the growth exponents of
#             time and memory, and the 4M run against its goals (8 GB, 20 x the 321k time).
#   accuracy  the plate with a hole (plate_fine.geo, 201 x 353 nodes a patch) against Kirsch's
#             hoop stress corrected for d/W = 0.1 (Heywood's form of the strip's factor), as the
#             example's square plate and as a strip three times as long, whose loaded ends are
#             far enough from the hole for the strip's factor; the cantilever (cantilever.geo)
#             against beam theory with shear.
# Meshes and results go to a scratch folder that is removed at the end.
import math
import os
import re
import shutil
import subprocess
import sys
import tempfile

import meshio
import numpy

HERE = os.path.dirname(os.path.abspath(__file__))
E, NU, TRACTION = 1000.0, 0.3, 1.0  # square.toml


REPEATS = 3  # the best of three of each anchor and scale run below 4M: the machine is shared


def best(command, cwd, repeats=REPEATS):
    """the run of least wall time of repeats runs of command (timed)."""
    return min((timed(command, cwd) for _ in range(repeats)), key=lambda run: run[0])


# One thread for every program, as femtool solve's factorisation uses by default: on a shared
# machine more threads thrash (FreeFem++ took 33-50 s here with its threads, 5.7 s with one).
# Set the variables beforehand to measure otherwise.
THREADS = {name: os.environ.get(name, "1") for name in
           ("OMP_NUM_THREADS", "OPENBLAS_NUM_THREADS", "CCX_NPROC_EQUATION_SOLVER", "CCX_NPROC_STIFFNESS")}


def timed(command, cwd):
    """wall seconds, peak MB and standard output of command under /usr/bin/time -v."""
    run = subprocess.run(["/usr/bin/time", "-v"] + command, cwd=cwd, capture_output=True, text=True,
                         env=dict(os.environ, **THREADS))
    if run.returncode != 0:
        sys.exit("%s failed (%d):\n%s%s" % (command[0], run.returncode, run.stdout[-2000:], run.stderr[-2000:]))
    wall = re.search(r"Elapsed \(wall clock\) time \(h:mm:ss or m:ss\): (\S+)", run.stderr).group(1)
    seconds = sum(float(part) * 60 ** k for k, part in enumerate(reversed(wall.split(":"))))
    peak = int(re.search(r"Maximum resident set size \(kbytes\): (\d+)", run.stderr).group(1)) / 1024
    return seconds, peak, run.stdout


def mesh(geo, out, cwd, **numbers):
    command = ["gmsh", "-2", "-format", "msh41", "-v", "0"]
    for name, value in numbers.items():
        command += ["-setnumber", name, str(value)]
    subprocess.run(command + [os.path.join(HERE, geo), "-o", out], cwd=cwd, check=True)
    return out


def solve(femtool, msh, setup, stem, cwd, repeats=1):
    return best([femtool, "solve", msh, "--program", "korvel", "--setup", os.path.join(HERE, setup), "-o", stem],
                cwd, repeats)


def squareUnknowns(N):
    return 2 * (N + 1) * (N + 1) - 2 * (N + 1)  # the clamped edge's nodes hold both components


def largestUx(name, work, stdout):
    """the largest displacement along x of a peer's run: FreeFem++ prints it; ccx's .frd holds
    the displacements in its DISP block, one node a line (-1, the node in 10 columns, then
    values of 12)."""
    if name == "FreeFem++":
        return float(re.search(r"largest u_x (\S+)", stdout).group(1))
    largest, inside = -math.inf, False
    with open(os.path.join(work, "peer.frd")) as f:
        for line in f:
            if line.startswith(" -4"):
                inside = line.split()[1] == "DISP"
            elif inside and line.startswith(" -1"):
                largest = max(largest, float(line[13:25]))
    return largest


def anchor(femtool, work):
    print("== anchor: 400 x 400 plane-stress square, %d unknowns; threads %s" %
          (squareUnknowns(400), ", ".join("%s=%s" % item for item in THREADS.items())))
    msh = mesh("square.geo", "square.msh", work, N=400)
    ours = solve(femtool, msh, "square.toml", "square", work, REPEATS)
    ux = meshio.read(os.path.join(work, "square.vtu")).point_data["displacement"][:, 0].max()
    print("femtool solve   %7.2f s  %7.0f MB   largest u_x %.6g\n  %s" % (ours[0], ours[1], ux,
                                                                      ours[2].strip().splitlines()[-1]))
    subprocess.run(["/usr/bin/python3", os.path.join(HERE, "peers.py"), msh, str(E), str(NU), str(TRACTION), "peer"],
                   cwd=work, check=True)
    peers = {}
    for name, command in (("ccx", ["ccx", "-i", "peer"]), ("FreeFem++", ["FreeFem++", "-nw", "-ne", "peer.edp"])):
        if shutil.which(command[0]) is None:
            print("%-15s absent" % name)
            continue
        peers[name] = best(command, work)
        print("%-15s %7.2f s  %7.0f MB   largest u_x %.6g" % (name, peers[name][0], peers[name][1],
                                                            largestUx(name, work, peers[name][2])))
    goals = (("ccx", 0, 0.1, "time"), ("FreeFem++", 0, 0.25, "time"), ("FreeFem++", 1, 0.6, "peak memory"))
    for name, k, goal, what in goals:
        if name in peers:
            ratio = ours[k] / peers[name][k]
            print("  %s / %s: %.3f (goal at most %.2f) %s" % (what, name, ratio, goal, "met" if ratio <= goal else "NOT MET"))
    return ours


def scale(femtool, work, anchorRun):
    print("== scale: the square at 100k to 4M unknowns")
    runs = []
    for N in (223, 400, 706, 1413):
        if N == 400 and anchorRun:
            seconds, peak, _ = anchorRun
        else:
            msh = mesh("square.geo", "scale.msh", work, N=N)
            seconds, peak, _ = solve(femtool, msh, "square.toml", "scale", work, REPEATS if N < 1413 else 1)
            for name in os.listdir(work):
                if name.startswith("scale"):
                    os.remove(os.path.join(work, name))
        runs.append((squareUnknowns(N), seconds, peak))
        print("%9d unknowns  %7.2f s  %7.0f MB" % runs[-1])
    for (n0, t0, m0), (n1, t1, m1) in zip(runs, runs[1:]):
        grow = math.log(n1 / n0)
        print("  %d -> %d: time ~ n^%.2f, memory ~ n^%.2f" % (n0, n1, math.log(t1 / t0) / grow, math.log(m1 / m0) / grow))
    (n0, t0, m0), (n1, t1, m1) = runs[0], runs[-1]
    print("  100k -> 4M overall: time ~ n^%.2f, memory ~ n^%.2f" %
          (math.log(t1 / t0) / math.log(n1 / n0), math.log(m1 / m0) / math.log(n1 / n0)))
    print("  4M: %.2f GB (goal at most 8), %.1f x the 321k time (goal at most 20)" % (runs[-1][2] / 1024, t1 / runs[1][1]))


def nodeValue(vtu, field, x, y):
    m = meshio.read(vtu)
    k = numpy.argmin((m.points[:, 0] - x) ** 2 + (m.points[:, 1] - y) ** 2)
    return m.point_data[field][k], m.points[k]


def accuracy(femtool, work):
    print("== accuracy")
    kirsch = (2 + (1 - 0.1) ** 3) / (1 - 0.1)  # Kirsch's 3 for a strip of d/W = 0.1, on the gross section
    for length, what in ((10, "the example's square plate"), (30, "a strip three times as long")):
        msh = mesh("plate_fine.geo", "plate.msh", work, l=length)
        solve(femtool, msh, "plate_fine.toml", "plate", work)
        hoop, at = nodeValue(os.path.join(work, "plate.vtu"), "nodal_sigma_x", 0, 1)
        print("plate with a hole, %s (loaded at x = %d): hoop stress at (%.3g, %.3g) %.4f, Kirsch for d/W = 0.1 "
              "%.4f: %+.2f%% (goal within 0.5%%)" % (what, length, at[0], at[1], hoop, kirsch, 100 * (hoop / kirsch - 1)))
    msh = mesh("cantilever.geo", "cantilever.msh", work)
    seconds, peak, _ = solve(femtool, msh, "cantilever.toml", "cantilever", work)
    u, at = nodeValue(os.path.join(work, "cantilever.vtu"), "displacement", 10, 0.5)
    P, L, h = 1.0, 10.0, 1.0
    I, A, G = h ** 3 / 12, h, E / (2 * (1 + NU))
    bending, shear = P * L ** 3 / (3 * E * I), P * L / (5 / 6 * G * A)
    print("cantilever: tip deflection %.5f, beam theory %.5f (bending %.4f + shear %.4f): %+.2f%%"
          % (-u[1], bending + shear, bending, shear, 100 * (-u[1] / (bending + shear) - 1)))


def main():
    build = sys.argv[1]
    femtool = os.path.abspath(os.path.join(build, "companion", "femtool"))
    sections = [a.lstrip("-") for a in sys.argv[2:]] or ["anchor", "scale", "accuracy"]
    work = tempfile.mkdtemp(prefix="solve_bench_")
    try:
        anchorRun = anchor(femtool, work) if "anchor" in sections else None
        if "scale" in sections:
            scale(femtool, work, anchorRun)
        if "accuracy" in sections:
            accuracy(femtool, work)
    finally:
        shutil.rmtree(work)


main()
