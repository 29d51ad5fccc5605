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
#   accuracy  the plate with a hole (plate_fine.geo, 201 x 353 nodes a patch) as the example's
#             square quarter plate and as a strip three times as long, whose loaded ends are far
#             enough from the hole for the strip's factor: the hoop stress at (0, 1) of femtool
#             solve (its recovered nodal sigma_x, and a second extraction from the element
#             centroid stresses alone), of FreeFem++ with P2 triangles on the same geometry
#             (plate_hole.edp, the hole's segments doubled from 25 to 200, each value printed
#             and the last change checked below 0.01%; reported absent when not installed) and Kirsch's 3 corrected for d/W = 0.1
#             (Heywood's form of the strip's factor), with their differences; the cantilever
#             (cantilever.geo) against beam theory with shear. About 30 s.
# Meshes and results go to a scratch folder that is removed at the end.
import math
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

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


def centroidHoop(m, count=6, degree=3):
    """femtool's hoop stress at (0, 1) by a second way, from the element (centroid) stresses
    alone: the column of elements along x = 0 above the hole, each centroid's stress turned to
    the hoop direction, sigma_x sin^2 + sigma_y cos^2 - 2 tau_xy sin cos of its angle, and a
    cubic in r fitted by least squares to the nearest six, taken at r = 1. The hoop stress
    falls by 7 a unit of r at the hole with a second derivative near 30, so a line through the
    nearest two misses by 1e-3; the cubic of six and a quadratic of four agree to 3e-5 here.
    m is the result file as meshio reads it."""
    quads = numpy.concatenate([block.data for block in m.cells if block.type == "quad"])
    stress = {name: numpy.ravel(numpy.concatenate(m.cell_data[name])) for name in ("sigma_x", "sigma_y", "tau_xy")}
    centre = m.points[quads, :2].mean(axis=1)
    column = numpy.nonzero(numpy.abs(m.points[quads, 0]).min(axis=1) < 1e-9)[0]
    r = numpy.hypot(centre[column, 0], centre[column, 1])
    nearest = numpy.argsort(r)[:count]
    near = column[nearest]
    angle = numpy.arctan2(centre[near, 1], centre[near, 0])
    s, c = numpy.sin(angle), numpy.cos(angle)
    hoop = stress["sigma_x"][near] * s * s + stress["sigma_y"][near] * c * c - 2 * stress["tau_xy"][near] * s * c
    return numpy.polyval(numpy.polyfit(r[nearest] - 1, hoop, degree), 0)


PEER_ARCS = (25, 50, 100, 200)  # the peer's segments on the quarter arc, doubled each time
SETTLED = 1e-4  # the peer's value has settled when its last doubling changed it by less


def peerRun(length, n, model, work):
    """one FreeFem++ run of plate_hole.edp: (triangles, unknowns, hoop stress, seconds, MB)."""
    with open(os.path.join(work, "plate_hole.edp"), "w") as f:
        f.write("real l = %d;\nint n = %d;\n" % (length, n) + model)
    seconds, peak, out = timed(["FreeFem++", "-nw", "-ne", "-v", "0", "plate_hole.edp"], work)
    line = re.search(r"triangles (\d+) unknowns (\d+) corner triangles (\d+) hoop (\S+)", out)
    if line is None or int(line.group(3)) == 0:
        sys.exit("FreeFem++ gave no hoop stress at (0, 1):\n" + out[-2000:])
    return int(line.group(1)), int(line.group(2)), float(line.group(4)), seconds, peak


def peerHoop(length, work):
    """FreeFem++'s P2 hoop stress at (0, 1) of plate_hole.edp at half length `length`, refined
    through PEER_ARCS with each value and its change printed; the last one, or None when the
    peer is absent."""
    if shutil.which("FreeFem++") is None:
        print("  FreeFem++ P2: absent")
        return None
    with open(os.path.join(HERE, "plate_hole.edp")) as f:
        model = f.read()
    values = []
    for n in PEER_ARCS:
        triangles, unknowns, hoop, seconds, peak = peerRun(length, n, model, work)
        change = "  change %+.4f%%" % (100 * (hoop / values[-1] - 1)) if values else ""
        values.append(hoop)
        print("  FreeFem++ P2, %3d segments on the arc: %6d triangles %7d unknowns  hoop %.5f%s  (%.1f s, %.0f MB)"
              % (n, triangles, unknowns, hoop, change, seconds, peak))
    settled = abs(values[-1] / values[-2] - 1) < SETTLED
    print("  FreeFem++ P2 %s: its last change is %s %g%%" % ("settled" if settled else "NOT settled",
                                                          "below" if settled else "above", 100 * SETTLED))
    return values[-1]


