#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The evaluation report goes where it cannot be written (a full device, a pipe whose reader has
# gone): the game plays on, is not killed by SIGPIPE, and Quit still ends it with status 0 and
# nothing said. Played on a (virtual) X desktop with real clicks and keys: Start, TAB to the
# board, E and TAB (two reports), ESC to the menu, Quit.
set -euo pipefail
game=$1
errors=$(mktemp)
exec {number_fd}<> <(:)
Xvfb -displayfd "$number_fd" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
trap 'kill "$xvfb_pid" 2>/dev/null || true; rm -f "$errors"' EXIT
read -r -t 10 display_number <&"$number_fd"
exec {number_fd}<&-
export DISPLAY=":$display_number"

play_with_report_to() {
  local destination=$1
  if [[ $destination == pipe ]]; then
    # A pipe whose reader is gone before the game starts.
    exec {pipe_fd}> >(exec true)
    sleep 0.2
    SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy timeout 120 "$game" </dev/null >&"$pipe_fd" 2>"$errors" &
    exec {pipe_fd}>&-
  else
    SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy timeout 120 "$game" </dev/null >/dev/full 2>"$errors" &
  fi
  local game_pid=$!
  local window
  window=$(timeout 60 xdotool search --sync --onlyvisible --name '^hotfix$' | head -1) || true
  if [[ -z $window ]]; then
    echo "the game's window did not open within a minute:" >&2
    cat "$errors" >&2
    return 1
  fi
  # The menu acts on the button as read once a frame: each click is held for a few frames.
  xdotool mousemove --window "$window" 800 530 sleep 0.3 mousedown 1 sleep 0.3 mouseup 1 sleep 1
  xdotool key --window "$window" Tab sleep 1 key --window "$window" e sleep 0.5 key --window "$window" Tab sleep 1
  xdotool key --window "$window" Escape sleep 1
  xdotool mousemove --window "$window" 1122 530 sleep 0.3 mousedown 1
  local status=0
  wait "$game_pid" || status=$?
  xdotool mouseup 1 || true
  if [[ $status -ne 0 || -s $errors ]]; then
    echo "with the report going to $destination, Quit ended the game with status $status and it wrote:" >&2
    cat "$errors" >&2
    return 1
  fi
  echo "report to $destination: the game played on and Quit ended it with status 0"
}

play_with_report_to /dev/full
play_with_report_to pipe
