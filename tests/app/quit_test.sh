#!/usr/bin/env bash
# The game as a player starts it, on a (virtual) X desktop: Quit clicked in the main menu ends
# it with status 0 and nothing on standard error. In the sanitizer build the leak check at exit
# is part of it: the system libraries' leaks (D-Bus, fontconfig, Mesa) are passed over by name,
# and a leak of the game's own would fail it.
set -euo pipefail
game=$1
errors=$(mktemp)
# A free display number, chosen by the server itself (others may run X servers too).
exec {number_fd}<> <(:)
Xvfb -displayfd "$number_fd" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
trap 'kill "$xvfb_pid" 2>/dev/null || true; rm -f "$errors"' EXIT
read -r -t 10 display_number <&"$number_fd"
exec {number_fd}<&-
export DISPLAY=":$display_number"

SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy timeout 120 "$game" </dev/null >/dev/null 2>"$errors" &
game_pid=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^hotfix$' | head -1) || true
if [[ -z $window ]]; then
  echo "the game's window did not open within a minute:" >&2
  cat "$errors" >&2
  exit 1
fi
# The pointer on the centre of Quit in the 1600 x 900 window, the button held until the game
# has gone: the menu acts on the held button as read once a frame, and a loaded machine may
# take its time over a frame.
xdotool mousemove --window "$window" 1122 530 sleep 0.3 mousedown 1
status=0
wait "$game_pid" || status=$?
xdotool mouseup 1 || true
if [[ $status -ne 0 || -s $errors ]]; then
  echo "Quit ended the game with status $status and wrote:" >&2
  cat "$errors" >&2
  exit 1
fi
echo "Quit ends the game with status 0"
