#!/usr/bin/env bash
# companion/draw_examples.sh BUILD [OUT] - draws the pictures of the bundled examples that
# docs/femtool.md shows (PNG, into OUT, by default docs/femtool/) with the femtool of BUILD.
set -eu
build=${1:-build/default}
root=$(cd "$(dirname "$0")/.." && pwd)
out=${2:-$root/docs/femtool}
femtool="$build/companion/femtool"
mkdir -p "$out"
draw() {  # draw DECK NAME [OPTIONS...]
  local deck=$1 name=$2
  shift 2
  "$femtool" plot "$root/examples/$deck" -o "$out/$name.png" "$@" > /dev/null
}
draw korvel/plate.dat plate_mesh
draw korvel/plate.dat plate_hole_mesh --window 0,0,4,4
draw korvel/plate.dat plate_von_mises --results --no-numbers
draw korvel/plate.dat plate_hole_von_mises --results --window 0,0,4,4
draw korvel/plate.dat plate_sigma_x --results --field sigma_x --no-principal
draw korvel/cantilever.dat cantilever_mesh --no-numbers
draw korvel/cantilever.dat cantilever_sigma_x --results --field sigma_x --no-numbers
draw korvel/cylinder.dat cylinder_mesh
draw korvel/cylinder.dat cylinder_results --results --field sigma_1
draw tessan/problems.dat problems_mesh
draw tessan/problems.dat problems_results --results
draw tessan/sheet_pile.dat sheet_pile_mesh --no-numbers
draw tessan/sheet_pile.dat sheet_pile_results --results --no-numbers
draw umbrik/bar.dat bar_mesh
draw umbrik/bar.dat bar_results --results
draw umbrik/flow.dat flow_results --results
draw umbrik/slab.dat slab_results --results
draw umbrik/layer.dat layer_results --results
echo "Pictures of the examples are in $out/."
