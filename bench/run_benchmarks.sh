#!/usr/bin/env bash
# run_benchmarks.sh BUILD - runs every benchmark binary built in BUILD/bench.
set -eu
build=${1:-build/default}
for b in "$build"/bench/*_bench; do
  [ -x "$b" ] || continue
  echo "== $(basename "$b")"
  "$b"
done
