"""tests/companion/femtool_test.py - femtool end to end, against the programs' own reports.

  femtool_test.py vtu PROGRAM BIN EXAMPLES   every .vtu of every example of PROGRAM read back by
                                             meshio, every array against the report's numbers,
                                             and the reactions against the applied loads
  femtool_test.py svg BIN EXAMPLES           every picture of every example, as SVG, parsed as XML
                                             (and one as PDF)
  femtool_test.py check BIN                  exit statuses, the JSON and --quiet of femtool check, and
                                             the decks that broke check, plot and export
  femtool_test.py usage BIN EXAMPLES         statuses, usage errors and warnings of plot and export

BIN is the build folder. Run with Debian's /usr/bin/python3, which has python3-meshio.
"""
import csv
import glob
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

EXAMPLES = {
    "korvel": ["plate", "cantilever", "cylinder"],
    "tessan": ["problems", "sheet_pile"],
    "umbrik": ["bar", "flow", "slab", "layer"],
}
BINARY = {"korvel": "stress/korvel", "tessan": "fieldsolve/tessan", "umbrik": "onedim/umbrik"}
NUMBER = r"-?\d*\.\d+E[+-]\d+"
failures = []


def fail(text):
    failures.append(text)
    print("FAIL:", text)


def close(a, printed, what):
    """a against a value as the report prints it: within half a unit of its last digit, counting
    at most 7 significant digits (the reports print no more)."""
    mantissa, exponent = printed.upper().split("E")
    before, after = mantissa.lstrip("-").split(".")
    digits = min(7, len(before.lstrip("0")) + len(after))
    unit = 10.0 ** (int(exponent) + len(before.lstrip("0")) - digits)
    if abs(float(a) - float(printed)) > 0.51 * unit:
        fail(f"{what}: femtool {float(a)!r}, report {printed}")


def run_program(program, binary, deck, folder):
    """The report of the program itself on the deck, run as a user would."""
    shutil.copy(deck, folder)
    name = os.path.splitext(os.path.basename(deck))[0]
    answers = f"{name}\n" if program == "korvel" else f"{name}.dat\n{name}.out\n"
    subprocess.run([binary], input=answers.encode(), cwd=folder, stdout=subprocess.DEVNULL, check=False)
    with open(os.path.join(folder, name + ".out"), encoding="latin-1") as f:
        return f.read().replace("\r", "")


def export(femtool, deck, folder):
    vtu, table = os.path.join(folder, "out.vtu"), os.path.join(folder, "csv")
    result = subprocess.run([femtool, "export", deck, "--vtu", vtu, "--csv", table],
                            capture_output=True, text=True)
    if result.returncode != 0:
        fail(f"export {deck}: {result.stderr}")
    return vtu, table


def cell_array(mesh, name):
    return [float(v) for block in mesh.cell_data[name] for v in block.reshape(-1)]


