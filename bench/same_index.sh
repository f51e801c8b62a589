#!/usr/bin/env bash
# Checks that a changed build writes the same index as a reference build: both index the same
# corpus folders, then the expanded index files and the data files are compared byte for byte.
#   bench/same_index.sh REFERENCE_TOVL CORPUS_FOLDER ...
# (REFERENCE_TOVL: a tovl built from the commit to compare with; this tree's build/tovl is the
# changed one.)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
reference=$1
shift
"$root/tovl" help > /dev/null   # set up and build
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
status=0
for corpus in "$@"; do
  include=()   # every subfolder, with all of theirs
  for d in "$corpus"/*/; do [ -d "$d" ] && include+=(--include "$(basename "$d")"); done
  for build in reference changed; do
    tovl=$reference
    [ "$build" = changed ] && tovl="$root/build/tovl"
    mkdir -p "$scratch/$build"
    "$tovl" index --project same --title "$(basename "$corpus")" --top "$corpus" \
      --out "$scratch/$build" --include-subfolders "${include[@]}" --min-size 0 --max-size-kb 0 \
      --yes > /dev/null
    "$tovl" expand "$scratch/$build/same_index.tovl" "$scratch/$build/index.txt"
  done
  for file in index.txt same_data.tovl; do
    if cmp -s "$scratch/reference/$file" "$scratch/changed/$file"; then
      echo "same   $corpus $file ($(stat -c %s "$scratch/changed/$file") bytes)"
    else
      echo "DIFFER $corpus $file"
      status=1
    fi
  done
  rm -rf "$scratch/reference" "$scratch/changed"
done
exit $status
