#!/usr/bin/env python3
"""make_cases.py - writes the end-to-end cases of Tessan: deck, console answers and the expected
bytes of every output, each report record laid out by hand from its format text.

Every real of a report is a value worked out by hand (the NOTES file of each case says how),
written here as its exact decimal; its field (E13.6, E15.4, E12.4) and every integer field (Iw)
are edited by tests/golden_f32.py, which the other programs' derivations share and which shares
no code with the programs. Run it from any folder; it rewrites the case folders beside it.
"""
import os
import shutil
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", ".."))
# the E and I editing of a field and the CR LF records of a disk file, shared with the others
from golden_f32 import E, I, add, disk, div, f, mul  # noqa: E402

CRLF = "\r\n"


def at(*pieces):
    """A record from (column, text) pieces: Tn places text at column n (1-based)."""
    record = ""
    for column, text in pieces:
        assert len(record) <= column - 1, (record, column, text)
        record += " " * (column - 1 - len(record)) + text
    return record


# ---- report records by format ----------------------------------------------------------------
def problem_line(nprob, title):
    # (/,' PROBLEM',I5,3X,A104)
    return ["", " PROBLEM" + I(nprob, 5) + "   " + title.ljust(104)]


def input_table1(numnp, numel, nummat, ntype, nbc, nqyes):
    five = "     "
    return [" INPUT TABLE 1.. BASIC PARAMETERS  ", "",
            five + " NUMBER OF NODAL POINTS..................." + I(numnp, 5),
            five + " NUMBER OF ELEMENTS......................." + I(numel, 5),
            five + " NUMBER OF DIFFERENT MATERIALS............" + I(nummat, 5),
            five + " TYPE OF PROBLEM:                         ",
            five + " NTYPE =1 TORSION, =2 POT. FLOW-VEL. POT.,",
            five + " =3 FLOW POT.-STREAM FUNC.,=4 SEEPAGE,",
            five + " =5 HEAT FLOW............................." + I(ntype, 5),
            five + " TOTAL NO.OF PTS.OF BOUNDARY CONDITIONS..." + I(nbc, 5),
            five + " NQYES=0 NO FLOW,=1 COMPUTE FLOW.........." + I(nqyes, 5),
            ""]


def input_table2(torsion, materials):
    # (' ',' INPUT TABLE 2.. MATERIAL PROPERTIES',/,/,2X,'MATERIAL NO.',5X,'G',14X,'THETA',10X,
    #  'LENGTH',/,/,(T10,I2,T15,E13.6,T30,E13.6,T45,E13.6)), or KX, KY, THICKNESS
    heading = ("  MATERIAL NO.     G              THETA          LENGTH" if torsion else
               "  MATERIAL NO.     KX              KY          THICKNESS")
    records = ["  INPUT TABLE 2.. MATERIAL PROPERTIES", "", heading, ""]
    for m, (p1, p2, p3) in enumerate(materials, 1):
        records.append(at((10, I(m, 2)), (15, E(p1, 13, 6)), (30, E(p2, 13, 6)),
                          (45, E(p3, 13, 6))))
    return records


def input_table3_heading():
    return [" INPUT TABLE 3.. NODAL POINT DATA ", "", "     NODAL",
            "     POINT          X              Y"]


def node_line(n, x, y):  # (I10,2E15.4)
    return I(n, 10) + E(x, 15, 4) + E(y, 15, 4)


def node_card_error(n):  # (5X,'ERROR IN CARD NO.',I5)
    return "     ERROR IN CARD NO." + I(n, 5)


def input_table4_heading():
    return [" INPUT TABLE 4.. ELEMENT DATA   ", "",
            "           GLOBAL INDICES OF ELEMENT NODES",
            "   ELEMENT       1       2       3       4  MATERIAL"]


def element_line(n, c1, c2, c3, c4, mat):  # (I10,4I8,I10)
    return I(n, 10) + I(c1, 8) + I(c2, 8) + I(c3, 8) + I(c4, 8) + I(mat, 10)


def element_card_error(n):  # (5X,' ERROR IN ELEMENT CARD NO.',I5,/)
    return ["      ERROR IN ELEMENT CARD NO." + I(n, 5), ""]


def input_table5(entries):
    # (' ',2X,'INPUT TABLE 5.. NODES OF SET BOUNDARY CONDITIONS',/) and
    # (3X,'NUMBER',3X,'NODE',4X,'POTENTIAL OR FLUX',/,(T7,I3,T13,I3,T23,E13.6))
    records = ["   INPUT TABLE 5.. NODES OF SET BOUNDARY CONDITIONS", "",
               "   NUMBER   NODE    POTENTIAL OR FLUX"]
    if not entries:
        return records + [""]  # the group's first I3 finds no value: its empty record ends it
    for i, (node, value) in enumerate(entries, 1):
        records.append(at((7, I(i, 3)), (13, I(node, 3)), (23, E(value, 13, 6))))
    return records


def input_table6(lines):
    # (' ',' INPUT TABLE 6.. ELEMENT DATA FOR FLOW COMPUTATIONS',/,/,3X,' LINE',2X,'ELEMENTS',/)
    # and one (3X,I5,24(2X,I3)) per line
    records = ["  INPUT TABLE 6.. ELEMENT DATA FOR FLOW COMPUTATIONS", "", "    LINE  ELEMENTS", ""]
    for l, elements in enumerate(lines, 1):
        records.append("   " + I(l, 5) + "".join("  " + I(e, 3) for e in elements))
    return records


def band_width(mband):  # (/,/,/,/,/,/,5X,' BAND WIDTH = ',I5,/,/)
    return [""] * 6 + ["      BAND WIDTH = " + I(mband, 5), "", ""]


def band_too_large(mband):
    # (/,/,/,'  BANDWIDTH=',I4,' EXCEEDS MAX. ALLOWABLE =',I4,/,/,' GO ON TO NEXT PROBLEM        ')
    return ["", "", "", "  BANDWIDTH=" + I(mband, 4) + " EXCEEDS MAX. ALLOWABLE =" + I(20, 4), "",
            " GO ON TO NEXT PROBLEM        "]


def negative_area(n, nodes):
    # ('- NEGATIVE AREA ELEMENT',I5,/,'FOLLOWING ARE THE LATEST INFORMATION,',/), then (I7,2E12.4)
    records = ["- NEGATIVE AREA ELEMENT" + I(n, 5), "FOLLOWING ARE THE LATEST INFORMATION,", ""]
    for k, (x, y) in enumerate(nodes, 1):
        records.append(I(k, 7) + E(x, 12, 4) + E(y, 12, 4))
    return records


OUTPUT1 = {  # first records and the column heading of output table 1, by NTYPE
    1: ("      RESULTS FOR TORSION", " OUTPUT TABLE 1.. NODAL STRESS FUNCTIONS", (6, "NODE"), (20, "PHI")),
    2: ("      RESULTS FOR POTENTIAL FLOW - VELOCITY POTENTIALS",
        " OUTPUT TABLE 1.. NODAL VELOCITY POTENTIAL", (6, "NODE"), (20, "PHI")),
    3: ("      RESULTS FOR POTENTIAL FLOW - STREAM FUNCTIONS",
        " OUTPUT TABLE 1.. NODAL STREAM FUNCTIONS", (6, "NODE"), (20, "PSI")),
    4: ("      RESULTS FOR STEADY CONFINED SEEPAGE ", " OUTPUT TABLE 1.. NODAL HEADS",
        (6, "NODE"), (20, "HEAD")),
    5: ("      RESULTS FOR HEAT FLOW ", " OUTPUT TABLE 1.. NODAL TEMPERATURES", (6, "NODE"),
        (18, "DEGREES")),
}