def check_korvel(meshio, report, vtu):
    mesh = meshio.read(vtu)
    rows = re.findall(r"^ +(\d+) +(" + NUMBER + ") +(" + NUMBER + ")$",
                      report.split("OUTPUT TABLE 1")[1].split("OUTPUT TABLE 2")[0], re.M)
    u = mesh.point_data["displacement"]
    if len(rows) != len(u):
        fail(f"{vtu}: {len(u)} nodes, report {len(rows)}")
    for node, ux, uy in rows:
        n = int(node) - 1
        close(u[n][0], ux, f"node {node} u")
        close(u[n][1], uy, f"node {node} v")
    echo = re.findall(r"^ +(\d+) +-?\d+ +(" + NUMBER + ") +(" + NUMBER + ")", report.split("INPUT TABLE 3")[1].split("INPUT TABLE 4")[0], re.M)
    for node, x, y in echo:
        close(mesh.points[int(node) - 1][0], x, f"node {node} x")
        close(mesh.points[int(node) - 1][1], y, f"node {node} y")
    stresses = report.split("OUTPUT TABLE 2")[1]
    axisymmetric = "SIGMA(R)" in stresses
    blocks = re.split(r"^ ELEMENT +\d+,.*$", stresses, flags=re.M)[1:]
    # the report's columns in order: SIGMA(R) SIGMA(Z) TAU(R,Z) SIGMA(0) ... about the axis
    names = (["sigma_r", "sigma_z", "tau_rz", "sigma_theta", "sigma_1", "sigma_2", "angle"] if axisymmetric
             else ["sigma_x", "sigma_y", "tau_xy", "sigma_1", "sigma_2", "angle"])
    arrays = {name: cell_array(mesh, name) for name in names + ["von_mises", "material"]}
    for e, block in enumerate(blocks):
        values = re.findall(r"-?\d\.\d+E[+-]\d+", block)
        for name, value in zip(names, values):
            close(arrays[name][e], value, f"element {e + 1} {name}")
    if len(blocks) != len(arrays["material"]):
        fail(f"{vtu}: {len(arrays['material'])} cells, report {len(blocks)} elements")
    for e, vm in enumerate(arrays["von_mises"]):
        if vm < 0 or vm + 1e-6 < abs(arrays["sigma_1"][e] - arrays["sigma_2"][e]) / 2:
            fail(f"element {e + 1}: von Mises {vm} below the largest in-plane shear")


def check_korvel_csv(report, table):
    """elements.csv against output table 2: the stresses under the idealisation's names (about
    the axis SIGMA(Z) is sigma_z, the axial stress, and SIGMA(0) sigma_theta, the hoop stress)
    and the centroid columns against the R =, Z = (X =, Y =) of each element's line (F10.2)."""
    stresses = report.split("OUTPUT TABLE 2")[1]
    axisymmetric = "SIGMA(R)" in stresses
    names = (["sigma_r", "sigma_z", "tau_rz", "sigma_theta", "sigma_1", "sigma_2", "angle"] if axisymmetric
             else ["sigma_x", "sigma_y", "tau_xy", "sigma_1", "sigma_2", "angle"])
    centroid = ["centroid_r", "centroid_z"] if axisymmetric else ["centroid_x", "centroid_y"]
    with open(os.path.join(table, "elements.csv")) as f:
        rows = list(csv.DictReader(f))
    heads = re.findall(r"^ ELEMENT +(\d+),  [XR] = +(-?\d*\.\d+),  [YZ] = +(-?\d*\.\d+)$", stresses, re.M)
    blocks = re.split(r"^ ELEMENT +\d+,.*$", stresses, flags=re.M)[1:]
    if len(heads) != len(rows):
        fail(f"elements.csv: {len(rows)} rows, report {len(heads)} elements")
    for (number, cx, cy), block, row in zip(heads, blocks, rows):
        for name, printed in zip(centroid, (cx, cy)):
            if abs(float(row[name]) - float(printed)) > 0.0051:
                fail(f"element {number} {name}: {row[name]}, report {printed}")
        for name, value in zip(names, re.findall(r"-?\d\.\d+E[+-]\d+", block)):
            close(row[name], value, f"elements.csv element {number} {name}")
    for absent in (["sigma_x", "sigma_y", "tau_xy"] if axisymmetric else ["sigma_r", "sigma_theta", "tau_rz"]):
        if absent in rows[0]:
            fail(f"elements.csv: a column {absent} in a deck {'about the axis' if axisymmetric else 'in the plane'}")


