#!/usr/bin/env bash
# Times searching a real documentation corpus, side by side in one run on this machine:
#  - a cold `tovl search` of each type (load the index, search, list the files found with their
#    titles) against Xapian's quest run directly (as the peers script runs it, without the
#    script's own shell around it), for the corpus's query words;
#  - the text report over the files found for the single word against `rg -w -i WORD CORPUS`;
#  - loading and searching an index already loaded (Google Benchmark, bench/SearchBench.cpp),
#    beside the same searches in Xapian in-process (bench/xapian/XapianBench.cpp).
#   bench/search_corpus.sh [CORPUS_NAME ...]      (default: pydoc; kdoc is the large one)
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/corpus_setup.sh"
corpora=("${@:-pydoc}")
runs=${RUNS:-20}

# mean wall milliseconds of a command, from hyperfine
mean_ms() {
  local csv
  csv=$(mktemp)
  hyperfine -N -w 3 -r "$runs" --export-csv "$csv" "$1" > /dev/null 2>&1
  awk -F, 'NR == 2 { printf "%.1f", $2 * 1000 }' "$csv"
  rm -f "$csv"
}

printf 'corpus\tcase\ttovl_ms\tpeer_ms\tratio\n'
for name in "${corpora[@]}"; do
  corpus=/tmp/corpus/$name
  scratch=/tmp/tovl-bench-search/$name
  index="$scratch/out/${name}_index.tovl"
  mkdir -p "$scratch/out"
  if [ ! -f "$index" ]; then
    mapfile -t include < <(corpus_includes "$corpus")
    "$tovl" index --project "$name" --title "$name" --top "$corpus" --out "$scratch/out" \
      --include-subfolders "${include[@]}" --min-size 0 --max-size-kb 0 --yes > /dev/null
  fi
  [ -d "$scratch/omindex/db" ] || "$shared/peers.sh" index omindex "$corpus" "$scratch" > /dev/null
  # shellcheck disable=SC1091
  . "$scratch/setup.sh"   # QANY QALL QPHRASE
  search=("$tovl" search --index "$index" --top "$corpus")
  for mode in any all phrase; do
    case $mode in
      any) words=$QANY quest=(-o or "'$QANY'") ;;
      all) words=$QALL quest=(-o and "'$QALL'") ;;
      phrase) words=$QPHRASE quest=(-o or "'\"$QPHRASE\"'") ;;
    esac
    t=$(mean_ms "${search[*]} --type $mode $words")
    p=$(mean_ms "quest -d $scratch/omindex/db -m 500 ${quest[*]}")
    awk -v n="$name" -v m="cold $mode" -v t="$t" -v p="$p" \
      'BEGIN { printf "%s\t%s\t%s\t%s\t%.2f\n", n, m, t, p, t / p }'
  done
  t=$(mean_ms "${search[*]} --type any --report text $QANY")
  p=$(mean_ms "rg -w -i $QANY $corpus")
  awk -v n="$name" -v t="$t" -v p="$p" \
    'BEGIN { printf "%s\ttext report\t%s\t%s\t%.2f\n", n, t, p, t / p }'
  TOVL_BENCH_INDEX="$index" TOVL_BENCH_TOP="$corpus/" TOVL_BENCH_ANY="$QANY" \
    TOVL_BENCH_ALL="$QALL" TOVL_BENCH_PHRASE="$QPHRASE" "$root/build/tovl_bench" \
    --benchmark_filter='LoadIndex|SearchLoaded' 2>/dev/null | grep -E '^BM_'
  [ -x "$root/build/tovl_xapian_bench" ] &&
    TOVL_BENCH_XAPIAN_DB="$scratch/omindex/db" TOVL_BENCH_ANY="$QANY" TOVL_BENCH_ALL="$QALL" \
      TOVL_BENCH_PHRASE="$QPHRASE" "$root/build/tovl_xapian_bench" 2>/dev/null | grep -E '^BM_'
done
