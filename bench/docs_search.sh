#!/usr/bin/env bash
# An "Any word" search with the text report over the docs corpus's PDFs, the first time (every
# document converted, the converted-text cache made) and then RUNS times more (the cache warm),
# against the same search over a folder of the PDFs' pdftotext texts indexed as its own project.
#   bench/docs_search.sh [TOVL] [DOCS] [RUNS] [WORD...]
# TOVL defaults to build/tovl; DOCS to the corpus docs_corpus_setup.sh makes, with DOCS-pdftotext
# beside it; RUNS to 3; the words to "font table".
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
tovl=${1:-$here/../build/tovl}
if [ -n "${2:-}" ]; then docs=${2%/}; else source "$here/docs_corpus_setup.sh"; fi
runs=${3:-3}
words=("${@:4}")
((${#words[@]})) || words=(font table)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

search() {  # LABEL PROJECT TOP
  /usr/bin/time -f "$1: %e s wall, %M KB peak" "$tovl" search --index "$work/$2_index.tovl" \
    --top "$3" --type any --report text "${words[@]}" > /dev/null
}

for project in pdf:"$docs/pdf" text:"$docs-pdftotext"; do
  "$tovl" index --project "${project%%:*}" --title "${project%%:*}" --top "${project#*:}" \
    --out "$work" --min-size 0 --max-size-kb 0 --yes > /dev/null
done
search "PDFs, first search" pdf "$docs/pdf"
echo "converted-text cache: $(stat -c %s "$work/pdf_text.tovl") bytes"
for ((run = 1; run <= runs; run++)); do
  search "PDFs, cache warm" pdf "$docs/pdf"
  search "pdftotext texts" text "$docs-pdftotext"
done
