#!/bin/sh
# The window's CPU share at rest: a late game (every species, made by tools/late_store) runs in
# the window under a private Xvfb display, its battle going on and nobody touching it; the share
# is the process's user + system time over the wall time of the measured stretch, after a few
# seconds of start-up. Usage: bench/idle_window.sh [BUILD_DIR] [SECONDS]
set -eu
build=${1:-build/release}
seconds=${2:-20}
. "$(dirname "$0")/late_window.sh"
DISPLAY=$display "$build/src/app/slime" --store "$work/late.db" --skip-title >"$work/game.log" 2>&1 &
game=$!
sleep 4
cpu() { awk '{ print $14 + $15 }' "/proc/$game/stat"; }
ticks=$(getconf CLK_TCK)
before=$(cpu)
start=$(date +%s.%N)
sleep "$seconds"
after=$(cpu)
end=$(date +%s.%N)
awk -v b="$before" -v a="$after" -v s="$start" -v e="$end" -v t="$ticks" 'BEGIN {
    cpu = (a - b) / t; wall = e - s
    printf "idle window: %.2f s of CPU in %.1f s, %.1f %% of one core\n", cpu, wall, 100 * cpu / wall
}'