def output_table1(ntype, values):
    # (' ',5X,title,/,/,/,/,' OUTPUT TABLE 1..',/,/,T6,'NODE',T20,'PHI',/,/,(T7,I3,T15,E13.6));
    # the seepage rows are (T7,I3,5X,E13.6), which puts the field at the same column 15
    first, second, node, name = OUTPUT1[ntype]
    records = [first, "", "", "", second, "", at(node, name), ""]
    for n, value in enumerate(values, 1):
        records.append(at((7, I(n, 3)), (15, E(value, 13, 6))))
    return records


OUTPUT2 = {
    1: "    ELEMENT NO.      TAU-XZ         TAU-YZ",
    2: "    ELEMENT NO.    VX = DPHI/DX     VY = DPHI/DY",
    3: "    ELEMENT NO.    VX = -DPSI/DY     VY = DPSI/DX",
    4: "    ELEMENT NO.         VX            VY",
}
OUTPUT2[5] = OUTPUT2[4]


def output_table2(ntype, pairs):
    # ('1',' OUTPUT TABLE 2.. ...',/,/,4X,heading,/,/), then per element
    # (10X,I3,3X,E13.6,2X,E13.6) for torsion, (10X,I3,4X,E13.6,4X,E13.6) otherwise
    title = ("1 OUTPUT TABLE 2.. SHEAR STRESSES AT ELEMENT CENTROIDS" if ntype == 1 else
             "1 OUTPUT TABLE 2.. VELOCITIES AT ELEMENT CENTROIDS")
    records = [title, "", OUTPUT2[ntype], "", ""]
    gap1, gap2 = ("   ", "  ") if ntype == 1 else ("    ", "    ")
    for e, (vx, vy) in enumerate(pairs, 1):
        records.append(" " * 10 + I(e, 3) + gap1 + E(vx, 13, 6) + gap2 + E(vy, 13, 6))
    return records


def line_flows(lines):
    # ('1',' OUTPUT TABLE 3.. LINE FLOW RESULTS',/,/), (3X,'LINE OF FLOW',5X,'ELEMENT',5X,
    # '    ELEMENT FLOW',/,/), rows (3X,I12,5X,I7,5X,E15.4) and the total
    # (/,/,/,4X,' TOTAL FLOW THRO LINE',I5,1X,' = ',E15.4)
    records = ["1 OUTPUT TABLE 3.. LINE FLOW RESULTS", "", "",
               "   LINE OF FLOW     ELEMENT         ELEMENT FLOW", "", ""]
    for l, (flows, total) in enumerate(lines, 1):
        for e, q in flows:
            records.append("   " + I(l, 12) + "     " + I(e, 7) + "     " + E(q, 15, 4))
        records += ["", "", "", "     TOTAL FLOW THRO LINE" + I(l, 5) + "  = " + E(total, 15, 4)]
    return records


def torque_table(torque, constant):
    return ["1 OUTPUT TABLE 3.. TWISTING MOMENT (TORQUE)", "",
            at((15, "NOTE:  MUST DIVIDE BY FRACTION OF SECTION")),
            at((16, "DISCRETIZED. I.E.  FOR 1/4 SECTION  T=4T")),
            "", "", "", "", "", "",
            "        TORQUE =  " + E(torque, 13, 6), "", "",
            "        TORQUE CONSTANT =  " + E(constant, 13, 6)]


def count_outside(name, count, low, high):
    # (/,5X,'ERROR: ',A,' =',I11,' IS OUTSIDE THE TABLE LIMITS',I4,' TO',I4,/,5X,
    #  'THE DECK CANNOT BE FOLLOWED - RUN ENDED')
    return ["", "     ERROR: " + name + " =" + I(count, 11) + " IS OUTSIDE THE TABLE LIMITS" +
            I(low, 4) + " TO" + I(high, 4), "     THE DECK CANNOT BE FOLLOWED - RUN ENDED"]


# ---- console and case folders ----------------------------------------------------------------
PROMPTS = "   ENTER NAME OF DATA FILE     " + CRLF + "    ENTER NAME OF OUTPUT FILE    " + CRLF
STOP = "Stop - Program terminated." + CRLF


def write_case(name, deck_name, deck, report, stdout, stderr="", status=0, notes="", args=None):
    case = os.path.join(HERE, name)
    shutil.rmtree(case, ignore_errors=True)
    os.makedirs(os.path.join(case, "input"))
    os.makedirs(os.path.join(case, "expected", "files"))
    out_name = deck_name.split(".")[0] + ".out"

    def put(path, text):
        with open(os.path.join(case, path), "w", newline="") as f:
            f.write(text)

    put(os.path.join("input", deck_name), CRLF.join(deck) + CRLF)
    if args is None:
        put("stdin", deck_name + "\n" + out_name + "\n")
    else:  # the names as arguments: no stdin
        put("args", "".join(a + "\n" for a in args))
    with open(os.path.join(case, "expected", "files", out_name), "wb") as f:
        f.write(disk(report))
    put(os.path.join("expected", "stdout"), stdout)
    put(os.path.join("expected", "stderr"), stderr)
    put(os.path.join("expected", "status"), str(status) + "\n")
    if status == 2:  # a problem left unsolved or a deck that cannot be followed
        notes = notes.rstrip() + "\nExit status 2: the run did not solve every problem of the deck."
    put("NOTES", notes.strip() + "\n")


UNIT_NODES = ["1 0.0 0.0", "2 1.0 0.0", "3 1.0 1.0", "4 0.0 1.0"]
UNIT_ECHO = [node_line(1, 0.0, 0.0), node_line(2, 1.0, 0.0),
             node_line(3, 1.0, 1.0), node_line(4, 0.0, 1.0)]
E0, E1 = 0.0, 1.0


def unit_square_problem(nprob, title, ntype, material, material_echo, bc_card, bc_echo, nqyes,
                        values, pairs, flows=None, torque=None):
    """Deck and report of one problem on the unit-square element 1-2-3-4."""
    deck = [I(nprob, 5) + title, "4 1 1 " + str(ntype) + " " + str(len(bc_echo)) + " " + str(nqyes),
            material] + UNIT_NODES + ["1 1 2 3 4 1"] + bc_card.split("\n")
    report = (problem_line(nprob, title) + input_table1(4, 1, 1, ntype, len(bc_echo), nqyes) +
              input_table2(ntype == 1, [material_echo]) + input_table3_heading() + UNIT_ECHO +
              input_table4_heading() + [element_line(1, 1, 2, 3, 4, 1)] + input_table5(bc_echo))
    if nqyes:
        deck += ["1", "1", "1"]
        report += input_table6([[1]])
    report += band_width(4) + output_table1(ntype, values) + output_table2(ntype, pairs)
    if flows:
        report += line_flows([flows])
    if torque:
        report += torque_table(*torque)
    return deck, report


