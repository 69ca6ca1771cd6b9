#!/usr/bin/env bash
# Builds the Debian package from a release build, unpacks it into a scratch root, and checks
# what it installs: the program starts and draws, says when it has no terminal, and its manual
# page renders without warnings.
set -euo pipefail
source_dir=$1
build_dir=$2

cmake -S "$source_dir" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DZQ_BUILD_TESTS=OFF >/dev/null
cmake --build "$build_dir" >/dev/null
(cd "$build_dir" && rm -f ./*.deb && cpack -G DEB >/dev/null)
package=$(ls "$build_dir"/*.deb)

depends=$(dpkg-deb -f "$package" Depends)
for library in libc6 libncursesw6 libtinfo6; do
  grep -q "$library" <<<"$depends" || { echo "Depends lacks $library: $depends"; exit 1; }
done

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$package" "$root"
quiz=$root/usr/bin/zephrolanic-quiz
page=$root/usr/share/man/man6/zephrolanic-quiz.6
test -x "$quiz"
test -f "$page"

said=$("$quiz" </dev/null 2>&1 || true)
[[ $said == "zephrolanic-quiz: the quiz needs a terminal on standard input and output" ]] ||
  { echo "unexpected without a terminal: $said"; exit 1; }

# In a pseudo-terminal the installed program draws its logo.
drawn=$(TERM=xterm-256color LANG=C.UTF-8 COLUMNS=80 LINES=25 \
  timeout --signal=TERM 2 script -qfec "stty rows 25 cols 80; $quiz" /dev/null || true)
grep -q "Tamrel" <<<"$drawn" || { echo "the installed program drew no logo"; exit 1; }

warnings=$(groff -man -Tutf8 -ww -z "$page" 2>&1)
[[ -z $warnings ]] || { echo "manual page warnings: $warnings"; exit 1; }
man -l "$page" 2>/dev/null | grep -q "EXIT STATUS"
echo "package ok: $package"
