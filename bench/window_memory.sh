#!/bin/sh
# The window's memory over drawn game hours: a late game (every species, made by
# tools/late_store) plays HOURS game hours in the window under a private Xvfb display, every
# frame drawn (a screenshot run: fixed 1/60 s frames, as fast as they draw), while its resident
# memory (VmRSS) is read twice a second. Printed: the memory once the first 5 s of the run are
# over, at the end, and the lowest and highest in between.
# Usage: bench/window_memory.sh [BUILD_DIR] [HOURS]
set -eu
build=${1:-build/bench}
hours=${2:-12}
. "$(dirname "$0")/late_window.sh"
DISPLAY=$display "$build/src/app/slime" --store "$work/late.db" --skip-title \
    --screenshot "$work/end.png" --after $((hours * 3600)) >"$work/game.log" 2>&1 &
game=$!
start=$(date +%s.%N)
while rss=$(awk '/^VmRSS:/ { print $2 }' "/proc/$game/status" 2>/dev/null) && [ -n "$rss" ]; do
    echo "$(echo "$(date +%s.%N) - $start" | bc) $rss" >>"$work/rss"
    sleep 0.5
done
wait "$game" || true
game=
awk -v hours="$hours" '
    $1 >= 5 { if (!seen) { first = $2; low = $2; high = $2; seen = 1 }
              if ($2 < low) low = $2; if ($2 > high) high = $2; last = $2; wall = $1 }
    END { if (!seen) { print "window memory: the run ended within 5 s"; exit 1 }
          printf "window memory over %d drawn game hours (%.0f s): %.1f MB after 5 s, %.1f MB at the end (%+.1f MB), lowest %.1f, highest %.1f\n",
                 hours, wall, first / 1024, last / 1024, (last - first) / 1024, low / 1024, high / 1024 }' "$work/rss"
