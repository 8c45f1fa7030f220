#!/usr/bin/env bash
# Measures brevant side by side with other tools of the same machine, the
# figures a change to start-up or listing speed is judged by:
#   - -v against `nvme version`;
#   - -AdpAllInfo, -PDList and -LDInfo on the built-in machine against
#     `nvme list`;
#   - -PDList and -LdPdInfo on 240 drives against `lspci`;
#   - the cost per drive of -PDList, -LDInfo and -LdPdInfo at 960 drives
#     against that at 60;
#   - the peak memory (resident set) of -PDList and -LdPdInfo on 240 drives.
# Each comparison is one hyperfine run of both commands with the same number
# of runs (medians of RUNS each, 25 by default, at least 20); the machines
# are those of the benchmarks (bench/BenchMachine.h).
#
#   bench/compare.sh [RUNS]
#
# With BREVANT_BENCH_BASE set to the bin directory of another build (its
# brevant and libtarnlib.so, e.g. one of main), every figure is given for
# that build too, measured in the same runs: before and after side by side.
#
# Installs what it measures with on first use (scripts/install-deps --bench)
# and builds the program, the simulated library and bench_state in
# BREVANT_BENCH_BUILD (default build, the default preset's directory). The
# figures depend on what else the machine runs: measure on an idle machine.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

runs=${1:-25}
if ! [[ "$runs" =~ ^[0-9]+$ ]] || [ "$runs" -lt 20 ]; then
  echo "usage: bench/compare.sh [RUNS, at least 20]" >&2
  exit 2
fi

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
base=
if [ -n "${BREVANT_BENCH_BASE:-}" ]; then
  base=$(cd "$BREVANT_BENCH_BASE" && pwd)
  [ -x "$base/brevant" ] || { echo "no brevant in $base" >&2; exit 2; }
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
state() { echo "$work/$1.json"; }
# The built-in machine is what the simulator writes on first use.
TARNSIM_STATE=$(state builtin) "$bin/brevant" -AdpCount >/dev/null || true
for drives in 60 240 960; do "$bin/bench_state" "$drives" "$(state "$drives")"; done

# The median of each command of a hyperfine run, in seconds, one per line.
medians() { jq -r '.results[].median' "$1"; }

# compare MACHINE NAME "brevant args" "other command": one hyperfine run of
# both (and of the base build's brevant), printing the medians and ratios.
compare() {
  local machine=$1 name=$2 ours=$3 theirs=$4 out="$work/$2.json"
  export TARNSIM_STATE
  TARNSIM_STATE=$(state "$machine")
  # A failing run would time an error path: check ours once first.
  # shellcheck disable=SC2086
  "$bin/brevant" $ours >/dev/null
  local cmds=("$bin/brevant $ours" "$theirs")
  [ -n "$base" ] && cmds+=("$base/brevant $ours")
  # The other tools may fail here (no NVMe device): their cost is still the
  # cost of asking.
  hyperfine -N -i --style none --warmup 3 --runs "$runs" --export-json "$out" \
    "${cmds[@]}" >/dev/null 2>&1
  mapfile -t m < <(medians "$out")
  awk -v n="$name" -v a="${m[0]}" -v b="${m[1]}" -v c="${m[2]:-}" -v t="$theirs" \
    'BEGIN { printf "%-28s %8.2f ms  %-14s %8.2f ms  ratio %.2f", n, a * 1000, t, b * 1000, a / b
             if (c != "") printf "   base %8.2f ms  ratio %.2f", c * 1000, c / b
             printf "\n" }'
}

echo "Medians of $runs runs each (hyperfine), brevant against the other tool:"
compare builtin "-v" "-v" "nvme version"
compare builtin "-AdpAllInfo (built-in)" "-AdpAllInfo -aALL" "nvme list"
compare builtin "-PDList (built-in)" "-PDList -aALL" "nvme list"
compare builtin "-LDInfo (built-in)" "-LDInfo -Lall -aALL" "nvme list"
compare 240 "-PDList (240 drives)" "-PDList -aALL" "lspci"
compare 240 "-LdPdInfo (240 drives)" "-LdPdInfo -aALL" "lspci"

echo
echo "Cost per drive, 960 drives against 60 (medians of $runs runs):"
builds=("$bin")
[ -n "$base" ] && builds+=("$base")
for args in "-PDList -aALL" "-LDInfo -Lall -aALL" "-LdPdInfo -aALL"; do
  for b in "${builds[@]}"; do
    out="$work/perdrive.json"
    label=${args%% *}
    [ "$b" = "$base" ] && label="$label (base)"
    # shellcheck disable=SC2086
    TARNSIM_STATE=$(state 960) "$b/brevant" $args >/dev/null
    hyperfine -N --style none --warmup 2 --runs "$runs" --export-json "$out" \
      -L drives 60,960 "env TARNSIM_STATE=$work/{drives}.json $b/brevant $args" >/dev/null 2>&1
    mapfile -t m < <(medians "$out")
    awk -v n="$label" -v a="${m[0]}" -v b="${m[1]}" \
      'BEGIN { pa = a / 60 * 1e6; pb = b / 960 * 1e6;
               printf "%-20s %8.1f us/drive at 60  %8.1f us/drive at 960  ratio %.2f\n", n, pa, pb, pb / pa }'
  done
done

echo
echo "Peak memory on 240 drives (largest resident set of 5 runs):"
for args in "-PDList -aALL" "-LdPdInfo -aALL"; do
  for b in "${builds[@]}"; do
    label=${args%% *}
    [ "$b" = "$base" ] && label="$label (base)"
    peak=0
    for _ in 1 2 3 4 5; do
      # shellcheck disable=SC2086
      kb=$(TARNSIM_STATE=$(state 240) /usr/bin/time -v "$b/brevant" $args 2>&1 >/dev/null |
        awk -F: '/Maximum resident set size/ { gsub(/ /, "", $2); print $2 }')
      [ "$kb" -gt "$peak" ] && peak=$kb
    done
    printf "%-20s %6d KB\n" "$label" "$peak"
  done
done
cd "$root"