# Recovered nodal stresses against the theory where the stress peaks, each within its tolerance
# and closer to it than the plain mean of the centroid values of the elements at the node (what
# nodal_* held before the recovery): example, node (x, y), field, theory, tolerance.
THEORY = {
    # the quarter plate under tension 1 in X, the top of the hole of radius 2: 3 for the infinite
    # plate; the finite width (the hole a fifth of it) raises it a little, to about 3.1
    "plate": [((0, 2), "sigma_x", 3.0, 0.2)],
    # the cantilever 10 x 1 under a tip load 1, top fibre at the clamped end: M c / I = 10 * 0.5 * 12
    "cantilever": [((0, 1), "sigma_x", 60.0, 1.5)],
    # the cylinder of radii 1 and 2 under pressure 10 (Lame): sigma_r = 10/3 (1 - 4/r^2),
    # sigma_theta = 10/3 (1 + 4/r^2); one element thick, so every node fits the wider patch
    "cylinder": [((1, 0), "sigma_r", -10.0, 0.7), ((1, 0), "sigma_theta", 50 / 3, 0.3),
                 ((2, 0), "sigma_r", 0.0, 0.15), ((2, 0), "sigma_theta", 20 / 3, 0.1)],
}


def check_theory(name, table):
    if name not in THEORY:
        return
    with open(os.path.join(table, "nodes.csv")) as f:
        nodes = list(csv.DictReader(f))
    with open(os.path.join(table, "elements.csv")) as f:
        elements = list(csv.DictReader(f))
    x, y = list(nodes[0].keys())[1:3]  # x, y or r, z
    for (px, py), field, theory, tolerance in THEORY[name]:
        node = next(r for r in nodes if abs(float(r[x]) - px) < 1e-6 and abs(float(r[y]) - py) < 1e-6)
        around = [float(e[field]) for e in elements if node["node"] in [e[f"node_{k}"] for k in range(1, 5)]]
        recovered, mean = float(node["nodal_" + field]), sum(around) / len(around)
        print(f"{name}: {field} at ({px}, {py}): recovered {recovered:.4f}, centroid mean {mean:.4f}, theory {theory:.4f}")
        if abs(recovered - theory) > tolerance or abs(recovered - theory) > abs(mean - theory):
            fail(f"{name}: recovered {field} {recovered} at ({px}, {py}), theory {theory}, centroid mean {mean}")


def check_tessan(meshio, report, vtu):
    problems = re.split(r"^ PROBLEM +(\d+)", report, flags=re.M)[1:]
    for number, text in zip(problems[0::2], problems[1::2]):
        # a deck of several problems gives one file per problem, a deck of one the file itself
        mesh = meshio.read(vtu.replace(".vtu", f"_{number}.vtu") if len(problems) > 2 else vtu)
        table1 = text.split("OUTPUT TABLE 1")[1].split("OUTPUT TABLE 2")[0]
        for node, value in re.findall(r"^ +(\d+) +(" + NUMBER + ")$", table1, re.M):
            close(mesh.point_data["value"].reshape(-1)[int(node) - 1], value, f"problem {number} node {node}")
        table2 = text.split("OUTPUT TABLE 2")[1].split("OUTPUT TABLE 3")[0]
        vx, vy = cell_array(mesh, "vx"), cell_array(mesh, "vy")
        rows = re.findall(r"^ +(\d+) +(" + NUMBER + ") +(" + NUMBER + ")$", table2, re.M)
        if len(rows) != len(vx):
            fail(f"problem {number}: {len(vx)} cells, report {len(rows)}")
        for e, a, b in rows:
            close(vx[int(e) - 1], a, f"problem {number} element {e} vx")
            close(vy[int(e) - 1], b, f"problem {number} element {e} vy")


def check_umbrik(meshio, report, vtu):
    times = re.split(r"ELAPSED TIME *=", report)[1:]
    if not times:  # steady: one file
        mesh = meshio.read(vtu)
        values = report.split("OUTPUT TABLE")[1].split("ELEM")[0]
        for node, value in re.findall(r"^ +(\d+) +(" + NUMBER + ")$", values, re.M):
            close(mesh.point_data["value"].reshape(-1)[int(node) - 1], value, f"node {node}")
        return
    collection = ET.parse(vtu.replace(".vtu", ".pvd")).getroot()
    files = [d.get("file") for d in collection.iter("DataSet")]
    if len(files) != len(times):
        fail(f"{vtu}: {len(files)} files in the .pvd, report prints {len(times)} times")
    for k, text in enumerate(times[: len(files)]):
        mesh = meshio.read(os.path.join(os.path.dirname(vtu), files[k]))
        for node, value in re.findall(r"^ +(\d+) +(" + NUMBER + ")$", text.split("JOB")[0], re.M):
            close(mesh.point_data["value"].reshape(-1)[int(node) - 1], value, f"time {k + 1} node {node}")


