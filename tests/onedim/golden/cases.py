"""cases.py - the decks of the umbrik end-to-end cases and how derive.py treats each.

Each entry: case folder, deck text, and for a run that ends in a failed read the standard error
that the record layer gives (its message wording is the record layer's own)."""
import os

# The loaded bar of the examples: nodes 2-3 and element 2 generated, a traction, the self-weight.
BAR_DECK = """LOADED BAR WITH SELF-WEIGHT
4 1 1 1 1 2 0
200.0 0.0 0.0 2.0
1 1 0.0 0.0
4 0 3.0 10.0
1 1 2 1
3 3 4 1
1
0.5
1 4.0
"""



def heat_slab(title, dt, total, output_times, mband=2):
    """A slab of 5 nodes (2 and 4 generated): both faces held at 0, a heat input at the middle
    node, 100 everywhere at first; steps of dt to the total time, the output times on one card."""
    return """%s
5 1 0 0 3 %d %d
1.0 1.0 1.0 0.0
1 1 0.0 0.0
3 0 0.5 5.0
5 1 1.0 0.0
1 1 2 1
4 4 5 1
1
1.0
%s %s 1
%s
100.0
""" % (title, mband, len(output_times), dt, total, ' '.join(output_times))


DECKS = {
    # a bar held at a displacement of 1000 at node 1, a load of 10 at node 8: every element
    # carries 10, so the stresses are 10 / AREA; the 32-bit displacements agree to 1e-7 and their
    # differences are rounding: the stresses are not usable (status 2)
    'prescribed_thousand': ('bar.dat', 'bar.out', """BAR OF 8 NODES HELD AT A DISPLACEMENT OF 1000
8 1 0 0 1 2 0
210000.0 0.0 0.0 0.0
1 2 0.0 1000.0
8 0 0.7 10.0
1 1 2 1
7 7 8 1
3
0.5 0.9 1.3 1.7 2.1 2.6 3.0
"""),
    # one stiff element of flow, three traction cards (the first counts): the velocity is
    # -(-139.25 x 0.1 / 2) / 0.5 = 13.925, the 32-bit one 12.016 (status 2)
    'one_element_flow': ('flow.dat', 'flow.out', """ONE-ELEMENT STEADY FLOW WITH THREE TRACTION CARDS
2 1 3 0 2 2 0
210000.0 0.0 0.0 0.0
1 -1 0.0 -20.0
2 0 0.1 0.0
1 1 2 1
1
0.5
1 -139.25
1 50.0
1 75.0
"""),
    # conductivities 0.05 and 210000 in one chain, a flow of 1 out at the far end: the double
    # system is regular (its last pivot 0.05, 2.4e-7 of its diagonal), the 32-bit pivot is
    # rounding; the run solves and names the loss of each kind: potentials 6.67%, velocities
    # 20.16% (status 2)
    'material_contrast': ('contrast.dat', 'contrast.out', """FLOW THROUGH A SOFT AND A STIFF LAYER
4 2 0 0 2 2 0
0.05 0.0 0.0 0.0
210000.0 0.0 0.0 0.0
1 1 0.0 10.0
4 0 3.0 1.0
1 1 2 1
2 2 3 2
3 3 4 2
1
1.0
"""),
    # the same chain with the soft layer at 500: the loss is named, below 10% (status 0)
    'stiff_layer_warning': ('contrast.dat', 'contrast.out', """FLOW THROUGH A FIRM AND A STIFF LAYER
4 2 0 0 2 2 0
500.0 0.0 0.0 0.0
210000.0 0.0 0.0 0.0
1 1 0.0 10.0
4 0 3.0 1.0
1 1 2 1
2 2 3 2
3 3 4 2
1
1.0
"""),
    # consolidation drained at the top only (node 5 free): the drainage path is the whole layer
    # of 4, so cv t / Hdr^2 = 1 x 1.6 / 16 = .100 at the one output time
    'one_face_drained': ('face.dat', 'face.out', """CONSOLIDATION OF A LAYER OF 4 DRAINED AT THE TOP ONLY
5 1 0 0 4 2 1
1.0 1.0 1.0 0.0
1 1 0.0 0.0
5 0 4.0 0.0
1 1 2 1
4 4 5 1
1
1.0
0.4 1.6 1
1.6
100.0
"""),
    # a bar of two materials (210000 and 0.7) held nowhere: the double elimination leaves the
    # last pivot at 3.2e-12 of its diagonal, above 2^-40, but within the bound of the rounding
    # that reaches it: still singular at node 4
    'free_bar_two_materials': ('free.dat', 'free.out', """BAR OF TWO MATERIALS HELD NOWHERE
4 2 0 0 1 2 0
210000.0 0.0 0.0 0.0
0.7 0.0 0.0 0.0
1 0 0.0 0.0
4 0 3.3 10.0
1 1 2 1
2 2 3 2
3 3 4 2
1
0.3
"""),
    # the same bar with the soft elements at K 300: the 32-bit pivot test let it through and
    # printed displacements of -5674 with status 0; the double elimination leaves the last pivot
    # at 1.4e-14 of its diagonal: singular at node 4
    'free_bar_soft_part': ('free.dat', 'free.out', """BAR OF TWO MATERIALS HELD NOWHERE
4 2 0 0 1 2 0
210000.0 0.0 0.0 0.0
300 0.0 0.0 0.0
1 0 0.0 0.0
4 0 3.3 10.0
1 1 2 1
2 2 3 2
3 3 4 2
1
0.3
"""),
    # heat through materials of conductivity 0.221 to 4.94e6 (a deck of the generated family,
    # tests/onedim/family): the printed temperatures lose up to 4.65%, said with the hint of the
    # nodal values, status 0
    'heat_contrast_warning': ('heat.dat', 'heat.out', """HEAT THROUGH THREE MATERIALS OF CONDUCTIVITY 0.221 TO 4.94E+06
5 3 0 0 3 3 1
0.221 0.0324 0.193 0.0
50.7 0.631 5.13 0.0
4.94e+06 0.00449 5.13 0.0
1 2 0.0 1.0
2 0 2.67 0.0
3 0 3.255 0.0
4 0 3.999 0.0
5 0 4.0872 0.0
1 1 2 1
2 2 3 2
3 3 4 3
4 4 5 1
3
2.01 4.82 0.73 3.01
0.2 2 1
1
0.5452
"""),
    # consolidation of three soils (permeabilities 0.467 to 2570, a deck of the generated
    # family): the printed pore pressures lose up to 3.67%, the degrees of consolidation 0.95%,
    # each kind its line, status 0
    'consolidation_contrast_warning': ('soil.dat', 'soil.out', """CONSOLIDATION OF 20 ELEMENTS OF THREE SOILS, DRAINED AT ONE FACE
21 3 0 0 4 3 2
2.57e+03 0.0447 0.149 0.0
2.13 0.00288 7.69 0.0
0.467 0.000156 6.27 0.0
1 -1 0.0 0.0
2 0 0.127 0.0
3 0 0.2019 0.0
4 0 0.244 0.0
5 0 0.389 0.0
6 0 1.221 0.0
7 0 2.831 0.0
8 0 2.8962 0.0
9 0 2.9608 0.0
10 0 3.5148 0.0
11 0 4.6048 0.0
12 0 5.3448 0.0
13 0 5.9318 0.0
14 0 6.5428 0.0
15 0 7.5628 0.0
16 0 7.5982 0.0
17 0 7.63 0.0
18 0 7.6832 0.0
19 0 7.8342 0.0
20 0 8.1302 0.0
21 0 11.2602 0.0
1 1 2 2
2 2 3 1
3 3 4 2
4 4 5 2
5 5 6 1
6 6 7 2
7 7 8 2
8 8 9 3
9 9 10 2
10 10 11 1
11 11 12 3
12 12 13 3
13 13 14 3
14 14 15 1
15 15 16 1
16 16 17 1
17 17 18 3
18 18 19 1
19 19 20 2
20 20 21 2
3
2.04 0.31 2.58 0.535 1.08 1.53 3.2 0.184 4.07 0.15 0.615 2.55 0.262 0.478 4.96 2.88 3.72 2.82 2.87 4.87
0.0017 0.102 1
0.034 0.0408
77.35
"""),
    # stress-deformation with no node held: the chain's last pivot is rounding residue
    'singular_bar': ('free.dat', 'free.out', """BAR HELD NOWHERE
4 1 0 0 1 2 0
300.0 0.0 0.0 0.0
1 0 0.0 0.0
4 0 3.3 10.0
1 1 2 1
3 3 4 1
1
0.7
"""),
    # the bar deck, its two names given as arguments: no prompt
    'names_as_arguments': ('argbar.dat', 'argbar.out', BAR_DECK),
    # stress-deformation: nodes 2-3 and element 2 generated, a traction, the self-weight
    'bar': ('bar.dat', 'bar.out', BAR_DECK),
    # flow: nodes 2-4 and elements 2-3 generated, linear areas, MBAND 3
    'flow': ('flow.dat', 'flow.out', """STEADY FLOW THROUGH A TAPERED PIPE
5 1 0 0 2 3 0
0.5 0.0 0.0 0.0
1 1 0.0 10.0
5 1 4.0 0.0
1 1 2 1
4 4 5 1
2
1.0 2.0
"""),
    # temperature: ends held at 0, a heat input at the middle node, 0.3125 never matches a step
    'heat': ('slab.dat', 'slab.out', heat_slab('TRANSIENT HEAT IN A SLAB', '0.125', '0.375',
                                               ['0.125', '0.3125', '0.375'])),
    # temperature with DT 0.1: the first step's time 1 / 3 x 0.3 comes out a rounding above DT,
    # and the headings are still written at that first step; the output times are out of order
    # and two of them (0.1, 0.11) match the first step, which is printed once
    'heat_tenth_steps': ('slab.dat', 'slab.out',
                         heat_slab('HEAT IN STEPS OF A TENTH', '0.1', '0.3',
                                   ['0.3', '0.1', '0.11'])),
    # an output time far before the first step (T / DT beyond every integer): no step prints it,
    # the warning names it and the run goes on
    'output_time_before_start': ('slab.dat', 'slab.out',
                                 heat_slab('HEAT WITH AN OUTPUT TIME BEFORE THE START',
                                           '0.1', '0.3', ['-2.0E31', '0.2'])),
    # consolidation: drained at both ends, initial values linear in Y from Y = 2, ends at 0.98
    'consolidation': ('layer.dat', 'layer.out', """CONSOLIDATION OF A LAYER DRAINED AT BOTH ENDS
6 1 0 0 4 2 5
1.0 1.0 1.0 0.0
1 1 2.0 0.0
6 1 3.0 0.0
1 1 2 1
5 5 6 1
1
1.0
0.01 1.0 2
0.05 0.1 0.2 0.3 0.5
100.0 50.0
"""),
    # temperature with MBAND 3: the capacity terms reach one column beyond the chain's band,
    # whose entries stay 0, so the temperatures are those of a band of 2
    'heat_band_three': ('slab.dat', 'slab.out', heat_slab('HEAT WITH A BAND OF THREE', '0.125',
                                                          '0.375', ['0.125', '0.375'], mband=3)),
    # uneven spacing: IAREA 2 goes by the elements' mid-points (0.5, 2, 4.5), so the inner
    # area is 1.75; two traction cards on element 3, only the first (2.0) counts
    'area_midpoints': ('deck.dat', 'deck.out', """UNEVEN BAR
4 1 2 0 1 2 0
100.0 0.0 0.0 0.0
1 1 0.0 0.0
2 0 1.0 0.0
3 0 3.0 0.0
4 0 6.0 0.0
1 1 2 1
3 3 4 1
2
1.0 3.0
3 2.0
3 50.0
"""),
    # IAREA 2 with one element: first and last are the same element, the second value (3.0)
    # stays, and no slope is formed (its distance between mid-points would be 0.0)
    'area_one_element': ('deck.dat', 'deck.out', """ONE ELEMENT, IAREA 2
2 1 0 0 1 2 0
300.0 0.0 0.0 0.0
1 1 0.0 0.0
2 0 2.0 6.0
1 1 2 1
2
1.0 3.0
"""),
    # a repeated node card
    'node_card_error': ('deck.dat', 'deck.out', """REPEATED NODE
4 1 0 0 1 2 0
1.0 0.0 0.0 0.0
1 1 0.0 0.0
2 0 1.0 0.0
2 0 2.0 0.0
"""),
    # element cards out of order
    'element_card_error': ('deck.dat', 'deck.out', """ELEMENTS OUT OF ORDER
4 1 0 0 1 2 0
1.0 0.0 0.0 0.0
1 1 0.0 0.0
4 0 3.0 1.0
1 1 2 1
2 2 3 1
1 1 2 1
"""),
    # generation before the first node card would start from a node 0
    'first_node_not_one': ('deck.dat', 'deck.out', """NO NODE 1
3 1 0 0 1 2 0
1.0 0.0 0.0 0.0
2 1 0.0 0.0
"""),
    'first_element_not_one': ('deck.dat', 'deck.out', """NO ELEMENT 1
3 1 0 0 1 2 0
1.0 0.0 0.0 0.0
1 1 0.0 0.0
3 0 2.0 1.0
2 2 3 1
"""),
    # more nodes than the node table holds
    'too_many_nodes': ('deck.dat', 'deck.out', """TOO MANY NODES
150 1 0 0 1 2 0
"""),
    'material_outside_table': ('deck.dat', 'deck.out', """MATERIAL 101
3 1 0 0 1 2 0
1.0 0.0 0.0 0.0
1 1 0.0 0.0
3 0 2.0 1.0
1 1 2 101
"""),
    'traction_no_element': ('deck.dat', 'deck.out', """TRACTION ON ELEMENT 5 OF 2
3 1 2 0 1 2 0
1.0 0.0 0.0 0.0
1 1 0.0 0.0
3 0 2.0 1.0
1 1 2 1
2 2 3 1
1
1.0
1 2.0
5 3.0
"""),
    # DT 1e-6 against TTOTAL 1e6: 1e12 steps, refused before the stepping
    'too_many_steps': ('deck.dat', 'deck.out', """TIME STEP FAR BELOW THE TOTAL TIME
3 1 0 0 3 2 1
1.0 1.0 1.0 0.0
1 1 0.0 0.0
3 1 2.0 0.0
1 1 2 1
2 2 3 1
1
1.0
1e-6 1e6 1
0.5
0.0
"""),
    # a negative specific heat in a heat problem: refused after table 1B
    'negative_capacity': ('deck.dat', 'deck.out', """NEGATIVE SPECIFIC HEAT
3 2 0 0 3 2 1
1.0 1.0 1.0 0.0
1.0 -1.0 1.0 0.0
1 1 0.0 0.0
3 1 2.0 0.0
1 1 2 1
2 2 3 1
1
1.0
0.1 1.0 1
0.5
0.0
"""),
    'negative_dt': ('deck.dat', 'deck.out', """NEGATIVE TIME INCREMENT
3 1 0 0 3 2 1
1.0 1.0 1.0 0.0
1 1 0.0 0.0
3 1 2.0 0.0
1 1 2 1
2 2 3 1
1
1.0
-0.1 1.0 1
0.5
0.0
"""),
    # DT 0.0: the number of steps divides by zero
    'dt_zero': ('deck.dat', 'deck.out', """ZERO TIME INCREMENT
3 1 0 0 3 2 1
1.0 1.0 1.0 0.0
1 1 0.0 0.0
3 1 2.0 0.0
1 1 2 1
2 2 3 1
1
1.0
0.0 1.0 1
0.5
0.0
"""),
    # problem type 0 runs as stress-deformation: u = 5 / 100, stress 5
    'problem_type_zero': ('deck.dat', 'deck.out', """TYPE 0 BAR
2 1 0 0 0 2 0
100.0 0.0 0.0 0.0
1 1 0.0 0.0
2 0 1.0 5.0
1 1 2 1
1
1.0
"""),
    # problem type 5 has no output and no end: refused
    'problem_type_five': ('deck.dat', 'deck.out', """TYPE 5
2 1 0 0 5 2 0
"""),
    # the deck ends before the initial values: the table 5C title is already written
    'truncated_initial_values': ('deck.dat', 'deck.out', """NO INITIAL VALUES
3 1 0 0 3 2 1
1.0 1.0 1.0 0.0
1 1 0.0 0.0
3 1 2.0 0.0
1 1 2 1
2 2 3 1
1
1.0
0.1 1.0 1
0.1
"""),
    # TTOTAL 0.0: no steps; the first step (at DT) ends the run with the headings only
    'total_time_zero': ('deck.dat', 'deck.out', """ZERO TOTAL TIME
3 1 0 0 3 2 1
1.0 1.0 1.0 0.0
1 1 0.0 0.0
3 1 2.0 0.0
1 1 2 1
2 2 3 1
1
1.0
0.5 0.0 1
0.5
1.0
"""),
    # a decimal point in an integer field
    'malformed_number': ('deck.dat', 'deck.out', """MALFORMED NUMBER
3.0 1 0 0 1 2 0
"""),
    # the deck ends inside the node cards
    'truncated_deck': ('deck.dat', 'deck.out', """TRUNCATED
4 1 0 0 1 2 0
1.0 0.0 0.0 0.0
1 1 0.0 0.0
"""),
}

