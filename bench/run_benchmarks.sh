#!/usr/bin/env bash
# run_benchmarks.sh BUILD - runs every benchmark binary built in BUILD/bench, then the whole-run
# benchmark of korvel and tessan against the floor of writing their output (program_runs.py).
set -eu
build=${1:-build/default}
for b in "$build"/bench/*_bench; do
  [ -x "$b" ] || continue
  echo "== $(basename "$b")"
  "$b"
done
echo "== program_runs.py"
python3 "$(dirname "$0")/program_runs.py" "$build"
