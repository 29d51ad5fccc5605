#!/usr/bin/env bash
# tests/stress/family/run_family.sh [BUILD] - every member of the cantilever family through
# korvel, against the independent double solve; one line per run and the table at the end.
# BUILD defaults to build/default (run from the project root after building it).
set -eu
build=$(cd "${1:-build/default}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/tests/stress/family/korvel_family_table" "$build/stress/korvel" "$work"