# The standard error of the runs that end in a failed read: filled from the record layer's
# message texts (number and statement are fixed, the wording is the record layer's).
def read_error(number, message):
    return '\r\nrun-time error F%d: READ(deck.dat)\r\n- %s\r\n' % (number, message)


READ_ERRORS = {
    'truncated_deck': read_error(6501, 'end of file encountered'),
    'truncated_initial_values': read_error(6501, 'end of file encountered'),
    'malformed_number': read_error(6101, 'invalid character in integer value'),
}

# Failed opens: no deck is read; the console shows the dialogue only.
DIALOGUE = 'GIVE INPUT FILE:  \r\nGIVE OUTPUT FILE: \r\n'
OPEN_CASES = {
    # the deck does not exist: unit 8 fails, the report is never opened
    'missing_deck': ('nodeck.dat', 'deck.out', None,
                     '\r\nrun-time error F6416: OPEN(nodeck.dat)\r\n- file not found\r\n'),
    # the report named like the deck: unit 6 fails, the deck stays as it was
    'same_name': ('deck.dat', 'deck.dat', 'SAME NAME\n2 1 0 0 1 2 0\n',
                  '\r\nrun-time error F6413: OPEN(deck.dat)\r\n'
                  '- file already connected to another unit\r\n'),
}


# Cases whose two file names are given as command-line arguments (no stdin, no prompts).
ARGUMENT_CASES = {'names_as_arguments'}


def put(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'w', newline='') as f:
        f.write(text)


def derive_open_cases(here):
    for name, (deck, report, text, stderr) in OPEN_CASES.items():
        case = os.path.join(here, name)
        put(os.path.join(case, 'stdin'), deck + '\n' + report + '\n')
        put(os.path.join(case, 'expected', 'stdout'), DIALOGUE)
        put(os.path.join(case, 'expected', 'stderr'), stderr)
        put(os.path.join(case, 'expected', 'status'), '1\n')
        if text is not None:
            put(os.path.join(case, 'input', deck), text)
            put(os.path.join(case, 'expected', 'files', deck), text)


def derive_all(run_case):
    here = os.path.dirname(os.path.abspath(__file__))
    for name, (deck, report, text) in DECKS.items():
        put(os.path.join(here, name, 'input', deck), text)
        run_case(name, deck, report, READ_ERRORS.get(name, ''))
    derive_open_cases(here)
