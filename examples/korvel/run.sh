#!/usr/bin/env bash
# examples/korvel/run.sh BIN OUT - runs korvel on each example deck in OUT; each run leaves
# PREFIX.out (the report) and PREFIX.mtx (the trace) there.
set -eu
bin=$1
out=$2
here=$(cd "$(dirname "$0")" && pwd)
cp "$here"/plate.dat "$here"/cantilever.dat "$here"/cylinder.dat "$out"/
cd "$out"
for prefix in plate cantilever cylinder; do
  printf '%s\n' "$prefix" | "$bin/stress/korvel" > "$prefix.console"
  echo "korvel $prefix: $(tail -c 40 "$prefix.console" | tr -d '\r' | tail -n 1)"
done
