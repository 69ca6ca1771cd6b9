#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Configures the project with each value of ZQ_ALSA, on this machine and as on one without
# ALSA's headers (a pkg-config that knows every module but alsa), and checks whether the
# program's sources are compiled without tones, or the configure stops with its reason.
# Usage: alsa_option_test.sh SOURCE_DIR SCRATCH_DIR
set -euo pipefail
source_dir=$1
scratch=$(realpath -m "$2")

fail() {
  echo "$*"
  exit 1
}

rm -rf "$scratch"
mkdir -p "$scratch"
pkg_config=$(command -v pkg-config)
"$pkg_config" --exists alsa || fail "this test needs ALSA's headers (libasound2-dev)"
without_alsa=$scratch/pkg-config-without-alsa
cat >"$without_alsa" <<SCRIPT
#!/bin/sh
for argument; do case \$argument in alsa*) exit 1 ;; esac; done
exec $pkg_config "\$@"
SCRIPT
chmod +x "$without_alsa"

# ZQ_ALSA, the pkg-config, then what must come of it: tones, bell (built without them), or the
# configure's error.
cases=(
  "AUTO $pkg_config tones"
  "AUTO $without_alsa bell"
  "ON $pkg_config tones"
  "ON $without_alsa error:ZQ_ALSA is ON, but ALSA's headers (libasound2-dev) were not found"
  "OFF $pkg_config bell"
  "maybe $pkg_config error:ZQ_ALSA is 'maybe': it must be AUTO, ON or OFF"
)
number=0
for entry in "${cases[@]}"; do
  read -r setting finder expected <<<"$entry"
  number=$((number + 1))
  build=$scratch/$number
  log=$build.log
  what="ZQ_ALSA=$setting with $(basename "$finder")"
  if cmake -S "$source_dir" -B "$build" -DZQ_ALSA="$setting" -DPKG_CONFIG_EXECUTABLE="$finder" \
    -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >"$log" 2>&1; then
    [[ $expected != error:* ]] || fail "$what configured; expected: ${expected#error:}"
    # The version text is compiled with the build's choice.
    command=$(grep '"command".*flow/command_line\.cpp' "$build/compile_commands.json") ||
      fail "$what: no compile command for the command line"
    if grep -q -- '-DZQ_WITHOUT_ALSA' <<<"$command"; then built=bell; else built=tones; fi
    [[ $built == "$expected" ]] || fail "$what: built with $built, expected $expected"
  else
    [[ $expected == error:* ]] || fail "$what failed to configure: $(cat "$log")"
    grep -qF "${expected#error:}" "$log" || fail "$what: the error does not say why: $(cat "$log")"
  fi
done
echo "ZQ_ALSA ok: ${#cases[@]} cases"
