#!/usr/bin/env bash
# Builds the core's tests in a Debug build folder of their own with the compiler's sanitizer
# flags and runs every test through CTest but the windows' and the package's, or those of them
# whose names match TESTS. Sanitizers write their reports into FOLDER/sanitizer-reports, printed
# here; a report fails the run, also one from a program that a test starts.
#   tests/sanitized_tests.sh FOLDER FLAGS [TESTS]
#   tests/sanitized_tests.sh build-asan "-fsanitize=address,undefined -fno-sanitize-recover=all"
#   tests/sanitized_tests.sh build-tsan -fsanitize=thread '^(SearchRun|IndexLoading)\.'
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
folder="$root/$1"
flags="$2"
selection=(--label-exclude 'windows|package')
[ $# -ge 3 ] && selection+=(-R "$3")
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
# Configured every time, so that a folder kept from an earlier run takes changed flags.
cmake -S "$root" -B "$folder" -G Ninja -DCMAKE_BUILD_TYPE=Debug "${launcher[@]}" \
  "-DCMAKE_CXX_FLAGS=$flags -fno-omit-frame-pointer" >/dev/null
cmake --build "$folder" --target tovl_tests
reports="$folder/sanitizer-reports"
status=0
rm -rf "$reports"
# The tests run as nobody write here too.
mkdir -m 1777 "$reports"
# The program answers a failed allocation with its memory message, which the tests of it provoke:
# the sanitizers' allocators return null as the normal one does rather than end the program.
(cd "$folder" &&
  ASAN_OPTIONS="log_path=$reports/asan:allocator_may_return_null=1" UBSAN_OPTIONS=print_stacktrace=1 \
    TSAN_OPTIONS="log_path=$reports/tsan:allocator_may_return_null=1:suppressions=$root/tests/tsan.supp" \
    ctest --output-on-failure --timeout 600 -j2 "${selection[@]}") || status=$?
if compgen -G "$reports/*" >/dev/null; then
  tail -n +1 "$reports"/*
  status=1
fi
exit "$status"
