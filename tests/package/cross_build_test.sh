#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A cross build as CMake sees one, without a cross compiler: CMAKE_SYSTEM_NAME makes it a cross
# build, and the "target" compiler links programs that ask for a loader this machine lacks, as
# another architecture's programs would fail here. The build must still embed the questions,
# with the embedder built for this machine, and embed exactly what the native build does.
# Usage: cross_build_test.sh SOURCE_DIR SCRATCH_DIR NATIVE_EMBEDDED_QUESTIONS
set -euo pipefail
source_dir=$1
scratch=$(realpath -m "$2")
native=$3

fail() {
  echo "$*"
  exit 1
}

rm -rf "$scratch"
mkdir -p "$scratch"
compiler=$scratch/foreign-c++
cat >"$compiler" <<'SCRIPT'
#!/bin/sh
for argument; do
  case $argument in -c | -E | -S) exec c++ "$@" ;; esac
done
exec c++ "$@" -Wl,--dynamic-linker=/nonexistent/ld-foreign.so.1
SCRIPT
chmod +x "$compiler"

# The fixture first: what it links cannot run here.
echo 'int main() { return 0; }' >"$scratch/probe.cpp"
"$compiler" "$scratch/probe.cpp" -o "$scratch/probe"
! "$scratch/probe" 2>/dev/null || fail "the foreign compiler's programs run here"

build=$scratch/build
cmake -S "$source_dir" -B "$build" -G Ninja -DCMAKE_SYSTEM_NAME=Linux \
  -DCMAKE_CXX_COMPILER="$compiler" >"$scratch/configure.log" 2>&1 ||
  fail "configure failed: $(cat "$scratch/configure.log")"
cmake --build "$build" --target built_in_questions >"$scratch/build.log" 2>&1 ||
  fail "the cross build could not embed the questions: $(tail -n 30 "$scratch/build.log")"
cmp "$build/built_in_questions.cpp" "$native" ||
  fail "the cross build embedded other questions than the native build"
echo "cross build ok: the questions embedded by the build machine's embedder"
