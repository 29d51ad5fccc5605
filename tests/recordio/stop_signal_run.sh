#!/usr/bin/env bash
# stop_signal_run.sh DRIVER - a real process stopped by SIGINT and by SIGTERM while it waits for
# console input: the two records it wrote (far below the 64 KiB block) are in the report, byte
# for byte, nothing after them, and the shell sees the status of the signal (130, 143).
set -u
driver=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
printf 'open 6 report.out REPLACE\nput 6 FIRST RECORD\nlist 6 t:SECOND\nlist 0 t:WAITING\nget 0\nput 6 NEVER\n' > script
fail=0
for signal in INT TERM; do
  rm -f report.out
  mkfifo typed
  "$driver" script < typed > shown 2> errors &
  pid=$!
  exec 3> typed  # the console stays open and silent: the driver waits at "get 0"
  for _ in $(seq 200); do [ -s shown ] && break; sleep 0.05; done  # WAITING shown: at "get 0"
  kill -s "$signal" "$pid"
  wait "$pid"
  status=$?
  exec 3>&-
  rm -f typed
  want=$([ "$signal" = INT ] && echo 130 || echo 143)
  [ "$status" = "$want" ] || { echo "SIG$signal: status $status, expected $want"; fail=1; }
  printf 'FIRST RECORD\r\n SECOND\r\n' | cmp -s - report.out || { echo "SIG$signal: report"; od -c report.out; fail=1; }
  [ ! -s errors ] || { echo "SIG$signal: standard error not empty"; fail=1; }
done
exit $fail
