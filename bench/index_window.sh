#!/usr/bin/env bash
# Times a full index run of a documentation corpus started from the index window (offscreen, a
# click on "Create index file") against tovl index of the same project, their runs interleaved
# in one process; prints the medians of their wall and processor times and the window's ratios
# to the command line (on a machine others share, the processor times are the steadier).
#   bench/index_window.sh [CORPUS_NAME]   (default: pydoc)
#   RUNS=5 ...                            runs of each (default 5)
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/corpus_setup.sh"
name=${1:-pydoc}
json=$(mktemp)
trap 'rm -f "$json"' EXIT
QT_QPA_PLATFORM=offscreen "$root/build/tovl_window_bench" "/tmp/corpus/$name" \
  --benchmark_repetitions="${RUNS:-5}" --benchmark_enable_random_interleaving=true \
  --benchmark_report_aggregates_only=true --benchmark_format=json > "$json"
python3 - "$json" "$name" <<'PY'
import json, sys
runs = json.load(open(sys.argv[1]))["benchmarks"]
median = {b["run_name"].split("/")[0]: b for b in runs if b.get("aggregate_name") == "median"}
window, cli = median["IndexFromTheWindow"], median["IndexFromTheCommandLine"]
for what, key in (("wall", "real_time"), ("processor", "cpu_ms")):
    print(f"corpus {sys.argv[2]}, {what} time (median): window {window[key]:.0f} ms, "
          f"tovl index {cli[key]:.0f} ms, ratio {window[key] / cli[key]:.3f}")
PY
