#!/usr/bin/env bash
# Checks that a changed build behaves as a reference build, byte for byte, on one corpus: the
# index and data files, and what `tovl index`, `expand`, `search` (text and HTML reports, the
# HTML page itself), `list` print, then the error paths (a data file rebuilt by a search, a
# cut-short index, a missing one) with their exit statuses. The scratch folder of each build is
# written as DIR in what they print, so the two can be compared.
#   bench/same_outputs.sh REFERENCE_TOVL CORPUS_FOLDER
# (REFERENCE_TOVL: a tovl built from the commit to compare with; this tree's build/tovl is the
# changed one.)
set -uo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
reference=$1
corpus=${2%/}
"$root/tovl" help > /dev/null 2>&1 || { echo "same_outputs.sh: the build failed" >&2; exit 2; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
include=()   # every subfolder, with all of theirs
for d in "$corpus"/*/; do [ -d "$d" ] && include+=(--include "$(basename "$d")"); done

# run NAME COMMAND...: its output and exit status, the scratch folder written as DIR
run() {
  local name=$1
  shift
  "$@" > "$out/$name.out" 2>&1
  echo "exit $?" >> "$out/$name.out"
  sed -i "s#$out#DIR#g" "$out/$name.out"
}

for build in reference changed; do
  tovl=$reference
  [ "$build" = changed ] && tovl="$root/build/tovl"
  out=$scratch/$build
  mkdir -p "$out/home"
  (
    export HOME=$out/home
    unset XDG_DATA_HOME
    index=$out/same_index.tovl
    run index "$tovl" index --project same --title "$(basename "$corpus")" --top "$corpus" \
      --out "$out" --include-subfolders "${include[@]}" --min-size 0 --max-size-kb 0 --yes
    cp "$out/same_data.tovl" "$out/data.tovl"
    run expand "$tovl" expand "$index" "$out/index.txt"
    run text-report "$tovl" search --index "$index" --top "$corpus" --type any --report text module
    run html-report "$tovl" search --index "$index" --top "$corpus" --type phrase --report html \
      context manager
    cp "$out/home/.local/share/TOVL/tovl.htm" "$out/page.htm" 2> /dev/null
    run list "$tovl" list --index "$index" --by-folder
    rm "$out/same_data.tovl"
    run rebuild "$tovl" search --index "$index" --top "$corpus" --type all --report text socket thread
    cp "$out/same_data.tovl" "$out/rebuilt-data.tovl" 2> /dev/null
    head -c 5000 "$index" > "$out/cut_index.tovl"
    run cut-expand "$tovl" expand "$out/cut_index.tovl" "$out/cut.txt"
    run cut-search "$tovl" search --index "$out/cut_index.tovl" --top "$corpus" --type any module
    run missing-search "$tovl" search --index "$out/none_index.tovl" --top "$corpus" --type any module
    run missing-expand "$tovl" expand "$out/none_index.tovl" "$out/none.txt"
  )
done

status=0
for file in data.tovl index.txt page.htm rebuilt-data.tovl index.out expand.out text-report.out \
  html-report.out list.out rebuild.out cut-expand.out cut-search.out missing-search.out \
  missing-expand.out; do
  if [ ! -e "$scratch/reference/$file" ] && [ ! -e "$scratch/changed/$file" ]; then
    echo "none   $file"
  elif cmp -s "$scratch/reference/$file" "$scratch/changed/$file"; then
    echo "same   $file"
  else
    echo "DIFFER $file"
    status=1
  fi
done
exit $status
