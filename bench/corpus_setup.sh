# Sourced by the corpus benchmarks: installs the corpora's Debian packages and the peers when
# missing, builds the corpora under /tmp/corpus with the shared corpus script, and builds the
# program. Sets root, shared and tovl.
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
shared="$root/../shared/bench"

need=(python3.11-doc linux-doc-6.1 sqlite3 xapian-omega xapian-tools libxapian-dev ripgrep
  hyperfine time)
missing=()
for p in "${need[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo=(); [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
[ -d /tmp/corpus/pydoc ] && [ -d /tmp/corpus/kdoc ] || "$shared/make-corpus.sh" /tmp/corpus

"$root/tovl" help > /dev/null   # set up and build
cmake --build "$root/build" > /dev/null
tovl="$root/build/tovl"

# tovl index options taking every subfolder of a corpus, with all of theirs.
corpus_includes() {
  local d
  for d in "$1"/*/; do printf -- '--include\n%s\n' "$(basename "$d")"; done
}
