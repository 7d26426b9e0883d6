#!/usr/bin/env bash
# Starts PROGRAM on its own X display at START (WIDTHxHEIGHT), clicks at X, Y in the menu until
# SCENE loads, resizes the window to END, and writes what the display shows to OUT, in XWD format.
set -euo pipefail
program=$1 data=$2 start=$3 x=$4 y=$5 scene=$6 end=$7 out=$8
screen=$(mktemp -d)
trap 'rm -rf "$screen"' EXIT

# The display's own picture of its screen is the file that it keeps in `screen`.
xvfb-run -a -s "-screen 0 1700x1700x24 -fbdir $screen" bash -c '
  set -euo pipefail
  program=$1 data=$2 start=$3 x=$4 y=$5 scene=$6 end=$7 out=$8 screen=$9 size=$3
  source "${10}"
  until_scene Menu true
  window=$(xdotool search --onlyvisible --name "^Merivalo$")
  xdotool windowmove --sync "$window" 0 0
  sleep 1
  until_scene "$scene" xdotool mousemove --window "$window" "$x" "$y" click 1
  # The transition ends, and the scene comes to rest.
  sleep 5
  if [ "$start" != "$end" ]; then
    xdotool windowsize --sync "$window" "${end%x*}" "${end#*x}"
  fi
  sleep 3
  cp "$screen/Xvfb_screen0" "$out"
' _ "$program" "$data" "$start" "$x" "$y" "$scene" "$end" "$out" "$screen" \
  "$(dirname "$0")/start_app.sh"
