#!/usr/bin/env bash
# Times a full index run of a real documentation corpus against the peers' index builds, side
# by side in one run on this machine.
#   bench/index_corpus.sh [CORPUS_NAME ...]      (default: pydoc; kdoc is the large one)
#   RUNS=5 ...            runs per timing, the median is shown (default 3; omindex runs once)
#   WITH_OMINDEX=0 ...    leaves out the slow omindex build
# Installs the corpora's Debian packages and the peers when missing, builds the corpora under
# /tmp/corpus with the shared corpus script, and prints wall time, peak memory and the ratios.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/corpus_setup.sh"
corpora=("${@:-pydoc}")
scratch=/tmp/tovl-bench
runs=${RUNS:-3}

# median wall seconds and peak KiB of RUNS runs of a command
measure() {
  local out=$scratch/time.txt walls=() peaks=()
  for _ in $(seq "$runs"); do
    if ! /usr/bin/time -f '%e %M' -o "$out" "$@" > /dev/null 2>&1; then
      echo "index_corpus.sh: failed: $*" >&2
      return 1
    fi
    read -r wall peak < "$out"
    walls+=("$wall"); peaks+=("$peak")
  done
  printf '%s %s\n' "$(printf '%s\n' "${walls[@]}" | sort -g | sed -n "$(( (runs + 1) / 2 ))p")" \
    "$(printf '%s\n' "${peaks[@]}" | sort -g | tail -1)"
}

printf 'corpus\tMB\ttovl_s\ttovl_MiB\tfts5_s\tomindex_s\ttovl/fts5\tMB/s\n'
for name in "${corpora[@]}"; do
  corpus=/tmp/corpus/$name
  mkdir -p "$scratch/$name/out"
  mb=$(du -sm --apparent-size "$corpus" | cut -f1)
  mapfile -t include < <(corpus_includes "$corpus")
  tovl_result=$(measure "$tovl" index --project bench --title "$name" \
      --top "$corpus" --out "$scratch/$name/out" --include-subfolders "${include[@]}" \
      --min-size 0 --max-size-kb 0 --yes)
  read -r tovl_s tovl_kib <<< "$tovl_result"
  fts5_result=$(measure "$shared/peers.sh" index fts5 "$corpus" "$scratch/$name")
  read -r fts5_s _ <<< "$fts5_result"
  omindex_s=-
  if [ "${WITH_OMINDEX:-1}" = 1 ]; then
    omindex_result=$(runs=1 measure "$shared/peers.sh" index omindex "$corpus" "$scratch/$name")
    read -r omindex_s _ <<< "$omindex_result"
  fi
  awk -v n="$name" -v mb="$mb" -v t="$tovl_s" -v k="$tovl_kib" -v f="$fts5_s" -v o="$omindex_s" \
    'BEGIN { printf "%s\t%s\t%s\t%d\t%s\t%s\t%.2f\t%.1f\n", n, mb, t, k / 1024, f, o, t / f, mb / t }' 
done
