#!/usr/bin/env bash
# A match, with its visits to the menu, writes nothing to stderr; --debug-log shows the trace.
set -euo pipefail
driver=$1
quiet=$("$driver" play TicTacToe --matches 1 2>&1 >/dev/null)
if [[ -n $quiet ]]; then
  echo "A match wrote to the log:"
  echo "$quiet" | head -20
  exit 1
fi
traced=$("$driver" --debug-log play TicTacToe --matches 1 2>&1 >/dev/null)
grep -qx "Scene: TicTacToe" <<<"$traced" ||
  { echo "--debug-log did not show the scenes' debug lines."; exit 1; }
