#!/usr/bin/env bash
# The format check of scripts/format covers the files git does not track
# yet, and leaves out those .gitignore names. Run as
#   format-check-test.sh <source dir>
# in a scratch repository holding the tree's .clang-format and script: a
# tracked file in the format, an untracked one that drifts and an ignored
# one that drifts.
set -euo pipefail
src=$1
command -v clang-format >/dev/null 2>&1 || { echo "clang-format is not installed"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/scripts"
cp "$src/.clang-format" "$work/"
cp "$src/scripts/format" "$work/scripts/"
cd "$work"
git init -q .
printf 'int kept = 1;\n' >tracked.cpp
printf '/ignored.cpp\n' >.gitignore
git add .clang-format .gitignore scripts/format tracked.cpp
printf 'int   drifts  =  2 ;\n' >untracked.cpp
printf 'int   drifts  =  3 ;\n' >ignored.cpp

status=0
if out=$(scripts/format --check 2>&1); then
  echo "the check passed an untracked file that drifts:"
  status=1
fi
printf '%s\n' "$out" | grep -q '^  untracked.cpp$' || { echo "the check does not name untracked.cpp:"; status=1; }
if printf '%s\n' "$out" | grep -q 'ignored.cpp'; then
  echo "the check names a file .gitignore leaves out:"
  status=1
fi
[ $status -eq 0 ] || printf '%s\n' "$out"

# Once the new file is in the format the check passes: the ignored file
# does not count.
printf 'int drifts = 2;\n' >untracked.cpp
if ! out=$(scripts/format --check 2>&1); then
  echo "the check fails with every file it covers in the format:"
  printf '%s\n' "$out"
  status=1
fi
exit $status
