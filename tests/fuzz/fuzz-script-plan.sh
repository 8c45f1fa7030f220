#!/usr/bin/env bash
# What scripts/fuzz runs when no target is named: every fuzz target the
# build makes, each with its options. Run as
#   fuzz-script-plan.sh <source dir> <target>...
# with the targets tests/fuzz/CMakeLists.txt declares: a build directory of
# stand-in programs is made for them, and the script's plan must name each
# once, the command-line target with a -max_len so long arguments are tried;
# and a run's table gives each target's executions a second.
set -euo pipefail
src=$1
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/bin" "$work/fuzz-fw"
for t in "$@"; do
  dir=$work/bin
  [ "$t" = fuzz_firmware ] && dir=$work/fuzz-fw
  printf '#!/bin/sh\necho "stat::number_of_executed_units: 500"\nexit 0\n' >"$dir/$t"
  chmod 755 "$dir/$t"
done
plan=$(BREVANT_FUZZ_DIR=$work "$src/scripts/fuzz" --no-build --dry-run)
status=0
for t in "$@"; do
  n=$(printf '%s\n' "$plan" | grep -c "^$t " || true)
  if [ "$n" -ne 1 ]; then
    echo "the default run names $t $n times:"
    status=1
  fi
done
if ! printf '%s\n' "$plan" | grep -q '^fuzz_command_line .* -max_len=[0-9]'; then
  echo "fuzz_command_line runs without -max_len:"
  status=1
fi
[ $status -eq 0 ] || printf '%s\n' "$plan"
summary=$(BREVANT_FUZZ_DIR=$work "$src/scripts/fuzz" --no-build 1 fuzz_command_line)
if ! printf '%s\n' "$summary" | grep -Eq '^target +result +executions +seconds +per second +edges$' ||
  ! printf '%s\n' "$summary" | grep -Eq '^fuzz_command_line +no finding +500 +[0-9]+ +[0-9]+ +'; then
  echo "the summary's table gives no executions a second:"
  printf '%s\n' "$summary"
  status=1
fi
exit $status