def case_unit_square():
    problems = [
        unit_square_problem(1, " TORSION, STRESS FUNCTION 1 AT EVERY CORNER", 1, "2.0 0.5 1.0",
                            (2.0, 0.5, E1), "1 1. 2 1. 3 1. 4 1.",
                            [(1, E1), (2, E1), (3, E1), (4, E1)], 1, [E1] * 4, [(E0, E0)],
                            ([(1, 0.0)], 0.0), (2.0, 2.0)),
        unit_square_problem(2, " VELOCITY POTENTIAL X", 2, "1.0,1.0,1.0",
                            (E1, E1, E1), "1 0. 2 1. 3 1. 4 0.",
                            [(1, E0), (2, E1), (3, E1), (4, E0)], 1, [E0, E1, E1, E0], [(E1, E0)],
                            ([(1, 1.0)], 1.0)),
        unit_square_problem(3, " STREAM FUNCTION Y", 3, "1 1 1",
                            (E1, E1, E1), "1 0 2 0 3 1 4 1",
                            [(1, E0), (2, E0), (3, E1), (4, E1)], 1, [E0, E0, E1, E1],
                            [(-1.0, E0)], ([(1, -1.0)], -1.0)),
        unit_square_problem(4, " SEEPAGE, HEAD AT NODE 3 SOLVED", 4, "2. 3. 1.",
                            (2.0, 3.0, E1), "1 0.0\n2 1.0\n4 0.0",
                            [(1, E0), (2, E1), (4, E0)], 2, [E0, E1, 0.4, E0],
                            [(-1.4, 0.9)], ([(1, -1.4)], -1.4)),
        unit_square_problem(5, " HEAT FLOW, T = 1 - Y", 5, "4 5 1",
                            (4.0, 5.0, E1), "1 7.0 2 1.0 3 0.0 4 0.0 1 1.0",
                            [(1, E1), (2, E1), (3, E0), (4, E0), (1, E1)], 0, [E1, E1, E0, E0],
                            [(E0, 5.0)]),
    ]
    deck = sum((d for d, _ in problems), []) + ["    0"]
    report = sum((r for _, r in problems), [])
    write_case("unit_square_types", "square.dat", deck, report, PROMPTS + STOP,
               notes=NOTES_UNIT_SQUARE)


NOTES_UNIT_SQUARE = """
The unit-square element (0,0) (1,0) (1,1) (0,1), nodes 1 to 4, once per problem type; the deck
also spreads a prescribed-value read over three lines and uses commas.
Centroid derivatives (x: Y24/C0, -Y13/C0, -Y24/C0, Y13/C0; y: -X24/C0, X13/C0, X24/C0, -X13/C0)
with C0 = 2: BX = -.5 .5 .5 -.5, BY = -.5 -.5 .5 .5, all exact. GX and GY summed over corners
3, 2, 4, 1.
1 torsion, phi 1 at all corners: GX = GY = 0, pair (GY, -GX) = (0, -0); negative zero prints
  without sign. Area weights 0.25 each (to float rounding), TORQUE = 2 (1 ulp off at most, which
  E13.6 cannot show), constant 2 / (THETA 0.5 * G 2) = 2. The line flow table comes before the
  torque table; its flow is 0.
2 velocity potential 0 1 1 0: (VX, VY) = (GX, GY) = (1, 0); segment (0.5,0)-(0.5,1), S 1, C 0,
  D 1: flow 1.
3 stream function 0 0 1 1: GX 0, GY 1; pair (-GY, GX) = (-1, 0) as the heading states; flow -1.
4 seepage, KX 2, KY 3, heads 0 1 . 0 at nodes 1 2 4: the element matrix on the unit square is
  KX/6 [2 -2 -1 1; -2 2 1 -1; ...] + KY/6 [2 1 -1 -2; 1 2 -2 -1; ...]; row 3 gives
  K33 = 10/6, K32 = -4/6, so h3 = (4/6)/(10/6) = 0.4 (E13.6 .400000 for any value within a few
  ulps). GX = .5 h3 + .5 = 0.7, GY = .5 h3 - .5 = -0.3; (VX, VY) = (-KX GX, -KY GY) =
  (-1.4, 0.9); flow VX * 1 = -1.4.
5 heat flow, KX 4, KY 5, T 1 1 0 0: GX 0, GY -1; (VX, VY) = (-4 * 0, -5 * -1) = (-0, 5).
  Node 1 is given twice (7, then 1): both rows of table 5 show the later value 1.
"""


def case_repeated_cards():
    deck = ["    1 REPEATED NODAL AND ELEMENT CARDS", "6 2 1 2 2 0", "1 1 1",
            "1 0.0 0.0", "3 2.0 0.0", "2 5.0 5.0", "4 0.0 1.0", "6 2.0 1.0",
            "1 1 2 5 4 1", "1 1 2 5 4 1", "2 2 3 6 5 1", "1 0.0 3 1.0",
            "    2 A SOUND PROBLEM AFTER THE ERRORS", "8 3 1 2 4 0", "1 1 1",
            "1 0 0", "4 3 0", "5 0 1", "8 3 1", "1 1 2 6 5 1", "3 3 4 8 7 1",
            "1 0 5 0 4 1 8 1", "    0"]
    one, two = 1.0, 2.0
    zero, three = 0.0, 3.0
    report = (problem_line(1, " REPEATED NODAL AND ELEMENT CARDS") + input_table1(6, 2, 1, 2, 2, 0) +
              input_table2(False, [(E1, E1, E1)]) + input_table3_heading() +
              [node_line(1, zero, zero), node_line(2, one, zero), node_line(3, two, zero),
               node_card_error(2),
               node_line(4, zero, one), node_line(5, one, one), node_line(6, two, one)] +
              input_table4_heading() + [element_line(1, 1, 2, 5, 4, 1)] + element_card_error(1) +
              [element_line(1, 1, 2, 5, 4, 1), element_line(2, 2, 3, 6, 5, 1)] +
              input_table5([(1, E0), (3, E1)]) + band_width(5) +
              problem_line(2, " A SOUND PROBLEM AFTER THE ERRORS") + input_table1(8, 3, 1, 2, 4, 0) +
              input_table2(False, [(E1, E1, E1)]) + input_table3_heading() +
              [node_line(1, zero, zero), node_line(2, one, zero), node_line(3, two, zero),
               node_line(4, three, zero), node_line(5, zero, one), node_line(6, one, one),
               node_line(7, two, one), node_line(8, three, one)] +
              input_table4_heading() +
              [element_line(1, 1, 2, 6, 5, 1), element_line(2, 2, 3, 7, 6, 1),
               element_line(3, 3, 4, 8, 7, 1)] +
              input_table5([(1, E0), (5, E0), (4, E1), (8, E1)]) + band_width(6))
    write_case("repeated_cards", "repeat.dat", deck, report, PROMPTS + STOP, status=2, notes="""
Problem 1 repeats nodal card 2 (after card 3 generated node 2 at (1, 0)) and element card 1.
The repeated nodal card gives one ERROR IN CARD NO. line, and its coordinates (5, 5) replace
those of node 2 after node 2 was listed; card 6 generates node 5 at (0 + 2/2, 1 + 0/2) = (1, 1).
The repeated element card gives the error line, its empty record and the echo of the card.
Both problems are echoed with their band widths (5 and 6) and neither is solved: NERR counts
over the whole run. Problem 2 generates nodes 2, 3 (DX = 3/3 = 1) and 6, 7, and element 2 from
element 1 (every corner plus 1, the same material).
""")


