#!/usr/bin/env bash
# run.sh BIN OUT - runs umbrik on each example deck in OUT; the reports are OUT/<deck>.out.
#   bar.dat    a loaded bar with self-weight and a traction (stress-deformation)
#   flow.dat   steady flow through a tapered pipe between two fixed potentials
#   slab.dat   transient heat in a slab held at zero at both faces, heated in the middle
#   layer.dat  consolidation of a layer drained at both ends (ends at 98 % consolidation)
set -eu
bin=$1
out=$2
here=$(cd "$(dirname "$0")" && pwd)
for deck in bar flow slab layer; do
  cp "$here/$deck.dat" "$out/"
  (cd "$out" && printf '%s.dat\n%s.out\n' "$deck" "$deck" | "$bin/onedim/umbrik" > "$deck.console")
  echo "   $deck.dat -> $deck.out"
done
