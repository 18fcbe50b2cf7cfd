#!/bin/sh
# A simulated game week of a late game (every species, made by tools/late_store) played by the
# prestige bot, timed as a whole process: `slime-headless simulate` from start to its report,
# with the real time, the CPU time and the peak memory of the run.
# Usage: bench/simulate_week.sh [BUILD_DIR] [HOURS]
set -eu
build=${1:-build/release}
hours=${2:-168}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/tools/late_store" "$work/late.db"
/usr/bin/time -f "$hours game hours: %e s real, %U s user, %S s system, %M KiB peak" \
    "$build/src/app/slime-headless" simulate --hours "$hours" --bot prestige \
    --store "$work/late.db" --report "$work/report" >"$work/milestones.txt" 2>"$work/progress.txt" ||
    { cat "$work/progress.txt" >&2; exit 1; }
tail -n 1 "$work/progress.txt"
grep -c '^  ' "$work/milestones.txt" | sed 's/$/ milestones/'
