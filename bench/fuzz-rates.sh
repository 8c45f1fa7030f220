#!/usr/bin/env bash
# Measures the fuzz targets that run the whole program in the fuzzer's own
# process (fuzz_firmware, fuzz_command_line, and fuzz_saved_config for each
# file it accepts): the executions a second one process reaches, and the
# edges of the program their inputs reach,
# each target alone (one process, one at a time) from its seed corpus only,
# for SECONDS each (default 60).
#
#   bench/fuzz-rates.sh [SECONDS] [target...]
#
# Builds the fuzz preset (build-fuzz/, clang) first. Prints scripts/fuzz's
# table, and what each target counted of what its inputs reached. The
# figures depend on what else the machine runs: measure on an idle machine.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=60
if [ $# -gt 0 ] && [[ "$1" =~ ^[0-9]+$ ]]; then
  seconds=$1
  shift
fi
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(fuzz_firmware fuzz_command_line fuzz_saved_config)

scripts/install-deps
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j4 --target "${targets[@]}" >/dev/null

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
rc=0
BREVANT_FUZZ_OUT=$out FUZZ_JOBS=1 FUZZ_WORKERS=1 scripts/fuzz --no-build "$seconds" "${targets[@]}" || rc=$?
echo
for t in "${targets[@]}"; do
  grep -h '^brevant fuzz: .* reached ' "$out/logs/$t.log" | tail -1 | sed "s/^brevant fuzz:/$t:/" || true
done
exit $rc