def case_band_width():
    deck = ["    1 BAND WIDTH 22", "22 1 1 2 0 0", "1 1 1",
            "1 0 0", "2 1 0", "21 1 19", "22 0 19", "1 1 2 21 22 1", "",
            "    2 SOLVED AFTER THE SKIPPED ONE", "4 1 1 2 3 0", "1 1 1"] + UNIT_NODES + [
            "1 1 2 3 4 1", "1 0 2 1 4 0", "    0"]
    zero, one = 0.0, 1.0
    nodes = [node_line(1, zero, zero), node_line(2, one, zero)]
    for k in range(3, 21):  # node k at (1, k - 2), exact
        y = k - 2
        nodes.append(node_line(k, one, float(y)))
    nodes += [node_line(21, one, 19.0), node_line(22, zero, 19.0)]
    report = (problem_line(1, " BAND WIDTH 22") + input_table1(22, 1, 1, 2, 0, 0) +
              input_table2(False, [(E1, E1, E1)]) + input_table3_heading() + nodes +
              input_table4_heading() + [element_line(1, 1, 2, 21, 22, 1)] + input_table5([]) +
              band_width(22) + band_too_large(22) +
              problem_line(2, " SOLVED AFTER THE SKIPPED ONE") + input_table1(4, 1, 1, 2, 3, 0) +
              input_table2(False, [(E1, E1, E1)]) + input_table3_heading() + UNIT_ECHO +
              input_table4_heading() + [element_line(1, 1, 2, 3, 4, 1)] +
              input_table5([(1, E0), (2, E1), (4, E0)]) + band_width(4) +
              output_table1(2, [E0, E1, 0.25, E0]) +
              output_table2(2, [(0.625, -0.375)]))
    write_case("band_width_over_20", "band.dat", deck, report, PROMPTS + STOP, status=2, notes="""
Problem 1: element 1 2 21 22 gives a band width of 22 - 1 + 1 = 22 above 20: the band width line,
the message, and the next problem. Nodes 3 to 20 are generated from node 2 (1, 0) to node 21
(1, 19) with DY = 19/19 = 1, all exact. NBC = 0: the prescribed-value read takes the empty line,
and table 5 has its headings only (the group's first I3 ends the statement on an empty record).
Problem 2 is solved: the unit square with phi 0, 1, 0 at nodes 1, 2, 4. Row 3 of the element
matrix gives 2/3 phi3 - 1/6 * 1 = 0, so phi3 = 0.25 (1/6 over 2/3 in floats rounds to 0.25 or
1 ulp below it; E13.6 shows .250000 either way). GX = .5 phi3 + .5 phi2 = 0.625,
GY = .5 phi3 - .5 phi2 = -0.375.
""")


def case_clockwise():
    deck = ["    1 SECOND ELEMENT CLOCKWISE", "6 2 1 4 2 0", "1 1 1",
            "1 0 0", "3 2 0", "4 0 1", "6 2 1", "1 1 2 5 4 1", "2 2 5 6 3 1", "1 0 3 1",
            "    2 NEVER READ", "this line is not a number"]
    zero, one, two = 0.0, 1.0, 2.0
    report = (problem_line(1, " SECOND ELEMENT CLOCKWISE") + input_table1(6, 2, 1, 4, 2, 0) +
              input_table2(False, [(E1, E1, E1)]) + input_table3_heading() +
              [node_line(1, zero, zero), node_line(2, one, zero), node_line(3, two, zero),
               node_line(4, zero, one), node_line(5, one, one), node_line(6, two, one)] +
              input_table4_heading() + [element_line(1, 1, 2, 5, 4, 1), element_line(2, 2, 5, 6, 3, 1)] +
              input_table5([(1, E0), (3, E1)]) + band_width(5) +
              negative_area(2, [(zero, zero), (one, zero), (two, zero), (zero, one), (one, one),
                                (two, one)]))
    write_case("clockwise_element", "clock.dat", deck, report, PROMPTS + STOP, status=2, notes="""
Element 2 runs (1,0) (1,1) (2,1) (2,0), clockwise: Y24 = 1 - 0 = 1, X13 = 1 - 2 = -1,
Y13 = 0 - 1 = -1, X24 = 1 - 2 = -1, so C0 = Y24 X13 - Y13 X24 = (1)(-1) - (-1)(-1) = -2. The run ends in the
assembly with the message, every node as (I7,2E12.4) and the standard stop; problem 2 is never
read (its second record would not even read as numbers).
""")


def case_truncated():
    deck = ["    1 DECK ENDS IN THE ELEMENT CARDS", "4 2 1 2 0 0", "1 1 1"] + UNIT_NODES + [
            "1 1 2 3 4 1"]
    report = (problem_line(1, " DECK ENDS IN THE ELEMENT CARDS") + input_table1(4, 2, 1, 2, 0, 0) +
              input_table2(False, [(E1, E1, E1)]) + input_table3_heading() + UNIT_ECHO +
              input_table4_heading() + [element_line(1, 1, 2, 3, 4, 1)])
    stderr = CRLF + "run-time error F6501: READ(trunc.dat)" + CRLF + "- end of file encountered" + CRLF
    write_case("truncated_deck", "trunc.dat", deck, report, PROMPTS, stderr, 1, notes="""
NUMEL is 2 but the deck ends after element card 1: the read of the next card meets the end of
the file, error 6501 on standard error (its message text is the record layer's), exit status 1.
The report keeps every record written before; the console shows only the two prompts (the
line ends of the two answers close them).
""")


def case_table_limits():
    deck = ["    1 NODE AND ELEMENT NUMBERS OUTSIDE THEIR TABLES", "4 1 1 2 2 1", "1 1 1"] + UNIT_NODES + [
            "1 1 2 3 4 1", "1 0. 9 1.", "1", "2", "1 3",
            "    2 TOO MANY NODES", "301 1 1 2 0 0", "1 1 1"]
    report = (problem_line(1, " NODE AND ELEMENT NUMBERS OUTSIDE THEIR TABLES") +
              input_table1(4, 1, 1, 2, 2, 1) + input_table2(False, [(E1, E1, E1)]) +
              input_table3_heading() + UNIT_ECHO + input_table4_heading() +
              [element_line(1, 1, 2, 3, 4, 1)] + input_table5([(1, E0), (9, E1)]) +
              ["     ERROR: ENTRY  2 NAMES NODE" + I(9, 11) + " OUTSIDE 1 TO NUMNP =" + I(4, 4) +
               " - ENTRY NOT USED"] +
              input_table6([[1, 3]]) +
              ["     ERROR: LINE  1 NAMES ELEMENT" + I(3, 11) + " OUTSIDE 1 TO NUMEL =" + I(1, 4)] +
              band_width(4) +
              problem_line(2, " TOO MANY NODES") + input_table1(301, 1, 1, 2, 0, 0) +
              count_outside("NUMNP", 301, 1, 300))
    write_case("table_limits", "limits.dat", deck, report, PROMPTS + STOP, status=2, notes="""
Problem 1 names node 9 in its prescribed values and element 3 on its line of flow, neither of
which exists: each gets its message (table 5 shows the value as read), the card errors keep the
problem from being solved, and nothing is stored outside the tables. Problem 2 asks for 301
nodes: input table 1 is written, then the message, and the run ends with the standard stop
because the rest of the deck cannot be followed.
""")


