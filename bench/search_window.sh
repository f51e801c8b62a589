#!/usr/bin/env bash
# The search window against the core, in one run on this machine, on the kdoc corpus:
#  - a click on Search until the results box holds the files found for "Any word" WORDS, and
#    until it is drawn too (tovl_search_window_bench, offscreen), against the core's own search
#    of the loaded index (tovl_bench BM_SearchLoaded/any): the window may cost at most 2 x;
#  - the text report of that search in the large display window, against
#    `tovl search --report text` of the same search: at most 1.5 x.
#   bench/search_window.sh [WORDS]      (default: memory)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
shared="$root/../shared/bench"
words=${1:-memory}
runs=${RUNS:-20}

for p in linux-doc-6.1 hyperfine; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'ok installed' && continue
  sudo=(); [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "$p"
done
[ -d /tmp/corpus/kdoc ] || "$shared/make-corpus.sh" /tmp/corpus || [ -d /tmp/corpus/kdoc ]
"$root/tovl" help > /dev/null   # set up and configure the build
cmake --build "$root/build" --target tovl tovl_bench tovl_search_window_bench > /dev/null
tovl="$root/build/tovl"

corpus=/tmp/corpus/kdoc
scratch=/tmp/tovl-bench-search/kdoc
index="$scratch/out/kdoc_index.tovl"
mkdir -p "$scratch/out"
if [ ! -f "$index" ]; then
  include=()
  for d in "$corpus"/*/; do include+=(--include "$(basename "$d")"); done
  "$tovl" index --project kdoc --title kdoc --top "$corpus" --out "$scratch/out" \
    --include-subfolders "${include[@]}" --min-size 0 --max-size-kb 0 --yes > /dev/null
fi
export TOVL_BENCH_INDEX="$index" TOVL_BENCH_TOP="$corpus/" TOVL_BENCH_ANY="$words"
export XDG_DATA_HOME="$scratch/data"

# milliseconds of one benchmark, from Google Benchmark's CSV
bench_ms() {
  "$1" --benchmark_filter="$2" --benchmark_min_time=2 --benchmark_format=csv 2>/dev/null |
    awk -F, -v name="\"$2\"" '$1 == name { print $3 }'
}
core=$(bench_ms "$root/build/tovl_bench" "BM_SearchLoaded/any")
held=$(QT_QPA_PLATFORM=offscreen bench_ms "$root/build/tovl_search_window_bench" "BM_WindowSearch/held")
drawn=$(QT_QPA_PLATFORM=offscreen bench_ms "$root/build/tovl_search_window_bench" "BM_WindowSearch/drawn")
report=$(QT_QPA_PLATFORM=offscreen bench_ms "$root/build/tovl_search_window_bench" "BM_WindowTextReport")
csv=$(mktemp)
hyperfine -N -w 3 -r "$runs" --export-csv "$csv" \
  "$tovl search --index $index --top $corpus/ --type any --report text $words" > /dev/null 2>&1
cli=$(awk -F, 'NR == 2 { printf "%.2f", $2 * 1000 }' "$csv")
rm -f "$csv"

row() {  # case, window ms, against ms, limit
  awk -v n="$1" -v w="$2" -v c="$3" -v l="$4" \
    'BEGIN { printf "%s\t%.2f\t%.2f\t%.2f\t%s\n", n, w, c, w / c, l }'
}
printf 'case\twindow_ms\tagainst_ms\tratio\tlimit\n'
row "search, click to results held" "$held" "$core" 2
row "search, click to results drawn" "$drawn" "$core" 2
row "text report" "$report" "$cli" 1.5
