#!/usr/bin/env bash
# examples/tessan/run.sh BIN OUT - runs Tessan on the example deck; the report goes to OUT.
# The deck holds five problems: torsion of a square bar (a quarter section), seepage under a
# dam with two lines of flow, heat flow in a plate, and potential flow through a channel with a
# throat, once as a velocity potential and once as a stream function.
set -eu
bin=$1
out=$2
here=$(cd "$(dirname "$0")" && pwd)
cp "$here/problems.dat" "$out/"
cd "$out"
printf 'problems.dat\nproblems.out\n' | "$bin/fieldsolve/tessan"