def case_card_numbers():
    deck = ["    1 FIRST CARDS NOT NUMBERED 1", "4 3 1 2 0 -1", "1 1 1",
            "2 1.0 0.0", "3 1.0 1.0", "4 0.0 1.0", "2 1 2 3 4 1", "3 1 2 3 5 2", "",
            "1", "2", "2 3",
            "    2 NUMBERS ABOVE THEIR COUNTS", "2 1 1 2 1 0", "1 1 1",
            "1 0 0", "5 1 1", "0 1 1 1 1 1", "1 1 2 2 1 1", "1 0.", "    0"]
    zero, one = 0.0, 1.0
    report = (problem_line(1, " FIRST CARDS NOT NUMBERED 1") + input_table1(4, 3, 1, 2, 0, -1) +
              input_table2(False, [(E1, E1, E1)]) + input_table3_heading() +
              ["     ERROR: FIRST NODAL CARD IS NO.    2, NOT 1 - NODES BELOW IT NOT GENERATED",
               node_line(2, one, zero), node_line(3, one, one), node_line(4, zero, one)] +
              input_table4_heading() +
              ["     ERROR: FIRST ELEMENT CARD IS NO.    2, NOT 1 - ELEMENTS BELOW IT NOT GENERATED",
               element_line(2, 1, 2, 3, 4, 1), element_line(3, 1, 2, 3, 5, 2),
               "     ERROR: ELEMENT    3 HAS A CORNER NODE OUTSIDE 1 TO NUMNP =   4",
               "     ERROR: ELEMENT    3 HAS MATERIAL" + I(2, 11) + " OUTSIDE 1 TO NUMMAT =  1"] +
              input_table5([]) + input_table6([[2, 3]]) + band_width(5) +
              problem_line(2, " NUMBERS ABOVE THEIR COUNTS") + input_table1(2, 1, 1, 2, 1, 0) +
              input_table2(False, [(E1, E1, E1)]) + input_table3_heading() +
              [node_line(1, zero, zero),
               "     ERROR: NODAL CARD NO." + I(5, 11) + " IS OUTSIDE 1 TO NUMNP =   2 - CARD NOT USED"] +
              input_table4_heading() +
              ["     ERROR: ELEMENT CARD NO." + I(0, 11) + " IS OUTSIDE 1 TO NUMEL =   1 - CARD NOT USED",
               element_line(1, 1, 2, 2, 1, 1)] +
              input_table5([(1, E0)]) + band_width(2))
    write_case("card_numbers", "cards.dat", deck, report, PROMPTS + STOP, status=2, notes="""
Problem 1: the first nodal card is node 2 and the first element card element 2; with no node or
element 0 to generate from, each gets its message, the card is listed, and nothing below it is
generated. Element 3 names node 5 of 4 and material 2 of 1: one message each. NQYES = -1: the
line of flow is read and listed, and would not be computed. The band width takes element 1 as
the tables hold it (never set: all corners 0), element 2 (4 - 1 + 1 = 4) and element 3
(5 - 1 + 1 = 5).
Problem 2: nodal card 5 lies above NUMNP = 2: its message, and the node section ends there as it
would have after that card (node 2 is neither read nor listed). Element card 0 names no element:
its message, and the next card is read. Neither problem is solved.
""")


def case_torque_zero_modulus():
    deck, report = unit_square_problem(1, " TORSION WITH G = 0", 1, "0.0 0.5 1.0",
                                       (E0, 0.5, E1), "1 1. 2 1. 3 1. 4 1.",
                                       [(1, E1), (2, E1), (3, E1), (4, E1)], 0, [E1] * 4,
                                       [(E0, E0)])
    stderr = (CRLF + "run-time error M6103: MATH" + CRLF + "- floating-point error: divide by zero" +
              CRLF)
    write_case("torque_zero_modulus", "zerog.dat", deck + ["    0"], report, PROMPTS, stderr, 1,
               notes="""
Torsion on the unit square with G = 0 and the stress function fixed at 1: the load is 0, the
solution the prescribed values, TORQUE = 2, and the torque constant 2 / (THETA 0.5 * G 0)
divides by zero. The floating-point trap ends the run before the torque table with the M6103
report and exit status 1; output tables 1 and 2 are kept.
""")


def case_element_card_values():
    sound, sound_report = unit_square_problem(
        1, " SOLVED, SO THE NEXT PROBLEM STARTS WITHOUT ERRORS", 2, "1 1 1", (E1, E1, E1),
        "1 0. 2 1. 3 1. 4 0.", [(1, E0), (2, E1), (3, E1), (4, E0)], 0, [E0, E1, E1, E0],
        [(E1, E0)])
    deck = sound + ["    2 A CORNER OF -2147483648 AND A CORNER LEFT OUT", "4 2 1 2 0 0", "1 1 1"] + \
        UNIT_NODES + ["1 -2147483648 2 3 4 1", "2 1 2 3,,1", "", "    0"]
    corner_error = "     ERROR: ELEMENT    {} HAS A CORNER NODE OUTSIDE 1 TO NUMNP =   4"
    report = (sound_report +
              problem_line(2, " A CORNER OF -2147483648 AND A CORNER LEFT OUT") +
              input_table1(4, 2, 1, 2, 0, 0) + input_table2(False, [(E1, E1, E1)]) +
              input_table3_heading() + UNIT_ECHO + input_table4_heading() +
              [element_line(1, -2147483648, 2, 3, 4, 1), corner_error.format(1),
               element_line(2, 1, 2, 3, 0, 1), corner_error.format(2)] +
              input_table5([]) + band_width(2147483647) + band_too_large(2147483647))
    write_case("element_card_values", "corner.dat", deck, report, PROMPTS + STOP, status=2, notes="""
Problem 1 is the unit square solved for phi = x (all four corners prescribed), so the tables
hold element 1 as 1 2 3 4 with material 1 when problem 2 is read, and NERR is still 0.
Problem 2 gives element 1 the corner -2147483648 and leaves corner 4 of element 2 out
("2 1 2 3,,1": two commas with nothing between them). Neither card may take a corner from the
earlier problem: the first is listed as read (-2147483648 needs 11 columns, so its I8 field is
8 asterisks), the left-out corner reads as 0, and each card has its corner message.
Band width: 4 - (-2147483648) + 1 is beyond the integers, so it is held at 2147483647, which
fills the I5 of the band width line and the I4 of the message with asterisks; the problem is
not solved and the run ends at the closing header.
""")


