#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the source package of a working tree that has been built and tested in: it must hold
# exactly the files git tracks but git's own (.gitignore), none of build/, node_modules/ or .git.
# Usage: source_package_test.sh SOURCE_DIR SCRATCH_DIR VERSION
set -euo pipefail
source_dir=$1
scratch=$(realpath -m "$2")
version=$3

fail() {
  echo "$*"
  exit 1
}

rm -rf "$scratch"
tree=$scratch/zephrolanic-quiz-$version
mkdir -p "$tree"
tracked=$(git -C "$source_dir" ls-files --cached --others --exclude-standard | while IFS= read -r file; do
  if [[ -e $source_dir/$file ]]; then echo "$file"; fi
done | sort)
(cd "$source_dir" && tar -cf - -T - <<<"$tracked") | tar -xf - -C "$tree"
expected=$(grep -v '\(^\|/\)\.git' <<<"$tracked")
# What a working tree gathers: build folders, the browser tests' packages, git's own.
for left in build/dev/CMakeCache.txt build/web/index.html node_modules/playwright-core/cli.js \
  .git/HEAD; do
  mkdir -p "$(dirname "$tree/$left")"
  echo left behind >"$tree/$left"
done

(cd "$scratch" && dpkg-source --build "$(basename "$tree")") >"$scratch/dpkg-source.log" 2>&1 ||
  fail "dpkg-source failed: $(cat "$scratch/dpkg-source.log")"
packed=$(tar -tf "$scratch/zephrolanic-quiz_$version.tar.xz" | grep -v '/$' |
  sed "s|^zephrolanic-quiz-$version/||" | sort)
[[ $packed == "$expected" ]] ||
  fail "the source package differs from the tracked files:"$'\n'"$(diff <(echo "$expected") <(echo "$packed"))"
echo "source package ok: $(wc -l <<<"$packed") files"
