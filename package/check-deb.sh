#!/usr/bin/env bash
# Makes the Debian package of a built tree and checks it without installing it: lintian and the
# validators of the desktop entry, the software-centre metadata and the manual page; then the
# package unpacked into a folder of its own, whose programs are run from another folder: the
# version, an index and a search of a small tree, the windows started offscreen and closed.
#   package/check-deb.sh BUILD_FOLDER
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: package/check-deb.sh BUILD_FOLDER" >&2; exit 2; }
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
work="$(mktemp -d "${TMPDIR:-/tmp}/tovl-check-deb.XXXXXX")"
desktop=
trap '[ -z "$desktop" ] || kill "$desktop" 2>/dev/null; rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAILED: $*" >&2
  failures=$((failures + 1))
}

deb="$("$here/make-deb.sh" "$1" "$work")"
echo "package: $deb ($(stat -c %s "$deb") bytes)"

echo "--- lintian"
lintian --fail-on error "$deb" || fail "lintian reports errors"

root="$work/root"
dpkg-deb -x "$deb" "$root"
usr="$root/usr"
echo "--- desktop-file-validate, appstreamcli validate, man"
desktop-file-validate "$usr/share/applications/tovl.desktop" || fail "desktop entry"
appstreamcli validate --no-net "$usr"/share/metainfo/*.metainfo.xml >/dev/null ||
  fail "AppStream metadata: $(appstreamcli validate --no-net "$usr"/share/metainfo/*.xml)"
for page in "$usr"/share/man/man1/*.1.gz; do
  # A page that is another's name: ".so man1/tovl.1".
  other="$(zcat "$page" | sed -n 's/^\.so //p')"
  if [ -n "$other" ]; then
    [ -f "$usr/share/man/$other.gz" ] || fail "$page names $other, which is not there"
    continue
  fi
  warnings="$(MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)"
  [ -z "$warnings" ] || fail "man -l $page: $warnings"
done
bash -c "source '$usr/share/bash-completion/completions/tovl' && complete -p tovl" >/dev/null ||
  fail "bash completion"

echo "--- dependencies"
depends="$(dpkg-deb -f "$deb" Depends)"
for needed in libqt6widgets6 libqt6svg6 libzip4; do
  [[ ", $depends," == *", $needed"[\ ,]* ]] || fail "Depends lacks $needed: $depends"
done
[ "$(dpkg-deb -f "$deb" Recommends)" = qt6-wayland ] || fail "Recommends is not qt6-wayland"

echo "--- the user manual: every page and picture its pages link to"
manual="$usr/share/tovl/manual"
for page in index.html index-module.html search-module.html; do
  [ -f "$manual/$page" ] || fail "the manual lacks $page"
done
for page in "$manual"/*.html; do
  for target in $(grep -o '\(href\|src\)="[^"#:]*' "$page" | sed 's/^[a-z]*="//'); do
    [ -e "$manual/$target" ] || fail "$(basename "$page") links to $target, which is not there"
  done
done

echo "--- the unpacked programs, run from another folder"
cd "$work"
mkdir -p docs/sub out
printf 'The old garden wall.\r\n' >docs/a.txt
printf 'An old garden shed.\r\n' >docs/sub/b.txt
version_line="$("$usr/bin/tovl" --version)"
[ "$version_line" = "tovl (Quorvex File Search) $(dpkg-deb -f "$deb" Version)" ] ||
  fail "tovl --version says \"$version_line\""
"$usr/bin/tovl" index --project p --title T --top docs --out out --include sub --min-size 0 \
  >index.txt 2>&1 || fail "tovl index: $(cat index.txt)"
found="$("$usr/bin/tovl" search --index out/p_index.tovl --top docs garden 2>&1)" ||
  fail "tovl search: $found"
[[ $found == *"Number of files found with matches: 2"* ]] || fail "tovl search found: $found"

QT_QPA_PLATFORM=offscreen "$usr/bin/tovl-desktop" >desktop.txt 2>&1 &
desktop=$!
sleep 3
if kill -0 "$desktop" 2>/dev/null; then
  kill "$desktop"
  wait "$desktop" || true
else
  wait "$desktop" || true
  fail "tovl-desktop ended by itself: $(cat desktop.txt)"
fi
desktop=

[ "$failures" -eq 0 ] || { echo "$failures check(s) failed" >&2; exit 1; }
echo "all checks passed"