def check_equilibrium(table, program):
    for name in sorted(os.listdir(table)):
        if not name.endswith("summary.csv"):
            continue
        with open(os.path.join(table, name)) as f:
            rows = {r["quantity"]: float(r["value"]) for r in csv.DictReader(f) if r.get("time") is None}
        sums = [k for k in rows if k.startswith("equilibrium")]
        if program != "umbrik" or rows.get("applied") is not None:
            if not sums and program != "umbrik":
                fail(f"{name}: no equilibrium sums")
        for k in sums:
            if rows[k] > 1e-9:
                fail(f"{name}: {k} = {rows[k]} (reactions against applied loads)")


def vtu_mode(program, build, examples):
    import meshio
    femtool = os.path.join(build, "companion/femtool")
    for name in EXAMPLES[program]:
        deck = os.path.join(examples, program, name + ".dat")
        with tempfile.TemporaryDirectory() as folder:
            report = run_program(program, os.path.join(build, BINARY[program]), deck, folder)
            vtu, table = export(femtool, deck, folder)
            {"korvel": check_korvel, "tessan": check_tessan, "umbrik": check_umbrik}[program](meshio, report, vtu)
            if program == "korvel":
                check_korvel_csv(report, table)
            check_theory(name, table)
            check_equilibrium(table, program)


def svg_mode(build, examples):
    femtool = os.path.join(build, "companion/femtool")
    with tempfile.TemporaryDirectory() as folder:
        for program, names in EXAMPLES.items():
            for name in names:
                deck = os.path.join(examples, program, name + ".dat")
                for view in ([], ["--results"]):
                    out = os.path.join(folder, f"{name}{'_r' if view else ''}.svg")
                    result = subprocess.run([femtool, "plot", deck, "-o", out] + view, capture_output=True, text=True)
                    if result.returncode != 0:
                        fail(f"plot {deck} {view}: {result.stderr}")
                    for path in result.stdout.split():
                        root = ET.parse(path).getroot()
                        if not root.tag.endswith("svg") or len(list(root.iter())) < 50:
                            fail(f"{path}: not a drawing ({root.tag}, {len(list(root.iter()))} elements)")
        pdf = os.path.join(folder, "plate.pdf")  # the same drawing code, one more surface
        subprocess.run([femtool, "plot", os.path.join(examples, "korvel/plate.dat"), "--results", "-o", pdf],
                       capture_output=True)
        with open(pdf, "rb") as f:
            if not f.read(5) == b"%PDF-":
                fail(f"{pdf}: not a PDF")
        plot_options(femtool, folder, examples)


# A one-element korvel deck whose title ends in a Latin-1 byte (0xE9), not UTF-8.
LATIN1_DECK = (b"ONE ELEMENT IN PLANE STRESS \xe9\n4 1 1 1 2 0\n1000.0 0.0 0.0 1.0\n1 3 0.0 0.0 0.0 0.0\n"
               b"2 2 1.0 0.0 0.0 0.0\n3 0 1.0 1.0 0.0 0.0\n4 1 0.0 1.0 0.0 0.0\n1 1 2 3 4 1\n2 3 10.0 10.0 0.0 0.0\n")


