#!/usr/bin/env bash
# Compares the two PDF libraries the program could read PDF with over the docs corpus's PDFs:
# seconds and peak memory of converting every file, the words of each library's text against
# pdftotext's (bench/pdf_libraries/word_overlap.py), and what each makes of damaged copies of
# 20 of the files (cut to 90 %, ten bytes flipped).
#   bench/pdf_libraries/compare.sh [WORK]   (WORK defaults to /tmp/pdf-libraries)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/../docs_corpus_setup.sh"
work=${1:-/tmp/pdf-libraries}

# MuPDF's archive names none of the libraries it needs; these are its pkg-config's private ones.
need=(g++ pkg-config libpoppler-cpp-dev libmupdf-dev libmujs-dev libgumbo-dev libjbig2dec0-dev
      libopenjp2-7-dev libharfbuzz-dev libjpeg-dev libfreetype-dev)
missing=()
for p in "${need[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo=(); [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

rm -rf "$work"; mkdir -p "$work/damaged"
g++ -std=c++20 -O2 -o "$work/pdf_libraries" "$here/PdfLibraries.cpp" \
    $(pkg-config --cflags --libs poppler-cpp) $(pkg-config --static --libs mupdf) -lharfbuzz

/usr/bin/time -f "pdftotext: %e s wall, %U s user, %S s system, %M KB peak" \
  bash -c 'for f in "$1"/*.pdf; do pdftotext -q "$f" /dev/null || true; done' _ "$docs/pdf"
python3 - "$docs/pdf" "$work/damaged" <<'PY'
import os, random, sys
random.seed(7)
source, out = sys.argv[1], sys.argv[2]
for name in sorted(os.listdir(source))[::23][:20]:
    data = open(os.path.join(source, name), 'rb').read()
    open(os.path.join(out, 'cut-' + name), 'wb').write(data[: len(data) * 9 // 10])
    flipped = bytearray(data)
    for _ in range(10):
        flipped[random.randrange(len(flipped))] ^= 0xFF
    open(os.path.join(out, 'flip-' + name), 'wb').write(bytes(flipped))
PY
for lib in poppler mupdf; do
  /usr/bin/time -f "$lib: %e s wall, %U s user, %S s system, %M KB peak" \
    "$work/pdf_libraries" "$lib" "$work/$lib" "$docs"/pdf/*.pdf > "$work/$lib.log"
  echo "$lib words against pdftotext: $(python3 "$here/word_overlap.py" "$docs-pdftotext" "$work/$lib")"
  "$work/pdf_libraries" "$lib" "$work/damaged-$lib" "$work"/damaged/*.pdf > "$work/damaged-$lib.log"
  for kind in cut flip; do
    echo "$lib $kind: $(grep -c " read .*/$kind-" "$work/damaged-$lib.log") of 20 read," \
         "$(cat "$work/damaged-$lib"/$kind-* | wc -w) words"
  done
done
