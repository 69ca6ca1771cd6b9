#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The project's version is written by hand only in CMakeLists.txt: the newest entry of
# debian/changelog and the newest release of the AppStream metainfo must carry it, on the same
# day, and the manual page configured from it must show it.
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

[[ $(head -n 1 "$page") == '.TH '*" \"zephrolanic-quiz $version\" "* ]] ||
  fail "the manual page's header lacks the version: $(head -n 1 "$page")"
echo "version $version everywhere"