def plot_options(femtool, folder, examples):
    """--window refused with status 1 and no picture when malformed or empty, and for umbrik's
    pictures ignored with a warning; a title that is not UTF-8 drawn with U+FFFD in its place,
    the picture complete."""
    plate = os.path.join(examples, "korvel/plate.dat")
    for window in ["0,0,4", "0,0,4,x", "4,0,0,4", "0,2,4,2"]:
        out = os.path.join(folder, "window.svg")
        result = subprocess.run([femtool, "plot", plate, "--window", window, "-o", out], capture_output=True, text=True)
        if result.returncode != 1 or "--window" not in result.stderr or os.path.exists(out):
            fail(f"plot --window {window}: status {result.returncode}, {result.stderr!r}")
    out = os.path.join(folder, "hole.svg")
    result = subprocess.run([femtool, "plot", plate, "--window", "0,0,4,4", "-o", out], capture_output=True, text=True)
    if result.returncode != 0 or not os.path.exists(out):
        fail(f"plot --window 0,0,4,4: status {result.returncode}, {result.stderr!r}")
    out = os.path.join(folder, "bar.svg")
    bar = os.path.join(examples, "umbrik/bar.dat")
    result = subprocess.run([femtool, "plot", bar, "--window", "0,0,1,1", "-o", out], capture_output=True, text=True)
    if result.returncode != 0 or "femtool: warning: --window" not in result.stderr or not os.path.exists(out):
        fail(f"plot umbrik --window: status {result.returncode}, {result.stderr!r}")
    deck = os.path.join(folder, "latin1.dat")
    with open(deck, "wb") as f:
        f.write(LATIN1_DECK)
    for view in ([], ["--results"]):
        out = os.path.join(folder, f"latin1{'_r' if view else ''}.svg")
        result = subprocess.run([femtool, "plot", deck, "-o", out] + view, capture_output=True, text=True)
        if result.returncode != 0:
            fail(f"plot of a Latin-1 title {view}: status {result.returncode}, {result.stderr!r}")
            continue
        ET.parse(out)  # complete XML
    leftovers = [name for name in os.listdir(folder) if ".part" in name]
    if leftovers:
        fail(f"temporary picture files left: {leftovers}")


def check_mode(build):
    femtool = os.path.join(build, "companion/femtool")
    with tempfile.TemporaryDirectory() as folder:
        deck = os.path.join(folder, "square.dat")
        with open(deck, "w") as f:  # NBC 4 and five pairs: the fifth is dropped by the program
            f.write("    1 SQUARE\n4 1 1 4 4 0\n1.0 1.0 1.0\n1 0.0 0.0\n2 1.0 0.0\n3 1.0 1.0\n4 0.0 1.0\n"
                    "1 1 2 3 4 1\n1 0. 2 1. 3 1. 4 0. 1 0.\n    0\n")
        result = subprocess.run([femtool, "check", deck, "--json"], capture_output=True, text=True)
        if result.returncode != 2:
            fail(f"check of a faulty deck: status {result.returncode}, not 2")
        findings = json.loads(result.stdout)["findings"]
        if not any(f["rule"] == "leftover-values" and f["line"] == 9 for f in findings):
            fail(f"check --json: no leftover-values on line 9 in {findings}")
        clean = subprocess.run([femtool, "check", "--program", "korvel", deck], capture_output=True, text=True)
        if clean.returncode != 2:
            fail("check --program korvel on a tessan deck should find its cards wrong")
        missing = subprocess.run([femtool, "check", os.path.join(folder, "none.dat")], capture_output=True, text=True)
        if missing.returncode != 1:
            fail(f"check of a missing deck: status {missing.returncode}, not 1")
        fault_decks(femtool, folder)
    slab = os.path.join(SOURCE, "examples/umbrik/slab.dat")
    quiet = subprocess.run([femtool, "check", "--quiet", slab], capture_output=True, text=True)
    if quiet.returncode != 2 or "note:" in quiet.stdout or not quiet.stdout.endswith("slab.dat: 1 finding\n"):
        fail(f"check --quiet: status {quiet.returncode}, output {quiet.stdout!r}")


SOURCE = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
FAULT_DECKS = ["tests/onedim/golden/first_element_not_one/input/deck.dat",
               "tests/stress/golden/corner_overflow/input/wrap.dat"] + \
    sorted(os.path.relpath(p, SOURCE) for p in glob.glob(os.path.join(SOURCE, "tests/companion/decks/*/*.dat")))


