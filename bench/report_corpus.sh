#!/usr/bin/env bash
# Times the text and HTML reports over the first 500 files of a corpus that hold a word, against
# ripgrep printing every line of the corpus that holds the word, on this machine in one run.
#   bench/report_corpus.sh [WORD ...]            (default: python copyright)
# The corpus is TOVL_CORPUS (default /tmp/corpus/pydoc, made by the shared corpus script).
# Needs ripgrep and hyperfine (bench/index_corpus.sh installs them).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
corpus=${TOVL_CORPUS:-/tmp/corpus/pydoc}
if [ $# -gt 0 ]; then words=("$@"); else words=(python copyright); fi
for tool in rg hyperfine; do
  command -v "$tool" > /dev/null || { echo "report_corpus.sh: $tool is missing" >&2; exit 1; }
done
[ -d "$corpus" ] || "$root/../shared/bench/make-corpus.sh" /tmp/corpus

"$root/tovl" help > /dev/null   # set up and build the program
cmake --build "$root/build" --target tovl_bench > /dev/null
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

printf 'word\ttext_ms\thtml_ms\trg_ms\ttext/rg\thtml/rg\n'
for word in "${words[@]}"; do
  TOVL_CORPUS="$corpus" TOVL_WORD="$word" "$root/build/tovl_bench" \
    --benchmark_filter='ReportOverCorpus' --benchmark_repetitions=5 \
    --benchmark_report_aggregates_only=true --benchmark_format=csv > "$scratch/bench.csv" 2> /dev/null
  hyperfine --output=pipe --warmup 3 --runs 15 --export-csv "$scratch/rg.csv" \
    "rg -w -i $word $corpus" > /dev/null 2>&1
  awk -F, -v w="$word" '
    FNR == 1 { next }
    FILENAME ~ /bench/ && $1 ~ /TextReport.*_median/ { text = $3 }
    FILENAME ~ /bench/ && $1 ~ /HtmlReport.*_median/ { html = $3 }
    FILENAME ~ /rg/ { rg = $4 * 1000 }
    END { printf "%s\t%.1f\t%.1f\t%.1f\t%.2f\t%.2f\n", w, text, html, rg, text / rg, html / rg }
  ' "$scratch/bench.csv" "$scratch/rg.csv"
done
