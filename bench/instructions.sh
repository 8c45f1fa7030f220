#!/usr/bin/env bash
# Counts the instructions of one run of each command compare.sh measures
# (valgrind's callgrind, the program and the simulated library together):
# a figure that does not depend on what else the machine runs, for judging
# a change on a busy machine before the side-by-side times of compare.sh.
#   - -v, -AdpAllInfo, -PDList and -LDInfo on the built-in machine;
#   - -PDList and -LdPdInfo on 240 drives;
#   - -PDList, -LDInfo and -LdPdInfo on 60 and 960 drives, with the
#     instructions per drive at 960 against those at 60.
#
#   bench/instructions.sh
#
# BREVANT_BENCH_BASE and BREVANT_BENCH_BUILD as for compare.sh: with a base
# build, its counts stand beside ours.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps --bench
build=${BREVANT_BENCH_BUILD:-build}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBREVANT_BENCH=ON >/dev/null
cmake --build "$build" -j4 --target brevant tarnlib bench_state hidden_run >/dev/null
bin=$(cd "$build/bin" && pwd)
# brevant loads a library from /opt/Corvane/Brevant first: the rest runs
# with that place hidden (tests/support/HiddenInstallDir.h), or not at all
# where it can be neither hidden nor found empty.
if [ -z "${BREVANT_BENCH_HIDDEN:-}" ]; then
  BREVANT_BENCH_HIDDEN=1 exec "$bin/hidden_run" "$PWD/bench/$(basename "$0")" "$@"
fi
builds=("$bin")
if [ -n "${BREVANT_BENCH_BASE:-}" ]; then
  base=$(cd "$BREVANT_BENCH_BASE" && pwd)
  [ -x "$base/brevant" ] || { echo "no brevant in $base" >&2; exit 2; }
  builds+=("$base")
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
TARNSIM_STATE=$work/builtin.json "$bin/brevant" -AdpCount >/dev/null || true
for drives in 60 240 960; do "$bin/bench_state" "$drives" "$work/$drives.json"; done

# count BIN MACHINE ARGS...: the instructions of one run, after one run that
# leaves the state file as the measured run finds it. Each run has a copy
# of the machine of its own.
count() {
  local b=$1 machine=$2
  shift 2
  cp "$work/$machine.json" "$work/run.json"
  TARNSIM_STATE=$work/run.json "$b/brevant" "$@" >/dev/null 2>&1 || true
  TARNSIM_STATE=$work/run.json valgrind --tool=callgrind --callgrind-out-file="$work/cg.out" \
    "$b/brevant" "$@" 2>&1 >/dev/null | awk '/Collected :/ { print $4 }'
}

row() {
  local label=$1 machine=$2
  shift 2
  printf "%-28s" "$label"
  for b in "${builds[@]}"; do printf " %14s" "$(count "$b" "$machine" "$@")"; done
  printf "\n"
}

printf "%-28s %14s" "Instructions of one run" "this build"
[ "${#builds[@]}" -gt 1 ] && printf " %14s" "base"
printf "\n"
row "-v" builtin -v
row "-AdpAllInfo (built-in)" builtin -AdpAllInfo -aALL
row "-PDList (built-in)" builtin -PDList -aALL
row "-LDInfo (built-in)" builtin -LDInfo -Lall -aALL
row "-PDList (240 drives)" 240 -PDList -aALL
row "-LdPdInfo (240 drives)" 240 -LdPdInfo -aALL

echo
echo "Instructions per drive, 960 drives against 60:"
for args in "-PDList -aALL" "-LDInfo -Lall -aALL" "-LdPdInfo -aALL"; do
  for b in "${builds[@]}"; do
    label=${args%% *}
    [ "$b" != "$bin" ] && label="$label (base)"
    # shellcheck disable=SC2086
    a=$(count "$b" 60 $args)
    # shellcheck disable=SC2086
    c=$(count "$b" 960 $args)
    awk -v n="$label" -v a="$a" -v c="$c" \
      'BEGIN { pa = a / 60; pc = c / 960;
               printf "%-20s %10.0f per drive at 60  %10.0f per drive at 960  ratio %.2f\n", n, pa, pc, pc / pa }'
  done
done
