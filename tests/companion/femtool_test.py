"""tests/companion/femtool_test.py - femtool end to end, against the programs' own reports.

  femtool_test.py vtu PROGRAM BIN EXAMPLES   every .vtu of every example of PROGRAM read back by
                                             meshio, every array against the report's numbers,
                                             and the reactions against the applied loads
  femtool_test.py svg BIN EXAMPLES           every picture of every example, as SVG, parsed as XML
                                             (and one as PDF)
  femtool_test.py check BIN                  exit statuses, the JSON and --quiet of femtool check, and
                                             the decks that broke check, plot and export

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
    names = (["sigma_x", "sigma_y", "tau_xy", "sigma_theta", "sigma_1", "sigma_2", "angle"] if axisymmetric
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


if __name__ == "__main__":
    mode = sys.argv[1]
    sys.argv[2:] = [os.path.abspath(a) if os.path.exists(a) else a for a in sys.argv[2:]]
    if mode == "vtu":
        vtu_mode(sys.argv[2], sys.argv[3], sys.argv[4])
    elif mode == "svg":
        svg_mode(sys.argv[2], sys.argv[3])
    else:
        check_mode(sys.argv[2])
    sys.exit(1 if failures else 0)
