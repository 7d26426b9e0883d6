#!/usr/bin/env bash
# On an X display: starts PROGRAM, resizes its window to WIDTH x HEIGHT, clicks at X, Y in the menu
# until SCENE loads (as its debug log tells), and asks the program to end.
set -euo pipefail
program=$1 data=$2 width=$3 height=$4 x=$5 y=$6 scene=$7
size=300x400
source "$(dirname "$0")/start_app.sh"

until_scene Menu true
window=$(xdotool search --onlyvisible --name '^Merivalo$')
xdotool windowmove "$window" 0 0 windowsize --sync "$window" "$width" "$height"
sleep 1
until_scene "$scene" xdotool mousemove --window "$window" "$x" "$y" click 1

kill -TERM $pid
wait $pid
trap - EXIT
