#!/usr/bin/env bash
# The layers hold at link time too: every symbol a layer's archive leaves
# undefined that one of the layers defines is defined by the layer itself
# or by a layer it may use. A hand-declared call from a lower layer into a
# higher one compiles (no header is needed for it) and links (the program
# links every layer); this check names it. Symbols no layer defines (the C
# and C++ libraries') are not the layers' concern.
#
#   check-layer-symbols.sh [--nm NM] <layer>=<archive>=<layer it may use>,... ...
#
# Prints each wrong-way use as "<layer> uses <symbol> of <layer>" and ends 1
# when there is one.
set -euo pipefail
nm=nm
if [ "${1:-}" = "--nm" ]; then
  nm=$2
  shift 2
fi
[ $# -gt 0 ] || { echo "usage: check-layer-symbols.sh [--nm NM] <layer>=<archive>=<may use>,..." >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
: >"$work/defined"
: >"$work/allowed"
: >"$work/undefined"
for layerArgument in "$@"; do
  IFS='=' read -r layer archive uses <<<"$layerArgument"
  [ -f "$archive" ] || { echo "no archive $archive for $layer" >&2; exit 2; }
  # Global and weak definitions: "<symbol> <layer>".
  "$nm" --defined-only -g "$archive" 2>/dev/null | awk -v l="$layer" 'NF >= 3 { print $3, l }' >>"$work/defined"
  "$nm" -u "$archive" 2>/dev/null | awk -v l="$layer" 'NF >= 2 { print l, $2 }' >>"$work/undefined"
  echo "$layer $layer" >>"$work/allowed"
  IFS=',' read -ra list <<<"$uses"
  for u in "${list[@]}"; do [ -n "$u" ] && echo "$layer $u" >>"$work/allowed"; done
done

# A use is wrong-way when the symbol is defined by some layer and by none
# the using layer may use.
awk '
  FILENAME == ARGV[1] { allowed[$1 " " $2] = 1; next }
  FILENAME == ARGV[2] { definers[$1] = definers[$1] " " $2; next }
  {
    layer = $1; sym = $2
    if (!(sym in definers)) next
    n = split(definers[sym], d, " ")
    ok = 0
    for (i = 1; i <= n; ++i) if ((layer " " d[i]) in allowed) ok = 1
    if (!ok && !((layer " " sym) in seen)) {
      seen[layer " " sym] = 1
      print layer, sym, d[1]
    }
  }
' "$work/allowed" "$work/defined" "$work/undefined" | sort -u >"$work/wrong"

if [ -s "$work/wrong" ]; then
  while read -r layer sym owner; do
    shown=$(printf '%s\n' "$sym" | c++filt 2>/dev/null || printf '%s\n' "$sym")
    echo "$layer uses $shown of $owner"
  done <"$work/wrong"
  exit 1
fi
echo "every layer uses only the layers below it that it may use ($# layers)"
