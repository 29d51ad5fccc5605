#!/usr/bin/python3
# bench/solve/peers.py MESH.msh E NU TRACTION OUT - the benchmark square as input for the peers,
# written from their documented input formats: OUT.inp for ccx (CPS4 plane-stress quadrilaterals
# on the mesh's nodes, the nodes of "clamped" held in 1 and 2, the traction on "loaded" as
# nodal forces: each line element of length h carries traction * h, half to each end; U and S
# written) and OUT.edp for FreeFem++ (the same nodes as a square of P1 triangles, N x N split
# by its diagonals, plane stress through lambda* = E nu / (1 - nu^2), the traction on side 2,
# clamped side 4, its default direct solver; it prints the largest u_x).
import sys

import meshio
import numpy


def groupNodes(mesh, name):
    tag = mesh.field_data[name][0]
    nodes = set()
    for block, tags in zip(mesh.cells, mesh.cell_data["gmsh:physical"]):
        if block.type == "line":
            for element, t in zip(block.data, tags):
                if t == tag:
                    nodes.update(int(n) for n in element)
    return nodes


def lineElements(mesh, name):
    tag = mesh.field_data[name][0]
    out = []
    for block, tags in zip(mesh.cells, mesh.cell_data["gmsh:physical"]):
        if block.type == "line":
            out += [element for element, t in zip(block.data, tags) if t == tag]
    return out


def writeCcx(mesh, E, nu, traction, path):
    quads = numpy.concatenate([b.data for b in mesh.cells if b.type == "quad"])
    loads = numpy.zeros(len(mesh.points))
    for a, b in lineElements(mesh, "loaded"):
        h = numpy.linalg.norm(mesh.points[a] - mesh.points[b])
        loads[a] += traction * h / 2
        loads[b] += traction * h / 2
    with open(path, "w") as f:
        f.write("*HEADING\nbenchmark square, plane stress\n*NODE\n")
        for k, p in enumerate(mesh.points):
            f.write("%d,%.17g,%.17g,0\n" % (k + 1, p[0], p[1]))
        f.write("*ELEMENT,TYPE=CPS4,ELSET=EALL\n")
        for k, q in enumerate(quads):
            f.write("%d,%d,%d,%d,%d\n" % (k + 1, q[0] + 1, q[1] + 1, q[2] + 1, q[3] + 1))
        f.write("*NSET,NSET=CLAMPED\n")
        for n in sorted(groupNodes(mesh, "clamped")):
            f.write("%d\n" % (n + 1))
        f.write("*BOUNDARY\nCLAMPED,1,2\n*MATERIAL,NAME=PLATE\n*ELASTIC\n%.17g,%.17g\n" % (E, nu))
        f.write("*SOLID SECTION,ELSET=EALL,MATERIAL=PLATE\n1.0\n*STEP\n*STATIC,SOLVER=SPOOLES\n*CLOAD\n")
        for n in numpy.nonzero(loads)[0]:
            f.write("%d,1,%.17g\n" % (n + 1, loads[n]))
        f.write("*NODE FILE\nU\n*EL FILE\nS\n*END STEP\n")


def writeFreeFem(N, E, nu, traction, path):
    with open(path, "w") as f:
        f.write("""mesh Th = square(%d, %d, [10 * x, 10 * y]);
fespace Vh(Th, [P1, P1]);
Vh [u, v], [uu, vv];
real E = %.17g, nu = %.17g;
real mu = E / (2 * (1 + nu)), lambda = E * nu / (1 - nu ^ 2);
macro eps(u, v) [dx(u), dy(v), (dy(u) + dx(v)) / sqrt(2.)] //
macro div(u, v) (dx(u) + dy(v)) //
solve plate([u, v], [uu, vv]) = int2d(Th)(lambda * div(u, v) * div(uu, vv) + 2 * mu * (eps(u, v)' * eps(uu, vv)))
  - int1d(Th, 2)(%.17g * uu) + on(4, u = 0, v = 0);
cout << "largest u_x " << u[].max << endl;
""" % (N, N, E, nu, traction))


def main():
    path, E, nu, traction, out = sys.argv[1], float(sys.argv[2]), float(sys.argv[3]), float(sys.argv[4]), sys.argv[5]
    mesh = meshio.read(path)
    N = int(round(numpy.sqrt(len(mesh.points)))) - 1
    writeCcx(mesh, E, nu, traction, out + ".inp")
    writeFreeFem(N, E, nu, traction, out + ".edp")


main()