def case_torque_two_materials():
    zero, one, two = 0.0, 1.0, 2.0
    deck = ["    1 TORSION, TWO MATERIALS, CONSTANT FROM THE LAST ELEMENT", "6 2 2 1 6 0",
            "2.0 0.5 1.0", "4.0 1.0 1.0", "1 0 0", "3 2 0", "4 0 1", "6 2 1",
            "1 1 2 5 4 1", "2 2 3 6 5 2", "1 1. 2 1. 3 1. 4 1. 5 1. 6 1.", "    0"]
    report = (problem_line(1, " TORSION, TWO MATERIALS, CONSTANT FROM THE LAST ELEMENT") +
              input_table1(6, 2, 2, 1, 6, 0) +
              input_table2(True, [(2.0, 0.5, E1), (4.0, E1, E1)]) +
              input_table3_heading() +
              [node_line(1, zero, zero), node_line(2, one, zero), node_line(3, two, zero),
               node_line(4, zero, one), node_line(5, one, one), node_line(6, two, one)] +
              input_table4_heading() + [element_line(1, 1, 2, 5, 4, 1), element_line(2, 2, 3, 6, 5, 2)] +
              input_table5([(k, E1) for k in range(1, 7)]) + band_width(5) +
              output_table1(1, [E1] * 6) + output_table2(1, [(E0, E0), (E0, E0)]) +
              torque_table(4.0, E1))
    write_case("torque_two_materials", "twomat.dat", deck, report, PROMPTS + STOP, notes="""
Two unit squares side by side, nodes 1 2 3 along y = 0 and 4 5 6 along y = 1 (nodes 2 and 5
generated), element 1 of material 1 (G 2, THETA 0.5: THETA G = 1) and element 2 of material 2
(G 4, THETA 1: THETA G = 4). Every node is fixed at 1, so phi = 1 exactly and the loads do not
matter. Input table 2 lists both materials, one record each (the format's last group again).
Each element: the derivatives are those of the unit square, so GX = GY = 0 exactly in the order
3, 2, 4, 1, and the pair (GY, -GX) prints as zeros; its area weights are 0.25 each (to float
rounding), so it adds 2 (1 x 4 x 0.25) to TORQUE, which is 4 (.400000E+01 for anything within
a few ulps). The torque constant takes THETA G of element 2's material: 4 / 4 = 1 (the first
material's would give 4).
""")


def case_closing_header_first():
    write_case("closing_header_first", "empty.dat", ["     ", "4 1 1 2 0 0"], [], PROMPTS + STOP,
               notes="""
A blank problem number reads as 0 and closes the deck at once: the output file is created and
stays empty, and the run ends with the standard stop.
""")


def case_nulls_and_slashes():
    one, two, three = 1.0, 2.0, 3.0
    zero, half7 = 0.0, 3.5
    E2, E3, E5 = 2.0, 3.0, 5.0
    title1 = " SQUARE FROM (1, 1), PHI = X AT EVERY CORNER"
    title2 = " NULLS AND SLASHES KEEP WHAT PROBLEM 1 LEFT"
    title3 = " REPEATED NODAL CARD WITH A NULL X, NOT SOLVED"
    deck = ["    1" + title1, "4 1 1 2 4 0", "1 1 1",
            "1 1. 1.", "2 2. 1.", "3 2. 2.", "4 1. 2.", "1 1 2 3 4 1", "4 1. 3 2. 2 2. 1 1.",
            "    2" + title2, "4 1 1 2 4 0", "1 1 1",
            "1/", "2 3./", "3 3.,,9.", "4 , , 2.", "1 1 2 3 4 1", "4,,2 3. 3 3./",
            "    3" + title3, "4 1 1 2 3 0", "1 1 1",
            "1 0. 0.", "2 1. 0.", "2,,5.", "4 3./", "1 1 2 3 4 1", ", 5. 3,,4/",
            "    0"]
    report = (problem_line(1, title1) + input_table1(4, 1, 1, 2, 4, 0) +
              input_table2(False, [(E1, E1, E1)]) + input_table3_heading() +
              [node_line(1, one, one), node_line(2, two, one), node_line(3, two, two),
               node_line(4, one, two)] +
              input_table4_heading() + [element_line(1, 1, 2, 3, 4, 1)] +
              input_table5([(4, E1), (3, E2), (2, E2), (1, E1)]) + band_width(4) +
              output_table1(2, [E1, E2, E2, E1]) + output_table2(2, [(E1, E0)]) +
              problem_line(2, title2) + input_table1(4, 1, 1, 2, 4, 0) +
              input_table2(False, [(E1, E1, E1)]) + input_table3_heading() +
              [node_line(1, one, one), node_line(2, three, one), node_line(3, three, two),
               node_line(4, one, two)] +
              input_table4_heading() + [element_line(1, 1, 2, 3, 4, 1)] +
              input_table5([(4, E1), (2, E3), (3, E3), (1, E1)]) + band_width(4) +
              output_table1(2, [E1, E3, E3, E1]) + output_table2(2, [(E1, E0)]) +
              problem_line(3, title3) + input_table1(4, 1, 1, 2, 3, 0) +
              input_table2(False, [(E1, E1, E1)]) + input_table3_heading() +
              [node_line(1, zero, zero), node_line(2, one, zero), node_card_error(2),
               node_line(3, two, half7), node_line(4, three, two)] +
              input_table4_heading() + [element_line(1, 1, 2, 3, 4, 1)] +
              input_table5([(4, E5), (3, E3), (4, E5)]) + band_width(4))
    write_case("nulls_and_slashes", "nulls.dat", deck, report, PROMPTS + STOP, status=2,
               notes=NOTES_NULLS_AND_SLASHES)


NOTES_NULLS_AND_SLASHES = """
Null values and slashes in nodal cards and in the prescribed-value list. The tables persist from
problem to problem, so a target left alone holds what the earlier problem (or an earlier card of
the same problem) put there. Every kept value is non-zero and differs from the value of the
card before it, so neither "a null reads as 0" nor "a null keeps the previous card's value"
can give these bytes.
Problem 1 (velocity potential) puts the square (1,1) (2,1) (2,2) (1,2) in nodes 1 to 4 and
prescribes phi = x, listed as 4 1. 3 2. 2 2. 1 1., so BCNODE is 4 3 2 1 and BCVAL by node is
1 2 2 1. Every node is prescribed: imposing leaves a unit diagonal with no couplings, so output
table 1 is exactly 1 2 2 1. Centroid: Y24 = Y13 = -1, X24 = 1, X13 = -1, C0 = 2,
BX = -.5 .5 .5 -.5, BY = -.5 -.5 .5 .5; in the order 3, 2, 4, 1 GX = 1 + 1 - .5 - .5 = 1 and
GY = 1 - 1 + .5 - .5 = 0, all exact: pair (1, 0).
Problem 2 rewrites the nodes with nulls and slashes:
  "1/"        the slash stands in place of X: node 1 keeps (1, 1).
  "2 3./"     slash after X: node 2 is (3, 1), Y kept.
  "3 3.,,9."  X = 3, the two commas give a null Y (kept: 2), which satisfies the statement,
              so 9. is the skipped rest of the record: node 3 is (3, 2), not (3, 9).
  "4 , , 2."  two commas with only blanks between them: null X, kept 1 (not node 3's 3);
              node 4 is (1, 2).
  The element is the rectangle (1,1) (3,1) (3,2) (1,2). Prescribed values "4,,2 3. 3 3./":
  entry 1 is node 4 with a null value, kept 1; entries 2 and 3 are nodes 2 and 3 at 3; the
  slash leaves entry 4 as problem 1 left it: BCNODE[4] = 1 with BCVAL[1] = 1. So all four nodes
  are prescribed, 1 3 3 1, and output table 1 shows exactly that. Centroid: Y24 = Y13 = -1,
  X24 = 2, X13 = -2, C0 = 4, BX = -.25 .25 .25 -.25, BY = -.5 -.5 .5 .5;
  GX = .75 + .75 - .25 - .25 = 1, GY = 1.5 - 1.5 + .5 - .5 = 0, exact: pair (1, 0).
Problem 3 (not solved: the repeated card adds to NERR):
  "1 0. 0.", "2 1. 0." list nodes 1 and 2.
  "2,,5."     repeated card: ERROR IN CARD NO.    2; its null X keeps the 1 that card 2 of
              this problem gave, its Y is 5, so node 2 is now (1, 5) (listed before as (1, 0)).
  "4 3./"     X = 3, Y kept from problem 2: 2. Node 3 is generated from node 2 as it now
              stands: DX = (3 - 1)/2 = 1, DY = (2 - 5)/2 = -1.5, node 3 = (2, 3.5), exact;
              E15.4 gives .2000E+01 .3500E+01, and node 4 .3000E+01 .2000E+01.
  Prescribed values ", 5. 3,,4/" (NBC 3): the leading comma is a null node number, so entry 1
  keeps BCNODE[1] = 4 from problem 2 and sets BCVAL[4] = 5; entry 2 is node 3 with a null
  value, kept 3 from problem 2; entry 3 is node 4, and the slash keeps BCVAL[4], which entry 1
  of this same list has just made 5. Rows 1 and 3 both show 5 (.500000E+01).
  The band width (4) is written and the run ends at the closing header.
"""