def fault_decks(femtool, folder):
    """The decks that broke femtool, through check, plot and export: each run ends with a status
    of 0, 1 or 2 and no sanitizer report, and export of a deck its program refuses writes nothing."""
    for deck in FAULT_DECKS:
        path = os.path.join(SOURCE, deck)
        out = os.path.join(folder, "out")
        runs = [["check", path], ["export", path, "--csv", out]]
        if os.path.exists(os.path.join(os.path.dirname(femtool), "libfemtool_draw.a")):
            runs.append(["plot", path, "-o", os.path.join(folder, "mesh.svg")])
        exported = 0
        for args in runs:
            result = subprocess.run([femtool] + args, capture_output=True, text=True, errors="replace")
            if result.returncode not in (0, 1, 2) or "Sanitizer" in result.stderr or "runtime error" in result.stderr:
                fail(f"femtool {args[0]} {deck}: status {result.returncode}\n{result.stderr}")
            if args[0] == "export":
                exported = result.returncode
        if exported != 0 and os.path.exists(out) and os.listdir(out):
            fail(f"femtool export {deck}: wrote {os.listdir(out)} for a refused deck")
        shutil.rmtree(out, ignore_errors=True)


NO_PROBLEM = "    0 A FIRST HEADER OF PROBLEM NUMBER 0 ENDS THE DECK\n4 1 1 2 0 0\n"
LOOSE = ("LOOSE SQUARE, NO SUPPORT\n4 1 1 0 2 0\n1000.0 0.3 0.0 1.0\n1 0 0.0 0.0 0.0 0.0\n2 0 1.0 0.0 0.0 0.0\n"
         "3 0 1.0 1.0 0.0 0.0\n4 0 0.0 1.0 0.0 0.0\n1 1 2 3 4 1\n")  # singular: korvel stops, a deck fault
MALFORMED = LOOSE.replace("3 0 1.0 1.0", "3 0 1.0 one")                # a read error of the program


