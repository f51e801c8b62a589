# Sourced by the document benchmarks: installs the Debian packages the docs corpus is made from
# when missing and makes the corpus under /tmp/corpus/docs (with /tmp/corpus/docs-pdftotext
# beside it) with the shared corpus script. Sets root and docs.
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
shared="$root/../shared/bench"
docs=/tmp/corpus/docs

need=(texlive-latex-base-doc texlive-latex-recommended-doc pandoc poppler-utils python3.11-doc time)
missing=()
for p in "${need[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo=(); [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
[ -d "$docs/pdf" ] && [ -d "$docs-pdftotext" ] || "$shared/make-docs-corpus.sh" "$docs"
