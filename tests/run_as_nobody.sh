#!/usr/bin/env bash
# Runs a test program as the unprivileged user nobody, with a temporary folder (and home) of its
# own, so that the tests of what permission bits refuse run where the tests run as root, whom the
# bits do not stop. The program must be reachable by every user.
#   tests/run_as_nobody.sh PROGRAM [ARGUMENT...]
# Exits with 77 (skipped) for any other user than root: there those tests ran with the others.
set -euo pipefail
if [ "$(id -u)" -ne 0 ]; then
  echo "not root: the permission tests ran with the others"
  exit 77
fi
user=nobody
group="$(id -gn "$user")"
as_nobody=(setpriv --reuid="$user" --regid="$group" --clear-groups)
if ! "${as_nobody[@]}" test -x "$1"; then
  echo "skipped: $user cannot reach $1 (a folder above the build folder lets only its owner through)"
  exit 77
fi
temp="$(mktemp -d)"
trap 'rm -rf "$temp"' EXIT
chown "$user:$group" "$temp"
"${as_nobody[@]}" env HOME="$temp" TMPDIR="$temp" "$@"