def usage_mode(build, examples):
    """Exit statuses and messages of the command line: usage errors 1 with the library's message
    and a hint, deck faults 2, run-time errors 1; options that cannot apply warn; a failing run
    writes nothing (its folder stays empty)."""
    femtool = os.path.join(build, "companion/femtool")
    plate, cylinder, cantilever = (os.path.join(examples, "korvel", n + ".dat") for n in ("plate", "cylinder", "cantilever"))
    slab, problems = os.path.join(examples, "umbrik/slab.dat"), os.path.join(examples, "tessan/problems.dat")
    decks = tempfile.mkdtemp()
    for name, text in (("none", NO_PROBLEM), ("loose", LOOSE), ("malformed", MALFORMED)):
        with open(os.path.join(decks, name + ".dat"), "w") as f:
            f.write(text)
    none, loose, malformed = (os.path.join(decks, n + ".dat") for n in ("none", "loose", "malformed"))
    hint = r"\nRun femtool --help"
    cases = [  # arguments ({out}: a file in the case's empty folder), status, standard error, output
        (["frobnicate"], 1, r"^femtool: unknown subcommand 'frobnicate' \(the subcommands: check, plot, export" + r".*" + hint, ""),
        (["--version"], 0, r"^$", r"^femtool 1\.0\n$"),
        ([], 1, r"^femtool: A subcommand is required" + hint, ""),
        (["export", plate], 1, r"^femtool: --vtu or --csv is required" + hint, ""),
        (["plot", plate, "--results", "--scale", "0", "-o", "{out}.svg"], 1, r"^femtool: --scale: must be a number above 0" + hint, ""),
        (["plot", plate, "--results", "--scale", "-5000", "-o", "{out}.svg"], 1, r"--scale: must be a number above 0", ""),
        (["plot", plate, "--results", "--scale", "nan", "-o", "{out}.svg"], 1, r"--scale: must be a number above 0", ""),
        (["plot", plate, "--results", "--field", "sigma_r", "-o", "{out}.svg"], 1, r"^femtool: --field sigma_r: no such "
         r"result of a deck in the plane; its results: sigma_x sigma_y tau_xy sigma_1", ""),
        (["plot", cylinder, "--results", "--field", "sigma_x", "-o", "{out}.svg"], 1, r"about the axis; its results: "
         r"sigma_r sigma_z tau_rz sigma_theta", ""),
        (["plot", cylinder, "--results", "--field", "tau", "-o", "{out}.svg"], 0, r"^femtool: warning: --field tau is now tau_xy", r"\.svg\n$"),
        (["plot", cylinder, "--results", "--field", "sigma_theta", "-o", "{out}.svg"], 0, r"^$", r"\.svg\n$"),
        (["plot", plate, "--results", "--field", "nodal_sigma_x", "-o", "{out}.svg"], 0, r"^$", r"\.svg\n$"),
        (["plot", plate, "--field", "sigma_x", "-o", "{out}.svg"], 0, r"^femtool: warning: --field, --scale and --no-principal "
         r"apply to the results: ignored without --results\n$", r"\.svg\n$"),
        (["plot", problems, "--results", "--scale", "3", "-o", "{out}.svg"], 0, r"apply to korvel's results: ignored for a tessan deck", r"_5\.svg\n$"),
        (["export", slab, "--refine", "--vtu", "{out}.vtu"], 0, r"^$", r"\.pvd\n$"),  # the double time stepping
        # korvel's own warning on the bundled cantilever names 0.46% of its displacements and
        # 0.52% of its centroid stresses: export names the worse, unless --refine writes both
        (["export", cantilever, "--csv", "{out}"], 0, r"^femtool: warning: korvel's 32-bit rounding moved the printed "
         r"centroid stresses by up to 0\.52% \(at element 1\); --refine adds the double-precision results\n$", r"summary\.csv\n$"),
        (["export", cantilever, "--refine", "--csv", "{out}"], 0, r"^$", r"summary\.csv\n$"),
        (["export", none, "--vtu", "{out}.vtu", "--csv", "{out}"], 2, r"^femtool: .*none\.dat: the deck holds no problem", "^$"),
        (["plot", none, "-o", "{out}.svg"], 2, r"holds no problem", "^$"),
        (["export", loose, "--vtu", "{out}.vtu"], 2, r"the korvel run stopped at the band solution", "^$"),
        (["export", malformed, "--csv", "{out}"], 1, r"run-time error F6103", "^$"),
    ]
    for arguments, status, error, output in cases:
        with tempfile.TemporaryDirectory() as folder:
            args = [a.replace("{out}", os.path.join(folder, "out")) for a in arguments]
            result = subprocess.run([femtool] + args, capture_output=True, text=True)
            # the leak checker of the sanitizer build lists its suppressions (a font library's) at the end
            result.stderr = re.sub(r"-+\nSuppressions used:.*\Z", "", result.stderr, flags=re.S)
            what = f"femtool {' '.join(arguments)}"
            if result.returncode != status:
                fail(f"{what}: status {result.returncode}, not {status}: {result.stderr}")
            if not re.search(error, result.stderr, re.S):
                fail(f"{what}: standard error {result.stderr!r} does not match {error!r}")
            if output and not re.search(output, result.stdout, re.S):
                fail(f"{what}: output {result.stdout!r} does not match {output!r}")
            if status != 0 and os.listdir(folder):
                fail(f"{what}: left {os.listdir(folder)}")
    shutil.rmtree(decks)


if __name__ == "__main__":
    mode = sys.argv[1]
    sys.argv[2:] = [os.path.abspath(a) if os.path.exists(a) else a for a in sys.argv[2:]]
    if mode == "vtu":
        vtu_mode(sys.argv[2], sys.argv[3], sys.argv[4])
    elif mode == "svg":
        svg_mode(sys.argv[2], sys.argv[3])
    elif mode == "usage":
        usage_mode(sys.argv[2], sys.argv[3])
    else:
        check_mode(sys.argv[2])
    sys.exit(1 if failures else 0)
