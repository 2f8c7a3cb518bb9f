#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a scratch prefix and checks that every file lands where a desktop
# looks for it; then moves the prefix elsewhere and starts the game there from an unrelated
# folder: it must find its data and keep running, with nothing on standard error.
set -euo pipefail
build_dir=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

cmake --install "$build_dir" --prefix "$scratch/first" >/dev/null
app_id=$(sed -n 's/^HOTFIX_APP_ID:STRING=//p' "$build_dir/CMakeCache.txt")
missing=0
for file in bin/hotfix bin/hotfix-level bin/hotfix-board \
            share/hotfix/Textures/Misc/main_screen.png share/hotfix/Music/Musik/AmbientMenu.wav \
            share/hotfix/Levels/Level1.grid \
            "share/applications/$app_id.desktop" "share/metainfo/$app_id.metainfo.xml" \
            share/icons/hicolor/{16x16,22x22,24x24,32x32,48x48,64x64,128x128,256x256}/apps/hotfix.png \
            share/man/man6/{hotfix,hotfix-level,hotfix-board}.6.gz \
            share/doc/hotfix/copyright share/doc/hotfix/changelog.gz; do
  if [[ ! -f $scratch/first/$file ]]; then
    echo "the install lacks $file" >&2
    missing=1
  fi
done
((missing == 0)) || exit 1

mv "$scratch/first" "$scratch/moved"
cd /
status=0
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
  timeout 3 "$scratch/moved/bin/hotfix" </dev/null >/dev/null 2>"$scratch/errors" || status=$?
if [[ $status -ne 124 || -s "$scratch/errors" ]]; then
  echo "the moved install stopped with status $status:" >&2
  cat "$scratch/errors" >&2
  exit 1
fi
# The headless tools work from the moved copy too.
"$scratch/moved/bin/hotfix-board" >/dev/null
"$scratch/moved/bin/hotfix-level" check "$scratch/moved/share/hotfix/Levels/Level1.grid" >/dev/null
echo "the moved install runs"