SQUARE9_NODES = ["%d %s %s" % (n, x, y) for n, (y, x) in
                 enumerate(((y, x) for y in ("0.0", "0.5", "1.0") for x in ("0.0", "0.5", "1.0")), 1)]
SQUARE9_ELEMENTS = [(1, 1, 2, 5, 4), (2, 2, 3, 6, 5), (3, 4, 5, 8, 7), (4, 5, 6, 9, 8)]
SINGULAR = ["", " SINGULAR SYSTEM: NO VALUE DETERMINED AT NODE" + I(9, 5),
            " NO PRESCRIBED VALUE, OR A ZERO MATERIAL CONSTANT", " GO ON TO NEXT PROBLEM"]


def case_singular_torsion():
    title = " TORSION, QUARTER OF A SQUARE BAR, NO PRESCRIBED VALUE"
    deck = [I(1, 5) + title, "9 4 1 1 0 0", "1.0 1.0 1.0"] + SQUARE9_NODES + \
        ["%d %d %d %d %d 1" % e for e in SQUARE9_ELEMENTS] + [""]
    report = (problem_line(1, title) + input_table1(9, 4, 1, 1, 0, 0) +
              input_table2(True, [(E1, E1, E1)]) + input_table3_heading() +
              [node_line(n, float(c.split()[1]), float(c.split()[2])) for n, c in enumerate(SQUARE9_NODES, 1)] +
              input_table4_heading() + [element_line(*e, 1) for e in SQUARE9_ELEMENTS] +
              input_table5([]) + band_width(5) + SINGULAR)
    heat, heat_report = unit_square_problem(
        2, " HEAT FLOW, T = 1 - Y", 5, "4 5 1", (4.0, 5.0, E1), "1 1.0 2 1.0 3 0.0 4 0.0",
        [(1, E1), (2, E1), (3, E0), (4, E0)], 0, [E1, E1, E0, E0], [(E0, 5.0)])
    stdout = PROMPTS + "".join(CRLF + r[1:] for r in SINGULAR[1:]) + CRLF + STOP + CRLF
    write_case("singular_torsion", "tors.dat", deck + heat + ["    0"], report + heat_report,
               stdout, status=2, notes=NOTES_SINGULAR)


NOTES_SINGULAR = """
The torsion quarter square, 9 nodes, 4 elements, with NBC 0 and an empty prescribed-value line:
a connected mesh with no prescribed value is singular with the constant as its null vector, and
every leading part of its matrix (equations 1..k, k < 9) is positive definite, so pivots 1 to 8
stay of the size of their diagonals and only the last, node 9, is left as rounding (1.07e-6 of
its diagonal, below the 2^-18 test). The message (format (/,' SINGULAR SYSTEM: NO VALUE
DETERMINED AT NODE',I5,/,...)) follows the band width block on the report; on the console its
empty first record shows nothing and each later one starts on a new line, then the stop with its
two line ends. Problem 2 (problem 5 of unit_square_types) is then solved as there. Status 2: a
problem was left unsolved.
"""


def case_names_as_arguments():
    problem, report = unit_square_problem(
        1, " HEAT FLOW, T = 1 - Y", 5, "4 5 1", (4.0, 5.0, E1), "1 1.0 2 1.0 3 0.0 4 0.0",
        [(1, E1), (2, E1), (3, E0), (4, E0)], 0, [E1, E1, E0, E0], [(E0, 5.0)])
    write_case("names_as_arguments", "a_long_deck_name.dat", problem + ["    0"], report, STOP,
               args=["a_long_deck_name.dat", "a_long_deck_name.out"], notes="""
Both names given as arguments (20 characters each, beyond the 14 that a typed name keeps): no
prompt is shown, the console holds only the stop line, and the report is the one of problem 5 of
unit_square_types with node 1 given once. Status 0: the only problem was solved.
""")


def case_negative_conductivity():
    deck = ["    1 HEAT FLOW, KX BELOW ZERO", "4 1 1 5 1 0", "-1.0 1.0 1.0"] + UNIT_NODES + [
        "1 1 2 3 4 1", "1 0.0", "    0"]
    report = (problem_line(1, " HEAT FLOW, KX BELOW ZERO") + input_table1(4, 1, 1, 5, 1, 0) +
              input_table2(False, [(-1.0, E1, E1)]) +
              # (5X,'ERROR: MATERIAL',I3,' HAS A CONDUCTIVITY BELOW ZERO')
              ["     ERROR: MATERIAL" + I(1, 3) + " HAS A CONDUCTIVITY BELOW ZERO"] +
              input_table3_heading() + UNIT_ECHO + input_table4_heading() +
              [element_line(1, 1, 2, 3, 4, 1)] + input_table5([(1, E0)]) + band_width(4))
    write_case("negative_conductivity", "cond.dat", deck, report, PROMPTS + STOP, status=2,
               notes="""
A heat-flow problem (type 5) whose material has KX = -1.0: table 2 shows the material as read,
the conductivity message follows it and counts as a card error, so the rest of the problem is
read and echoed and its band width (4) written, but it is not solved; the closing header ends
the run with the stop.
""")

DATUM_HINT = ("the nodal values differ little against their size: measure them from a datum near "
              "them; femtool export --refine --csv gives the results of a double-precision solve")


def loss_warnings(nprob, kinds):
    """The measured loss on standard error: one line for each kind of printed result whose loss
    is at least 0.1%, in the order of the report. kinds: (kind, place, item, loss, figure,
    hint), the figure the loss as a percentage with two decimals, worked out by hand."""
    text = ""
    for kind, place, item, loss, figure, hint in kinds:
        if loss < 0.001:
            continue
        text += ("tessan: warning: 32-bit rounding moved the printed %s of problem %d by up to "
                 "%s (at %s %d)" % (kind, nprob, figure, place, item))
        text += (": the 32-bit results are not usable; " if loss > 0.1 else "; ") + hint + CRLF
    return text


