#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian package the Debian way (scripts/package, its tests left out) in a scratch
# copy, unpacks it into a scratch root, and checks what it installs: exactly the expected files,
# the program starts and draws, says when it has no terminal, its manual page renders without
# warnings, and lintian, desktop-file-validate and appstreamcli find nothing to warn about.
# Usage: package_test.sh SOURCE_DIR SCRATCH_DIR VERSION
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

package=$(DEB_BUILD_OPTIONS=nocheck "$source_dir/scripts/package" "$scratch") ||
  fail "scripts/package failed"
[[ $package == "$scratch/zephrolanic-quiz_${version}_"*.deb && -f $package ]] ||
  fail "no package of version $version: $package"

field() { dpkg-deb -f "$package" "$1"; }
[[ $(field Section) == games ]] || fail "Section: $(field Section)"
depends=$(field Depends)
for library in libc6 libgcc-s1 libncursesw6 libsqlite3-0 libstdc++6 libtinfo6; do
  grep -q "\b$library\b" <<<"$depends" || fail "Depends lacks $library: $depends"
done
[[ $(field Recommends) == "libasound2t64 | libasound2" ]] || fail "Recommends: $(field Recommends)"

root=$scratch/root
mkdir -p "$root"
dpkg-deb -x "$package" "$root"
app=alt.zephrolanic.quiz
expected="./usr/games/zephrolanic-quiz
./usr/share/applications/$app.desktop
./usr/share/doc/zephrolanic-quiz/changelog.gz
./usr/share/doc/zephrolanic-quiz/copyright
./usr/share/icons/hicolor/scalable/apps/zephrolanic-quiz.svg
./usr/share/man/man6/zephrolanic-quiz.6.gz
./usr/share/metainfo/$app.metainfo.xml"
installed=$(cd "$root" && find . ! -type d | sort)
[[ $installed == "$expected" ]] || fail "installed files differ:"$'\n'"$installed"

quiz=$root/usr/games/zephrolanic-quiz
desktop=$root/usr/share/applications/$app.desktop
metainfo=$root/usr/share/metainfo/$app.metainfo.xml
test -x "$quiz"

# Built with ALSA's headers, as Debian's package is.
said=$("$quiz" --version)
[[ $said == "zephrolanic-quiz $version"$'\n'"Tones: ALSA, loaded at run time" ]] ||
  fail "unexpected --version: $said"
said=$("$quiz" </dev/null 2>&1 || true)
[[ $said == "zephrolanic-quiz: the quiz needs a terminal on standard input and output, or --plain to play in lines" ]] ||
  fail "unexpected without a terminal: $said"

# In a pseudo-terminal the installed program draws its logo.
drawn=$(TERM=xterm-256color LANG=C.UTF-8 COLUMNS=80 LINES=25 \
  timeout --signal=TERM 2 script -qfec "stty rows 25 cols 80; $quiz" /dev/null || true)
grep -q "Tamrel" <<<"$drawn" || fail "the installed program drew no logo"

page=$scratch/zephrolanic-quiz.6
zcat "$root/usr/share/man/man6/zephrolanic-quiz.6.gz" >"$page"
[[ $(head -n 1 "$page") == *"\"zephrolanic-quiz $version\""* ]] ||
  fail "the manual page's header lacks the version: $(head -n 1 "$page")"
warnings=$(groff -man -Tutf8 -ww -z "$page" 2>&1)
[[ -z $warnings ]] || fail "manual page warnings: $warnings"
man -l "$page" 2>/dev/null | grep -q "EXIT STATUS" || fail "the manual page does not render"

# The desktop entry starts what the package installs, with the icon it installs, and the
# metainfo launches that entry.
entry() { sed -n "s/^$1=//p" "$desktop"; }
[[ -x $root/usr/games/$(entry Exec) && $(entry TryExec) == "$(entry Exec)" ]] ||
  fail "the desktop entry's Exec is not the installed program: $(entry Exec)"
[[ -f $root/usr/share/icons/hicolor/scalable/apps/$(entry Icon).svg ]] ||
  fail "the desktop entry's icon is not installed: $(entry Icon)"
grep -q "<launchable type=\"desktop-id\">$app.desktop</launchable>" "$metainfo" ||
  fail "the metainfo does not launch $app.desktop"

# A software centre fetches the metainfo's addresses: none may be under a name reserved never
# to resolve.
hosts=$(grep -ohE 'https?://[^/:<"]+' "$metainfo" "$desktop" | sed 's|.*//||' || true)
! grep -qE '(^|\.)(invalid|example|test|localhost|local|alt)$' <<<"$hosts" ||
  fail "addresses that never resolve: $hosts"
said=$(desktop-file-validate "$desktop" 2>&1) && [[ -z $said ]] ||
  fail "desktop-file-validate: $said"
said=$(appstreamcli validate --no-net "$metainfo" 2>&1) && ! grep -q '^[EW]:' <<<"$said" ||
  fail "appstreamcli validate: $said"
# The binary packages and the source package; lintian's note that it runs as root is no tag.
said=$(cd "$scratch" && lintian --fail-on error,warning --display-info ./*.changes ./*.dsc 2>&1) ||
  fail "lintian: $said"
echo "package ok: $package"