def difference(a, b):
    return "%+.3f%%" % (100 * (a / b - 1)) if a is not None and b is not None else "-"


AGREE = 1e-3  # the two extractions of femtool's hoop stress agree within a fifth of the goal's 0.5%


def femtoolHoop(femtool, length, work):
    """femtool solve's hoop stress at (0, 1) of plate_fine.geo at half length `length`: its
    recovered nodal sigma_x there and the centroid extrapolation, printed with their agreement."""
    msh = mesh("plate_fine.geo", "plate.msh", work, l=length)
    seconds, peak, _ = solve(femtool, msh, "plate_fine.toml", "plate", work)
    vtu = os.path.join(work, "plate.vtu")
    hoop, at = nodeValue(vtu, "nodal_sigma_x", 0, 1)
    assert abs(at[0]) < 1e-9 and abs(at[1] - 1) < 1e-9, at
    result = meshio.read(vtu)
    centroid = centroidHoop(result)
    agree = abs(hoop[0] / centroid - 1) <= AGREE
    print("  femtool solve, %d nodes (%.1f s): nodal sigma_x %.5f, from the centroids %.5f (%s: %s within %g%%)"
          % (len(result.points), seconds, hoop[0], centroid, difference(hoop[0], centroid),
             "they agree" if agree else "they do NOT agree", 100 * AGREE))
    return hoop[0], centroid


def plateWithAHole(femtool, work):
    """the hoop stress at the top of the hole, femtool solve (recovered nodal sigma_x and the
    centroid extrapolation) beside FreeFem++ P2 on the same geometry and Heywood's strip value,
    for the example's square quarter plate and for a strip three times as long."""
    heywood = (2 + (1 - 0.1) ** 3) / (1 - 0.1)  # Kirsch's 3 for a strip of d/W = 0.1, on the gross section
    rows = []
    for length, name, what in ((10, "square, x = 10", "the example's square plate"),
                               (30, "strip, x = 30", "a strip three times as long")):
        print("plate with a hole, %s (loaded at x = %d)" % (what, length))
        rows.append((name,) + femtoolHoop(femtool, length, work) + (peerHoop(length, work),))
    print("hoop stress at (0, 1)  femtool  centroids  FreeFem++ P2  Heywood   femtool-FF  centroids-FF"
          "  femtool-Heywood  FF-Heywood")
    for name, ours, centroid, peer in rows:
        print("  %-19s %.4f   %.4f     %-6s     %.4f    %-10s  %-12s  %-15s  %s"
              % (name, ours, centroid, "%.4f" % peer if peer is not None else "absent", heywood,
                 difference(ours, peer), difference(centroid, peer), difference(ours, heywood),
                 difference(peer, heywood)))
    print("  goal, femtool within 0.5%% of FreeFem++ P2 on the same geometry: %s" % ", ".join(
        "%s %s" % (name.split(",")[0], within(ours, peer, 0.005)) for name, ours, _, peer in rows))
    print("  goal, femtool within 0.5%% of Heywood's strip value: %s" % ", ".join(
        "%s %s" % (name.split(",")[0], within(ours, heywood, 0.005)) for name, ours, _, _ in rows))


def within(value, reference, tolerance):
    if reference is None:
        return "- (absent)"
    return "%s (%+.3f%%)" % ("met" if abs(value / reference - 1) <= tolerance else "NOT MET", 100 * (value / reference - 1))


def cantilever(femtool, work):
    msh = mesh("cantilever.geo", "cantilever.msh", work)
    solve(femtool, msh, "cantilever.toml", "cantilever", work)
    u, at = nodeValue(os.path.join(work, "cantilever.vtu"), "displacement", 10, 0.5)
    P, L, h = 1.0, 10.0, 1.0
    I, A, G = h ** 3 / 12, h, E / (2 * (1 + NU))
    bending, shear = P * L ** 3 / (3 * E * I), P * L / (5 / 6 * G * A)
    print("cantilever: tip deflection %.5f, beam theory %.5f (bending %.4f + shear %.4f): %+.2f%%"
          % (-u[1], bending + shear, bending, shear, 100 * (-u[1] / (bending + shear) - 1)))


def accuracy(femtool, work):
    print("== accuracy")
    started = time.monotonic()
    plateWithAHole(femtool, work)
    cantilever(femtool, work)
    print("  (the accuracy section took %.0f s)" % (time.monotonic() - started))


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