def datum_problem(nprob, datum, line=False):
    """Heat flow on one element 3 x 1, every corner fixed: datum at x = 0, datum + 0.3 at x = 3,
    with a line of flow through the element when line is true. Returns the deck, the report and
    the loss of each kind printed (nodal values, centroid pairs, line-flow totals) against the
    exact results."""
    low, high = f(datum), f(datum + 0.3)
    title = " TEMPERATURES ON A DATUM OF %d" % datum + (", A LINE OF FLOW" if line else "")
    deck = [I(nprob, 5) + title, "4 1 1 5 4 %d" % line, "1.0 1.0 1.0", "1 0.0 0.0", "2 3.0 0.0",
            "3 3.0 1.0", "4 0.0 1.0", "1 1 2 3 4 1",
            "1 %r 2 %r 3 %r 4 %r" % (datum, datum + 0.3, datum + 0.3, datum)]
    phi = [low, high, high, low]
    # C0 = Y24 X13 - Y13 X24 = (-1)(-3) - (-1)(3) = 6; x-derivatives Y24/C0, -Y13/C0, -Y24/C0,
    # Y13/C0 = -b, b, b, -b with b = 1/6 rounded; GX summed over corners 3, 2, 4, 1.
    b = div(1.0, 6.0)
    GX = add(add(add(mul(b, high), mul(b, high)), mul(-b, low)), mul(-b, low))
    exact = (2 * high - 2 * low) / 6  # in double: both floats widened, exact to 1e-16
    report = (problem_line(nprob, title) + input_table1(4, 1, 1, 5, 4, int(line)) +
              input_table2(False, [(E1, E1, E1)]) + input_table3_heading() +
              [node_line(1, 0.0, 0.0), node_line(2, 3.0, 0.0), node_line(3, 3.0, 1.0),
               node_line(4, 0.0, 1.0)] +
              input_table4_heading() + [element_line(1, 1, 2, 3, 4, 1)] +
              input_table5([(k, v) for k, v in zip((1, 2, 3, 4), phi)]))
    losses = {"nodal values": 0.0, "centroid pairs": abs(GX - exact) / exact}
    if line:
        # The segment joins the midpoints of sides 1-2 and 3-4, (1.5, 0) and (1.5, 1): S 1, C 0,
        # D 1, all exact, so the element flow and the line's total are VX = -GX in 32 bits
        # (VY * C is -0 * 0) and -exact in double: the same loss as the pair.
        deck += ["1", "1", "1"]
        report += input_table6([[1]])
        losses["line-flow totals"] = losses["centroid pairs"]
    report += band_width(4) + output_table1(5, phi) + output_table2(5, [(-GX, -0.0)])
    if line:
        report += line_flows([([(1, -GX)], -GX)])
    return deck, report, losses


def datum_warnings(nprob, losses, figure):
    places = {"nodal values": "node", "centroid pairs": "element", "line-flow totals": "line"}
    return loss_warnings(nprob, [(kind, places[kind], 1, loss, figure, DATUM_HINT)
                                 for kind, loss in losses.items()])


def case_values_on_a_datum():
    deck1, report1, loss1 = datum_problem(1, 100000.0)
    deck2, report2, loss2 = datum_problem(2, 2000000.0)
    assert loss1 == {"nodal values": 0.0, "centroid pairs": loss1["centroid pairs"]}, loss1
    assert abs(loss1["centroid pairs"] - 1.0 / 76) < 1e-12, loss1
    assert abs(loss2["centroid pairs"] - 0.25) < 1e-12, loss2
    stderr = datum_warnings(1, loss1, "1.32%") + datum_warnings(2, loss2, "25.00%")
    write_case("values_on_a_datum", "datum.dat", deck1 + deck2 + ["    0"], report1 + report2,
               PROMPTS + STOP, stderr=stderr, status=2, notes="""
Two heat-flow problems on one element 3 x 1 (nodes (0,0) (3,0) (3,1) (0,1)), KX = KY = 1, every
corner fixed: T = d at x = 0 and d + 0.3 at x = 3, d = 100000 (problem 1) and 2000000
(problem 2). The nodal values are the prescribed ones, exactly, in 32 bits and in double; the
gradient is their difference over 3, which 32-bit products of the size of d cannot hold.
As floats d + 0.3 is 100000.296875 (problem 1) and 2000000.25 (problem 2). C0 = Y24 X13 -
Y13 X24 = 6; the x-derivatives are -b, b, b, -b with b = 1/6 rounded to 24 bits. GX in 32 bits,
corners 3, 2, 4, 1, each product and sum rounded: problem 1 .09765625, problem 2 .0625. In
double (the shadow, the same floats widened) GX = 2 (0.296875) / 6 = .098958333 and
2 (0.25) / 6 = .083333333. The pair (-KX GX, -KY GY) has GY = 0 exactly (0.5 T3 - 0.5 T2 +
0.5 T4 - 0.5 T1 cancels term by term), printed as .000000E+00. The loss of the centroid
pairs is |VX32 - VX64| / max |VX64| = 1/76 = 1.3158% and 0.25 = 25.00%; the nodal values lose
nothing and have no line: problem 1 warns, problem 2 warns that its results are not usable,
each report is written in full. The hint is the datum one: the nodal values span 0.3 against
a size of d.
Both pairs lie far above the rounding level of their terms (4 b d, times 2^-30: 6e-5 and 1e-3).
""")


def case_two_kinds_on_a_datum():
    deck, report, losses = datum_problem(1, 100000.0, line=True)
    assert abs(losses["line-flow totals"] - 1.0 / 76) < 1e-12, losses
    write_case("two_kinds_on_a_datum", "kinds.dat", deck + ["    0"], report, PROMPTS + STOP,
               stderr=datum_warnings(1, losses, "1.32%"), notes="""
Problem 1 of values_on_a_datum (heat flow on one element 3 x 1, T = 100000 at x = 0 and
100000.296875 at x = 3) with a line of flow through its element (NQYES 1, one line of element
1). Every kind whose loss is at least 0.1% has its own line on standard error, in the order of
the report: the nodal values are exact (no line); the centroid pairs lose 1/76 = 1.32% as in
values_on_a_datum; the line's segment joins the midpoints (1.5, 0) and (1.5, 1) of sides 1-2 and
3-4, S 1, C 0, D 1, so its element flow and total are VX = -.09765625 in 32 bits (E15.4
-.9766E-01) and -.098958333 in double: the line-flow totals lose 1/76 as well (at line 1, far
above the rounding level of their terms, 4 b d times the length 1). Both lines carry the datum
hint (the nodal values span 0.3 against 100000). Neither loss is above 10%: status 0.
""")


def main():
    case_singular_torsion()
    case_names_as_arguments()
    case_negative_conductivity()
    case_unit_square()
    case_repeated_cards()
    case_band_width()
    case_clockwise()
    case_truncated()
    case_table_limits()
    case_card_numbers()
    case_torque_zero_modulus()
    case_closing_header_first()
    case_element_card_values()
    case_torque_two_materials()
    case_nulls_and_slashes()
    case_values_on_a_datum()
    case_two_kinds_on_a_datum()


if __name__ == "__main__":
    main()
