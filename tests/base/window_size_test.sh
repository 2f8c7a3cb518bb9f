#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Opens the game's window under Xvfb with a window manager (openbox) for a table of screen
# sizes: where a 1600 x 900 window fits with its borders it opens so; on a smaller screen it
# opens at the largest 16:9 size that fits, and the mouse is still read in frame coordinates.
set -euo pipefail
probe=$1
failures=0

# screen size | expected inner size (empty: the largest 16:9 that fits, checked by rule)
cases=(
  "1920x1080|1600x900"
  "1600x900|"
  "1366x768|"
  "1280x720|"
  "1024x768|"
  "1280x1024|"
  "800x600|"
)

for case in "${cases[@]}"; do
  screen=${case%%|*}
  expected=${case#*|}
  # A free display number, chosen by the server itself (others may run X servers too).
  exec {number_fd}<> <(:)
  Xvfb -displayfd "$number_fd" -screen 0 "${screen}x24" -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  read -r -t 10 display_number <&"$number_fd"
  exec {number_fd}<&-
  DISPLAY=":$display_number" openbox >/dev/null 2>&1 &
  wm_pid=$!
  sleep 0.5
  line=$(DISPLAY=":$display_number" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$probe")
  kill "$wm_pid" "$xvfb_pid" 2>/dev/null || true
  wait "$wm_pid" "$xvfb_pid" 2>/dev/null || true

  read -r _ inner _ outer _ usable _ mouse <<<"$line"
  inner_w=${inner%x*} inner_h=${inner#*x}
  outer_w=${outer%x*} outer_h=${outer#*x}
  usable_w=${usable%x*} usable_h=${usable#*x}
  problem=""
  if [[ -n $expected ]]; then
    [[ $inner == "$expected" ]] || problem="expected $expected"
  else
    # Smaller than 1600 x 900, 16:9, inside the usable area, and one step larger would not fit.
    ((inner_w * 9 == inner_h * 16)) || problem="not 16:9"
    ((inner_w < 1600)) || problem="not shrunk"
    ((outer_w <= usable_w && outer_h <= usable_h)) || problem="does not fit"
    ((outer_w + 16 > usable_w || outer_h + 9 > usable_h)) || problem="smaller than it needs to be"
  fi
  mouse_x=${mouse%,*} mouse_y=${mouse#*,}
  # Within one window pixel, which is up to two frame pixels on the smallest screens.
  ((mouse_x >= 798 && mouse_x <= 800 && mouse_y >= 448 && mouse_y <= 450)) ||
    problem="$problem; the window's centre read as $mouse, not the frame's 800,450"
  if [[ -n $problem ]]; then
    echo "screen $screen: $line: $problem" >&2
    failures=$((failures + 1))
  else
    echo "screen $screen: $line"
  fi
done
exit $((failures > 0))
