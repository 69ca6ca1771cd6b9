#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Configures, builds and installs the project as a packager's first try would: no preset, no
# option, the default generator, a Release build in a fresh folder, installed into a scratch
# prefix. Checks the exact files installed and the defaults a plain build must get: no tests
# (and with them, not the developers' own), the C++ runtime shared as distributions want it,
# warnings not errors.
# Usage: plain_build_test.sh SOURCE_DIR SCRATCH_DIR VERSION
set -euo pipefail
source_dir=$1
scratch=$(realpath -m "$2")
version=$3
# The quiz keeps every game's answers: those of the runs below go to the scratch folder, never to
# the tester's own.
export XDG_STATE_HOME=$scratch/state

fail() {
  echo "$*"
  exit 1
}

rm -rf "$scratch"
mkdir -p "$scratch"
build=$scratch/build
prefix=$scratch/prefix
# Only how many jobs the build runs at once.
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
cmake -S "$source_dir" -B "$build" -DCMAKE_BUILD_TYPE=Release >"$scratch/configure.log" 2>&1 ||
  fail "configure failed: $(cat "$scratch/configure.log")"
cmake --build "$build" >"$scratch/build.log" 2>&1 || fail "build failed: $(tail -n 40 "$scratch/build.log")"
cmake --install "$build" --prefix "$prefix" >"$scratch/install.log" 2>&1 ||
  fail "install failed: $(cat "$scratch/install.log")"

app=alt.zephrolanic.quiz
expected="./bin/zephrolanic-quiz
./share/applications/$app.desktop
./share/icons/hicolor/scalable/apps/zephrolanic-quiz.svg
./share/man/man6/zephrolanic-quiz.6
./share/metainfo/$app.metainfo.xml"
installed=$(cd "$prefix" && find . ! -type d | sort)
[[ $installed == "$expected" ]] || fail "installed files differ:"$'\n'"$installed"

quiz=$prefix/bin/zephrolanic-quiz
said=$("$quiz" </dev/null 2>&1 || true)
[[ $said == "zephrolanic-quiz: the quiz needs a terminal on standard input and output, or --plain to play in lines" ]] ||
  fail "unexpected without a terminal: $said"
needed=$(readelf -d "$quiz" | grep NEEDED)
grep -q 'libstdc++' <<<"$needed" || fail "the C++ runtime is linked in: $needed"
[[ $(head -n 1 "$prefix/share/man/man6/zephrolanic-quiz.6") == *"\"zephrolanic-quiz $version\""* ]] ||
  fail "the manual page's header lacks the version"

[[ ! -e $build/tests && ! -e $build/unit_tests ]] || fail "a plain build built the tests"

# With the tests asked for, a packager gets those of the program, not the developers' own.
tested=$scratch/tested
cmake -S "$source_dir" -B "$tested" -DZQ_BUILD_TESTS=ON >"$scratch/tested.log" 2>&1 ||
  fail "configure with the tests failed: $(cat "$scratch/tested.log")"
listed=$(ctest --test-dir "$tested" -N)
grep -q 'Version\.' <<<"$listed" || fail "the tests have no version test: $listed"
! grep -q 'Package\.\|PlainBuild\.\|Format\.\|Tidy\.' <<<"$listed" ||
  fail "a packager's tests include the developers' own: $listed"
grep -qx 'ZQ_WARNINGS_AS_ERRORS:BOOL=OFF' "$build/CMakeCache.txt" ||
  fail "a plain build treats warnings as errors"
echo "plain build ok: $prefix"
