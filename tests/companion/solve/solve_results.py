#!/usr/bin/python3
# tests/companion/solve/solve_results.py FEMTOOL EXAMPLES - the files of femtool solve run as a
# user runs it, on the plate with a hole of examples/mesh/ (plate.msh, plate.toml):
#   - with --csv and --plot: exactly OUTPUT.vtu, OUTPUT_summary.csv, the three tables and the
#     picture, no temporary file; standard output the summary line alone, standard error empty
#     (it is no terminal, so no progress); the VTU read by meshio with the fields of femtool
#     export; the summary's reactions balance the load: the traction 1 on the edge x = 10 of
#     length 10 and thickness 1 is 10 along x, so reactions_x = -10 and reactions_y = 0 (to
#     rounding), and the reactions table sums to the same;
#   - an output whose folder cannot be made, and an output that is a folder: status 1, one
#     line naming it, nothing written.
import csv
import os
import re
import subprocess
import sys
import tempfile

import meshio
import numpy

EXPORT_FIELDS = {
    "point": {"displacement", "nodal_sigma_x", "nodal_sigma_y", "nodal_tau_xy", "nodal_sigma_z", "nodal_von_mises"},
    "cell": {"material", "sigma_x", "sigma_y", "tau_xy", "sigma_1", "sigma_2", "angle", "sigma_z", "von_mises",
             "error_indicator"},
}


def run(femtool, examples, output, *more):
    mesh = os.path.join(examples, "mesh")
    r = subprocess.run([femtool, "solve", os.path.join(mesh, "plate.msh"), "--program", "korvel", "--setup",
                        os.path.join(mesh, "plate.toml"), "-o", output] + list(more),
                       capture_output=True, text=True, stdin=subprocess.DEVNULL)
    # the leak checker of the sanitizer build lists its suppressions (a font library's) at the end
    r.stderr = re.sub(r"-+\nSuppressions used:.*\Z", "", r.stderr, flags=re.S)
    return r


def summary(path):
    with open(path) as f:
        return {row["quantity"]: float(row["value"]) for row in csv.DictReader(f)}


def written(femtool, examples, folder):
    stem = os.path.join(folder, "out", "plate")
    r = run(femtool, examples, stem, "--csv", "--plot", os.path.join(folder, "out", "plate.png"))
    assert r.returncode == 0, r.stderr
    assert r.stderr == "", r.stderr
    assert r.stdout.startswith("femtool solve: korvel, ") and r.stdout.count("\n") == 1, r.stdout
    names = sorted(os.listdir(os.path.join(folder, "out")))
    assert names == ["plate.png", "plate.vtu", "plate_elements.csv", "plate_nodes.csv", "plate_reactions.csv",
                     "plate_summary.csv"], names
    m = meshio.read(stem + ".vtu")
    assert set(m.point_data) == EXPORT_FIELDS["point"], sorted(m.point_data)
    assert set(m.cell_data) == EXPORT_FIELDS["cell"], sorted(m.cell_data)
    assert m.point_data["displacement"].shape == (len(m.points), 3)
    s = summary(stem + "_summary.csv")
    assert abs(s["reactions_x"] + 10) < 1e-9 and abs(s["reactions_y"]) < 1e-9, s
    with open(stem + "_reactions.csv") as f:
        rows = list(csv.DictReader(f))
    total = sum(float(x["reaction"]) for x in rows if x["component"] == "x")
    assert abs(total - s["reactions_x"]) < 1e-9, (total, s["reactions_x"])
    largest = max((x for x in rows if x["component"] == "x"), key=lambda x: abs(float(x["reaction"])))
    assert s["max_abs_reaction_x"] == float(largest["reaction"])
    hoop = m.point_data["nodal_sigma_x"][numpy.argmin(numpy.hypot(m.points[:, 0], m.points[:, 1] - 1))]
    assert 2.7 < hoop < 3.3, hoop  # the stress concentration at the top of the hole, on this coarse mesh


def refused(femtool, examples, folder):
    blocker = os.path.join(folder, "a_file")
    with open(blocker, "w") as f:
        f.write("not a folder")
    r = run(femtool, examples, os.path.join(blocker, "plate"))
    assert r.returncode == 1, (r.returncode, r.stderr)
    assert r.stderr.startswith("femtool solve: cannot make the folder " + blocker + ": "), r.stderr
    assert r.stderr.count("\n") == 1 and r.stdout == "", (r.stdout, r.stderr)
    assert sorted(os.listdir(folder)) == ["a_file"]
    r = run(femtool, examples, folder)  # a folder for a name: refused before the solve
    assert r.returncode == 1, (r.returncode, r.stderr)
    assert r.stderr == "femtool solve: -o %s is a folder: the results need a name without extension in it, as %s\n" % (
        folder, os.path.join(folder, "results")), r.stderr
    assert r.stdout == "" and sorted(os.listdir(folder)) == ["a_file"]


def main():
    femtool, examples = sys.argv[1], sys.argv[2]
    with tempfile.TemporaryDirectory() as folder:
        written(femtool, examples, folder)
    with tempfile.TemporaryDirectory() as folder:
        refused(femtool, examples, folder)
    print("ok")


main()
