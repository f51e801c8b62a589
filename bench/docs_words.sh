#!/usr/bin/env bash
# The words the program takes of each document of the docs corpus, against the same text in
# another form: per document, the share of words in common (|A and B| / |A or B|) of
#   - each page's ODT, EPUB and DOCX forms with its HTML form (the 150 pages), and
#   - each PDF with the program's own index of pdftotext's text of it (DOCS-pdftotext),
# each folder indexed as a project of its own and its words read from `tovl expand`. Prints the
# median, the lowest and the quartiles of each, and the documents furthest apart.
#   bench/docs_words.sh [TOVL] [DOCS]
# TOVL defaults to build/tovl; DOCS to the corpus docs_corpus_setup.sh makes, with DOCS-pdftotext
# beside it.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
tovl=${1:-$here/../build/tovl}
if [ -n "${2:-}" ]; then docs=${2%/}; else source "$here/docs_corpus_setup.sh"; fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

index() {  # NAME FOLDER: the project's expanded index text in $work/NAME.txt
  "$tovl" index --project "$1" --title "$1" --top "$2" --out "$work" \
    --min-size 0 --max-size-kb 0 --yes > /dev/null 2> "$work/$1.err"
  "$tovl" expand "$work/$1_index.tovl" "$work/$1.txt"
}

for form in html docx odt epub pdf; do index "$form" "$docs/$form"; done
index pdftotext "$docs-pdftotext"

python3 - "$work" <<'PY'
import os, statistics, sys

work = sys.argv[1]

def words_per_file(name):
    """The set of words of each file of the project, keyed by the file's name without its
    extension (a pdftotext text "x.pdf.txt" and its PDF "x.pdf" share "x")."""
    lines = open(os.path.join(work, name + '.txt'), 'rb').read().split(b'\r\n')
    end = lines.index(b'"End of file list"')
    files = [line[1:-1].decode('latin-1') for line in lines[:end]]
    count = int(lines[end + 1].split(b',', 1)[0])
    # The lexicon is in the words' order; row k is of word number k.
    words = {}
    for line in lines[end + 2:end + 2 + count]:
        number, word = line.split(b',', 1)
        words[int(number)] = word[1:-1]
    rows = lines[end + 3 + count:end + 3 + 2 * count]
    sets = [set() for _ in files]
    for number, row in enumerate(rows, 1):
        word = words[number]
        column = 0
        for item in row[1:-1].split(b','):
            if item.startswith(b'-'):
                column += int(item[1:])
            else:
                if item != b'0':
                    sets[column].add(word)
                column += 1
    return {stem(f): s for f, s in zip(files, sets)}

def stem(name):
    name = name.removesuffix('.txt') if name.endswith('.pdf.txt') else name
    return name.rsplit('.', 1)[0]

def shares(name, reference):
    ours, theirs = words_per_file(name), words_per_file(reference)
    common = sorted(set(ours) & set(theirs))
    result = {}
    for key in common:
        a, b = ours[key], theirs[key]
        result[key] = len(a & b) / len(a | b) if a | b else 1.0
    return result, len(ours), len(theirs)

def show(title, name, reference):
    result, n_ours, n_theirs = shares(name, reference)
    values = sorted(result.values())
    q1, median, q3 = statistics.quantiles(values, n=4) if len(values) > 1 else (values * 3)
    print(f'{title}: {len(values)} documents ({n_ours} and {n_theirs} indexed), '
          f'median {statistics.median(values):.3f}, lowest {values[0]:.3f}, '
          f'quartiles {q1:.3f} {q3:.3f}')
    for key, value in sorted(result.items(), key=lambda item: item[1])[:3]:
        print(f'    {value:.3f} {key}')

show('DOCX against HTML', 'docx', 'html')
show('ODT against HTML', 'odt', 'html')
show('EPUB against HTML', 'epub', 'html')
show('PDF against pdftotext', 'pdf', 'pdftotext')
PY
for form in odt epub pdf; do
  if [ -s "$work/$form.err" ]; then
    echo "$form: documents not read:"
    sed 's/^/    /' "$work/$form.err"
  fi
done

