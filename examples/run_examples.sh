#!/usr/bin/env bash
# run_examples.sh BUILD - runs each program on its bundled example decks; the reports go to
# examples/out/<program>/. Each program folder may add its decks through examples/<program>/run.sh.
set -eu
build=${1:-build/default}
root=$(cd "$(dirname "$0")" && pwd)
bin=$(cd "$build" && pwd)
for program in umbrik tessan korvel; do
  script="$root/$program/run.sh"
  [ -f "$script" ] || continue
  out="$root/out/$program"
  rm -rf "$out"
  mkdir -p "$out"
  echo "== $program"
  bash "$script" "$bin" "$out"
done
echo "Reports are in examples/out/."
