# Sourced by the real-window scripts, with `program`, `data` and `size` set: starts the program on
# the current X display, its debug log in $data/log.txt, and defines `until_scene SCENE COMMAND...`,
# which repeats COMMAND until SCENE has loaded. The program is killed when the script exits.
log=$data/log.txt
# Under the sanitizers, what the X and OpenGL libraries keep would count as leaks.
ASAN_OPTIONS=detect_leaks=0 SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy LC_ALL=C \
  "$program" --debug-log --data-dir "$data" --size "$size" 2>"$log" &
pid=$!
trap 'kill -KILL $pid 2>/dev/null' EXIT

until_scene() {
  for _ in $(seq 200); do
    grep -qx "Scene: $1" "$log" && return
    kill -0 $pid
    "${@:2}"
    sleep 0.5
  done
  echo "The scene $1 did not load."
  cat "$log"
  return 1
}
