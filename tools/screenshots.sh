#!/usr/bin/env bash
# Saves a PNG picture of the launcher and of each shared window into FOLDER, drawn on a virtual X
# display, for a look at their layout. Not part of the tests.
#   tools/screenshots.sh FOLDER
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
[ $# -eq 1 ] || { echo "usage: tools/screenshots.sh FOLDER" >&2; exit 2; }

if ! dpkg-query -W -f='${Status}' xvfb 2>/dev/null | grep -q 'ok installed'; then
  echo "screenshots: installing xvfb" >&2
  sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  "${sudo[@]}" apt-get update -qq >&2
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
    xvfb xauth >&2
fi

"$root/tovl" help >/dev/null  # sets up and configures the build
cmake --build "$root/build" --target tovl_screenshots >&2
mkdir -p "$1"
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x800x24" "$root/build/tovl_screenshots" "$1"
ls "$1"/*.png
