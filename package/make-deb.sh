#!/usr/bin/env bash
# Makes the Debian package of a built tree: installs it into a staging folder as a package
# installs it under /usr, adds what a Debian package holds beside the files, and packs it.
#   package/make-deb.sh BUILD_FOLDER OUTPUT_FOLDER
# Prints the path of the package, OUTPUT_FOLDER/tovl_VERSION_ARCH.deb. The version is the one
# the program itself tells; the dependencies are those of its binaries, as dpkg-shlibdeps reads
# them, and the libraries and plugins it loads at run time.
set -euo pipefail
[ $# -eq 2 ] || { echo "usage: package/make-deb.sh BUILD_FOLDER OUTPUT_FOLDER" >&2; exit 2; }
build="$(cd "$1" && pwd)"
mkdir -p "$2"
output="$(cd "$2" && pwd)"

maintainer="Quorvex Systems <tovl@example.com>"
work="$(mktemp -d "${TMPDIR:-/tmp}/tovl-deb.XXXXXX")"
trap 'rm -rf "$work"' EXIT
stage="$work/debian/tovl"

# The package installs under /usr, which the manual page the build writes names.
grep -qx 'CMAKE_INSTALL_PREFIX:PATH=/usr' "$build/CMakeCache.txt" ||
  cmake -DCMAKE_INSTALL_PREFIX=/usr "$build" >/dev/null
cmake --build "$build" --target tovl tovl-desktop installed_files >&2
DESTDIR="$stage" cmake --install "$build" --strip >/dev/null

version="$("$stage/usr/bin/tovl" --version)"
version="${version##* }"
arch="$(dpkg --print-architecture)"

doc="$stage/usr/share/doc/tovl"
mkdir -p "$doc"
# Dated by the newest commit of the source, else by today.
date="$(git -C "$build" log -1 --format=%aD 2>/dev/null || date -R)"
cat >"$doc/copyright" <<EOF
Quorvex File Search (tovl)

Copyright (C) $(date -d "$date" +%Y) Quorvex Systems. All rights reserved.
EOF
cat >"$doc/changelog" <<EOF
tovl ($version) unstable; urgency=medium

  * Built from the source tree.

 -- $maintainer  $date
EOF
# Manual pages and the changelog are compressed, as Debian keeps them.
gzip -9n "$doc/changelog" "$stage"/usr/share/man/man1/*.1

# The libraries of the binaries, then those the programs load by name, which no linker sees:
# the ones the build names (the zip library), and Qt's SVG plugin, which draws the icon.
mkdir -p "$work/debian" "$stage/DEBIAN"
printf 'Source: tovl\n\nPackage: tovl\nArchitecture: any\n' >"$work/debian/control"
shlibs="$(cd "$work" && dpkg-shlibdeps -O -edebian/tovl/usr/bin/tovl -edebian/tovl/usr/bin/tovl-desktop)"
depends="${shlibs#shlibs:Depends=}"
while read -r soname; do
  [ -n "$soname" ] || continue
  # awk reads the whole cache: leaving early would end ldconfig by SIGPIPE, a failure under
  # pipefail whenever it has not yet written its last block.
  library="$(/sbin/ldconfig -p | awk -v name="$soname" '$1 == name && !found { print $NF; found = 1 }')"
  owner="$(dpkg -S "$(readlink -f "$library")" | head -n1)"
  depends+=", ${owner%%:*}"
done <"$build/loaded-libraries.txt"
depends+=", libqt6svg6"

cat >"$stage/DEBIAN/control" <<EOF
Package: tovl
Version: $version
Architecture: $arch
Maintainer: $maintainer
Installed-Size: $(du -sk --exclude=DEBIAN "$stage" | cut -f1)
Depends: $depends
Recommends: qt6-wayland
Section: utils
Priority: optional
Description: index a folder tree of documents and search it
 TOVL indexes the documents of a folder tree (plain text, HTML and other
 markup, mail files, RTF, DOCX, PDF, OpenDocument and EPUB documents) and
 finds the files that hold any of the search words, all of them or an exact
 phrase, with extracts around each occurrence, as text or as a page in the
 web browser.
 .
 The program has windows of its own and a command line (tovl) that does the
 same work.
EOF
(cd "$stage" && find usr -type f | sort | xargs -d '\n' md5sum) >"$stage/DEBIAN/md5sums"
find "$stage" -type d -exec chmod 0755 {} +
find "$stage" -type f -exec chmod 0644 {} +
chmod 0755 "$stage"/usr/bin/*

package="$output/tovl_${version}_${arch}.deb"
dpkg-deb --root-owner-group -Zxz --build "$stage" "$package" >/dev/null
echo "$package"
