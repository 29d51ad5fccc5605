#!/usr/bin/env bash
# examples/tessan/run.sh BIN OUT - runs Tessan on the example decks; the reports go to OUT.
# The deck holds five problems: torsion of a square bar (a quarter section), seepage under a
# dam with two lines of flow, heat flow in a plate, and potential flow through a channel with a
# throat, once as a velocity potential and once as a stream function. sheet_pile.dat is one more
# seepage problem: the same dam and layer with a sheet pile 2 deep under the middle of the dam's
# base, a column of elements a millionth as permeable as the soil, and a line of flow either side.
set -eu
bin=$1
out=$2
here=$(cd "$(dirname "$0")" && pwd)
cp "$here/problems.dat" "$here/sheet_pile.dat" "$out/"
cd "$out"
printf 'problems.dat\nproblems.out\n' | "$bin/fieldsolve/tessan"
printf 'sheet_pile.dat\nsheet_pile.out\n' | "$bin/fieldsolve/tessan"
