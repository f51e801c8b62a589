#!/usr/bin/env bash
# How soon tovl watch has the new index in place after a file changes, against the settle time
# plus 1.5 times a tovl index run of the same project:
#   bench/watch_latency.sh [TOVL [CORPUS_NAME [RUNS]]]     (default: build/tovl pydoc 3)
# The corpus is copied into a scratch folder, whose files are changed; the corpus stays as it is.
set -euo pipefail
tovl=$(realpath "${1:-build/tovl}")
name=${2:-pydoc}
runs=${3:-3}
settle=3
scratch=/tmp/tovl-bench-watch
rm -rf "$scratch"
mkdir -p "$scratch/out"
cp -r "/tmp/corpus/$name" "$scratch/top"

# The project as the index window saves it: every folder of the top folder and those below it.
includes=$(find "$scratch/top" -mindepth 1 -maxdepth 1 -type d -printf '%f\n' | sort |
  awk 'BEGIN { ORS = "" } NR > 1 { print "\r\n" } { print }')
printf '"Quorvex File Search -- Settings for Index Module"\r\n"bench"\r\n"%s"\r\n""\r\n"%s/"\r\n"%s/"\r\n""\r\n"%s"\r\n"400"\r\n0\r\n1\r\n0\r\n' \
  "$name" "$scratch/out" "$scratch/top" "$includes" > "$scratch/bench.usri"

now() { date +%s.%N; }
median() { sort -g | sed -n "$(( (runs + 1) / 2 ))p"; }

# The median seconds of a tovl index run of the project, started with the arguments' prefix.
index_seconds() {
  local seconds=()
  for _ in $(seq "$runs"); do
    local start
    start=$(now)
    "$@" "$tovl" index --yes --settings "$scratch/bench.usri" > /dev/null 2>&1
    seconds+=("$(echo "$(now) - $start" | bc)")
  done
  printf '%s\n' "${seconds[@]}" | median
}
index_s=$(index_seconds)
# The watch runs at this priority: on a busy machine its runs take longer than index_s.
niced_index_s=$(index_seconds nice -n 10)

"$tovl" watch --settle "$settle" --least-interval 1 "$scratch/bench.usri" > "$scratch/watch.out" &
watch=$!
trap 'kill $watch 2>/dev/null' EXIT
until [ -s "$scratch/watch.out" ]; do sleep 0.2; done

changed=$(find "$scratch/top" -name '*.html' -size +4k | sort | head -1)
latencies=()
mkfifo "$scratch/pause"  # nothing writes it: a read of it waits for its time-out
for i in $(seq "$runs"); do
  sleep 2
  word=zzwatch$(printf "\\x$(printf %x $((96 + i)))")  # zzwatcha, zzwatchb, ...
  printf '<p>%s</p>\n' "$word" >> "$changed"
  start=$(now)
  touch "$scratch/changed"
  # Looked at without starting a program each time, which would take the processor from the
  # watch's run at its low priority.
  until [ "$scratch/out/bench_index.tovl" -nt "$scratch/changed" ]; do
    read -r -t 0.02 <> "$scratch/pause" || true
  done
  latencies+=("$(echo "$(now) - $start" | bc)")
done
latency_s=$(printf '%s\n' "${latencies[@]}" | median)
# The last change is in the index now.
"$tovl" search --index "$scratch/out/bench_index.tovl" --top "$scratch/top" "$word" | tail -1

printf 'corpus\tindex_s\tnice10_index_s\tchange_to_index_s\tbound_s (settle + 1.5 x index_s)\n'
printf '%s\t%.2f\t%.2f\t%.2f\t%.2f\n' "$name" "$index_s" "$niced_index_s" "$latency_s" \
  "$(echo "$settle + 1.5 * $index_s" | bc)"
