#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The project's version is written by hand only in CMakeLists.txt, and its date only in
# debian/changelog: the changelog's newest entry and the AppStream metainfo's newest release
# carry both, the manual page configured from them shows both, and the page's build and the
# browser tests' npm files write no version of their own.
# Usage: version_test.sh VERSION SOURCE_DIR CONFIGURED_MANUAL_PAGE
set -euo pipefail
version=$1
source_dir=$2
page=$3

fail() {
  echo "$*"
  exit 1
}

changelog=$source_dir/debian/changelog
metainfo=$source_dir/data/alt.zephrolanic.quiz.metainfo.xml

packaged=$(sed -n '1s/^zephrolanic-quiz (\([^)]*\)).*/\1/p' "$changelog")
[[ $packaged == "$version" ]] || fail "debian/changelog has '$packaged', CMake has '$version'"

# AppStream lists the newest release first.
release=$(grep -o '<release [^>]*>' "$metainfo" | head -n 1)
released=$(sed -n 's/.* version="\([^"]*\)".*/\1/p' <<<"$release")
[[ $released == "$version" ]] || fail "the metainfo's newest release is '$released', CMake has '$version'"

# The day as the changelog's trailer writes it, whatever its time zone.
signed=$(sed -n '0,/^ -- /s/^ -- .*>  [A-Za-z]*, \([0-9]* [A-Za-z]* [0-9]*\) .*/\1/p' "$changelog")
[[ -n $signed ]] || fail "no date in debian/changelog's newest entry"
day=$(LC_ALL=C date -u -d "$signed" +%F)
[[ $release == *" date=\"$day\""* ]] || fail "the metainfo's newest release is not dated $day: $release"

header=$(head -n 1 "$page")
[[ $header == ".TH ZEPHROLANIC-QUIZ 6 $day \"zephrolanic-quiz $version\" "* ]] ||
  fail "the manual page's header lacks the day $day or the version $version: $header"
written=$(head -n 1 "$source_dir/man/zephrolanic-quiz.6")
[[ $written == *" @ZQ_RELEASE_DATE@ "*"@PROJECT_VERSION@"* ]] ||
  fail "the manual page's source writes its own date or version: $written"

! grep -n '^project(.*VERSION [0-9]' "$source_dir/web/CMakeLists.txt" ||
  fail "web/CMakeLists.txt writes a version of its own"
! grep -n '"version":' "$source_dir/package.json" || fail "package.json writes a version of its own"
# In the lock file only the packages installed have versions.
lock=$source_dir/package-lock.json
[[ $(grep -c '"version":' "$lock") == "$(grep -c '"node_modules/[^"]*": {' "$lock")" ]] ||
  fail "package-lock.json writes a version of its own: $(grep -n '"version":' "$lock")"
echo "version $version of $day everywhere"
