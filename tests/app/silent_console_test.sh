#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Without a sound card the game plays silently and the console stays quiet: nothing from the
# audio library (ALSA reports a missing card at length), nothing at all but what the game
# itself writes, which in the menu is nothing.
set -euo pipefail
game=$1
output=$(mktemp)
trap 'rm -f "$output"' EXIT
status=0
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=alsa ALSA_CARD=hotfix_no_such_card \
  timeout 3 "$game" </dev/null >"$output" 2>&1 || status=$?
if [[ $status -ne 124 || -s "$output" ]]; then
  echo "without a sound card the game stopped with status $status or wrote:" >&2
  cat "$output" >&2
  exit 1
fi
echo "silent and quiet without a sound card"
