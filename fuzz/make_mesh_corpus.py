#!/usr/bin/env python3
"""make_mesh_corpus.py - adds the seeds of femtool_mesh_fuzz to fuzz/corpus/femtool_mesh_fuzz/.

One seed is a program byte (0 korvel, 1 tessan, 2 umbrik), a .msh file, a NUL and a setup file:
each example of examples/mesh/ with its setup, as stored (MSH 4.1) and, when the gmsh command is
installed, written again as MSH 2.2; and the small meshes of tests/companion/mesh/robust_test.cpp
with the setup they are tested with; and, where the folder of fault inputs is at hand
(../shared/inputs/femtool-faults from the root, or the folder given as the argument), its
malformed meshes and setups with the example they were made from. Seeds are named by their
content's hash.
"""
import hashlib
import pathlib
import shutil
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parent.parent
CORPUS = ROOT / "fuzz" / "corpus" / "femtool_mesh_fuzz"
PROGRAMS = {"plate": 0, "cylinder": 0, "dam": 1, "dam_pile": 1, "column": 2}

MESH41 = (b"$MeshFormat\n4.1 0 8\n$EndMeshFormat\n$PhysicalNames\n2\n1 2 \"left\"\n2 1 \"body\"\n"
          b"$EndPhysicalNames\n$Entities\n0 1 1 0\n1 0 0 0 0 1 0 1 2 0\n1 0 0 0 1 1 0 1 1 1 1\n"
          b"$EndEntities\n$Nodes\n2 4 1 4\n1 1 0 2\n1\n4\n0 0 0\n0 1 0\n2 1 0 2\n2\n3\n1 0 0\n1 1 0\n"
          b"$EndNodes\n$Elements\n2 2 1 2\n1 1 1 1\n1 1 4\n2 1 3 1\n2 1 2 3 4\n$EndElements\n")
MESH22 = (b"$MeshFormat\n2.2 0 8\n$EndMeshFormat\n$PhysicalNames\n2\n1 2 \"left\"\n2 1 \"body\"\n"
          b"$EndPhysicalNames\n$Nodes\n4\n1 0 0 0\n2 1 0 0\n3 1 1 0\n4 0 1 0\n$EndNodes\n"
          b"$Elements\n2\n1 1 2 2 1 1 4\n2 3 2 1 1 1 2 3 4\n$EndElements\n")
SETUP = (b"title = \"ONE ELEMENT HELD AT THE LEFT\"\nidealization = \"plane stress\"\n"
         b"[material.body]\nE = 1000.0\nPR = 0.25\n[boundary.left]\nfix = \"xy\"\n")


def write(payload):
    CORPUS.mkdir(parents=True, exist_ok=True)
    (CORPUS / hashlib.sha1(payload).hexdigest()[:16]).write_bytes(payload)


def main():
    gmsh = shutil.which("gmsh")
    for name, program in PROGRAMS.items():
        mesh = ROOT / "examples" / "mesh" / (name + ".msh")
        setup = (ROOT / "examples" / "mesh" / (name + ".toml")).read_bytes()
        write(bytes([program]) + mesh.read_bytes() + b"\0" + setup)
        if gmsh:
            with tempfile.TemporaryDirectory() as folder:
                copy = pathlib.Path(folder) / "v22.msh"
                subprocess.run([gmsh, "-0", str(mesh), "-format", "msh22", "-o", str(copy)],
                               check=True, capture_output=True)
                write(bytes([program]) + copy.read_bytes() + b"\0" + setup)
    for mesh in (MESH41, MESH22):
        write(b"\0" + mesh + b"\0" + SETUP)
    faults = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else ROOT.parent / "shared" / "inputs" / "femtool-faults"
    example = ROOT / "examples" / "mesh"
    plate = ((example / "plate.msh").read_bytes(), (example / "plate.toml").read_bytes())
    pairs = [(0, m.read_bytes(), plate[1]) for m in sorted(faults.glob("R1[01]/*.msh"))]
    pairs += [(0, plate[0], t.read_bytes()) for t in sorted(faults.glob("R1[12]/*.toml"))]
    pairs += [(1, (example / "dam.msh").read_bytes(), t.read_bytes()) for t in sorted(faults.glob("R9/*.toml"))]
    for program, mesh, setup in pairs:
        write(bytes([program]) + mesh + b"\0" + setup)


if __name__ == "__main__":
    main()
