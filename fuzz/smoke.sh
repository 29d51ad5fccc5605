#!/usr/bin/env bash
# smoke.sh [SECONDS] - the CI smoke run of the fuzz targets: configures and builds the "fuzz"
# preset (clang, libFuzzer, ASan, UBSan), then runs every target over its committed corpus and
# for SECONDS more (default 5) of mutation each, one after another (about a minute and a half).
# Fails, with the target's output, on any crash, leak, timeout or sanitizer report. Needs clang++
# and the clang runtime (Debian: clang, libclang-rt-<version>-dev); fails loudly without them.
set -eu
seconds=${1:-5}
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
command -v clang++ > /dev/null || { echo "smoke.sh: clang++ not found" >&2; exit 2; }
cmake --preset fuzz > /dev/null
targets="format_write_fuzz quick_write_fuzz read_formatted_fuzz read_list_fuzz korvel_fuzz tessan_fuzz umbrik_fuzz"
targets="$targets femtool_check_fuzz femtool_export_fuzz femtool_mesh_fuzz femtool_vtu_read_fuzz"
# shellcheck disable=SC2086
cmake --build --preset fuzz --target $targets > "$root/build/fuzz-build.log" 2>&1 ||
  { echo "smoke.sh: the fuzz build failed" >&2; tail -n 40 "$root/build/fuzz-build.log" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for target in $targets; do
  mkdir -p "$work/$target"
  dict=fuzz/suite.dict extra=
  # femtool mesh: the library's allocations in its reading child are the child's, capped there
  [ "$target" = femtool_mesh_fuzz ] && dict=fuzz/mesh.dict extra=-malloc_limit_mb=1048576
  [ "$target" = femtool_vtu_read_fuzz ] && dict=fuzz/vtu.dict
  # shellcheck disable=SC2086
  if ! "build/fuzz/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 $extra \
      -dict="$dict" -artifact_prefix="$work/$target/" "$work/$target" "fuzz/corpus/$target" \
      > "$work/$target.log" 2>&1; then
    echo "smoke.sh: $target failed" >&2
    tail -n 60 "$work/$target.log" >&2
    exit 1
  fi
  echo "$target: $(grep -o '^Done [0-9]* runs' "$work/$target.log")"
done
