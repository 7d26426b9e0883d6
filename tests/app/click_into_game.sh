#!/usr/bin/env bash
# On an X display: starts PROGRAM, resizes its window to WIDTH x HEIGHT, clicks at X, Y in the menu
# until SCENE loads (as its debug log tells), and asks the program to end.
set -euo pipefail
program=$1 data=$2 width=$3 height=$4 x=$5 y=$6 scene=$7
log=$data/log.txt

# Under the sanitizers, what the X and OpenGL libraries keep would count as leaks.
ASAN_OPTIONS=detect_leaks=0 SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy LC_ALL=C \
  "$program" --debug-log --data-dir "$data" --size 300x400 2>"$log" &
pid=$!
trap 'cat "$log"; kill -KILL $pid 2>/dev/null' EXIT

# Repeats a command until the scene named first has loaded.
until_scene() {
  for _ in $(seq 200); do
    grep -qx "Scene: $1" "$log" && return
    kill -0 $pid
    "${@:2}"
    sleep 0.5
  done
  echo "The scene $1 did not load."
  return 1
}

until_scene Menu true
window=$(xdotool search --onlyvisible --name '^Merivalo$')
xdotool windowmove "$window" 0 0 windowsize --sync "$window" "$width" "$height"
sleep 1
until_scene "$scene" xdotool mousemove --window "$window" "$x" "$y" click 1

kill -TERM $pid
wait $pid
trap - EXIT
