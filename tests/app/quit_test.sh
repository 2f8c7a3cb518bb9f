#!/usr/bin/env bash
# The game as a player starts it, on a (virtual) X desktop: Quit clicked in the main menu ends
# it with status 0 and nothing on standard error. In the sanitizer build the leak check at exit
# is part of it: the system libraries' leaks (D-Bus, fontconfig, Mesa) are passed over by name,
# and a leak of the game's own would fail it.
#
#   quit_test.sh GAME [REPORT_DESTINATION...]
#
# With destinations (/dev/full, or "pipe": a pipe whose reader has gone), the game is played
# once for each with its evaluation report going there, where it cannot be written: Start, TAB
# to the board, E and TAB (two reports), ESC to the menu, then Quit. It must play on, not be
# killed by SIGPIPE, and still end with status 0.
set -euo pipefail
game=$1
shift
errors=$(mktemp)
# A free display number, chosen by the server itself (others may run X servers too).
exec {number_fd}<> <(:)
Xvfb -displayfd "$number_fd" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
trap 'kill "$xvfb_pid" 2>/dev/null || true; rm -f "$errors"' EXIT
read -r -t 10 display_number <&"$number_fd"
exec {number_fd}<&-
export DISPLAY=":$display_number"

play_and_quit() {
  local destination=$1
  if [[ $destination == pipe ]]; then
    exec {report_fd}> >(exec true)
    sleep 0.2  # its reader has gone
  else
    exec {report_fd}>"$destination"
  fi
  SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy timeout 120 "$game" </dev/null >&"$report_fd" 2>"$errors" &
  local game_pid=$!
  exec {report_fd}>&-
  local window
  window=$(timeout 60 xdotool search --sync --onlyvisible --name '^hotfix$' | head -1) || true
  if [[ -z $window ]]; then
    echo "the game's window did not open within a minute:" >&2
    cat "$errors" >&2
    return 1
  fi
  if [[ $destination != /dev/null ]]; then
    # The menu acts on the button as read once a frame: the click is held for a few frames.
    xdotool mousemove --window "$window" 800 530 sleep 0.3 mousedown 1 sleep 0.3 mouseup 1 sleep 1
    xdotool key --window "$window" Tab sleep 1 key --window "$window" e sleep 0.5 key --window "$window" Tab sleep 1
    xdotool key --window "$window" Escape sleep 1
  fi
  # The pointer on the centre of Quit in the 1600 x 900 window, the button held until the game
  # has gone: a loaded machine may take its time over a frame.
  xdotool mousemove --window "$window" 1122 530 sleep 0.3 mousedown 1
  local status=0
  wait "$game_pid" || status=$?
  xdotool mouseup 1 || true
  if [[ $status -ne 0 || -s $errors ]]; then
    echo "with the report going to $destination, Quit ended the game with status $status and it wrote:" >&2
    cat "$errors" >&2
    return 1
  fi
  echo "report to $destination: Quit ends the game with status 0"
}

for destination in "${@:-/dev/null}"; do
  play_and_quit "$destination"
done
