#!/usr/bin/env bash
# campaign.sh BUILD SECONDS FORKS OUT [TARGET...] - runs each in-process fuzz target of BUILD (the
# build folder of the "fuzz" preset) for SECONDS with FORKS worker processes, starting from its
# committed corpus (new inputs go to OUT/<target>/corpus, crashes to OUT/<target>/), all targets at
# once. Prints per target the executions run and the findings saved.
set -u
build=$1 seconds=$2 forks=$3 out=$4
shift 4
here=$(cd "$(dirname "$0")" && pwd)
targets=("$@")
[ ${#targets[@]} = 0 ] && targets=(format_write_fuzz read_formatted_fuzz read_list_fuzz korvel_fuzz tessan_fuzz umbrik_fuzz)
for t in "${targets[@]}"; do
  mkdir -p "$out/$t/corpus"
  dict=$here/suite.dict extra=
  # femtool mesh: the library's allocations in its reading child are the child's, capped there
  [ "$t" = femtool_mesh_fuzz ] && dict=$here/mesh.dict extra=-malloc_limit_mb=1048576
  "$build/fuzz/$t" -fork="$forks" -ignore_crashes=1 -max_total_time="$seconds" -timeout=10 \
    -rss_limit_mb=2048 $extra -dict="$dict" -artifact_prefix="$out/$t/" \
    "$out/$t/corpus" "$here/corpus/$t" > "$out/$t.log" 2>&1 &
done
wait
for t in "${targets[@]}"; do
  runs=$(grep -o '^#[0-9]*' "$out/$t.log" | tail -1 | tr -d '#')
  found=$(find "$out/$t" -maxdepth 1 -type f \( -name 'crash-*' -o -name 'timeout-*' -o -name 'oom-*' -o -name 'leak-*' \) | wc -l)
  echo "$t: ${runs:-0} executions, $found findings"
done
