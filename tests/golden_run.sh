#!/usr/bin/env bash
# golden_run.sh PROGRAM CASE - runs PROGRAM in a fresh temporary folder on the case's input files,
# feeds CASE/stdin on standard input and compares standard output, standard error, the exit status
# and every file the run leaves in the folder with CASE/expected, byte for byte.
set -u
program=$1
case=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/run"
[ -d "$case/input" ] && cp -a "$case/input/." "$work/run/"
args=()
if [ -f "$case/args" ]; then
  mapfile -t args < "$case/args"
fi
stdin=/dev/null
[ -f "$case/stdin" ] && stdin="$case/stdin"
( cd "$work/run" && "$program" "${args[@]}" < "$stdin" > "$work/stdout" 2> "$work/stderr"; echo $? > "$work/status" )

fail=0
compare() {  # compare EXPECTED ACTUAL LABEL
  if ! cmp -s "$1" "$2"; then
    echo "MISMATCH in $3:"
    diff <(od -c "$1") <(od -c "$2") | head -40
    fail=1
  fi
}
compare "$case/expected/stdout" "$work/stdout" "standard output"
compare "$case/expected/stderr" "$work/stderr" "standard error"
compare "$case/expected/status" "$work/status" "exit status"

# Every file after the run must be an input file or an expected file.
expected_files=()
if [ -d "$case/expected/files" ]; then
  while IFS= read -r -d '' f; do
    rel=${f#"$case/expected/files/"}
    expected_files+=("$rel")
    if [ -f "$work/run/$rel" ]; then
      compare "$f" "$work/run/$rel" "file $rel"
    else
      echo "MISSING file $rel"
      fail=1
    fi
  done < <(find "$case/expected/files" -type f -print0)
fi
while IFS= read -r -d '' f; do
  rel=${f#"$work/run/"}
  known=0
  [ -f "$case/input/$rel" ] && known=1
  for e in "${expected_files[@]}"; do [ "$e" = "$rel" ] && known=1; done
  if [ $known = 0 ]; then
    echo "UNEXPECTED file $rel"
    fail=1
  fi
done < <(find "$work/run" -type f -print0)
exit $fail
