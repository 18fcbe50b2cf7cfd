#!/bin/sh
# The window's start: wall time from just before the process is started to its first presented
# frame (bench/first_frame/probe.cpp, preloaded, notes the time and ends the process there),
# under a private Xvfb display. Two starts: a new game on the title screen, and a late game
# (every species, made by tools/late_store) straight into its battle. Each is run RUNS times on
# a fresh copy of its store; the median and the range are printed.
# Usage: bench/window_start.sh [BUILD_DIR] [RUNS]
set -eu
build=${1:-build/bench}
runs=${2:-5}
probe=$build/bench/libfirst_frame_probe.so
. "$(dirname "$0")/late_window.sh"

# start NAME STORE [ARGUMENTS...]: one start; prints its milliseconds.
start() {
    name=$1
    store=$2
    shift 2
    rm -rf "$work/run"
    mkdir "$work/run"
    [ ! -f "$store" ] || cp "$store" "$work/run/prefs.db"
    begin=$(date +%s%N)
    DISPLAY=$display LD_PRELOAD=$probe SLIME_FIRST_FRAME_FILE=$work/run/frame \
        "$build/src/app/slime" --store "$work/run/prefs.db" "$@" >"$work/run/log" 2>&1 || true
    if [ ! -s "$work/run/frame" ]; then
        echo "window start ($name): no frame was presented" >&2
        cat "$work/run/log" >&2
        exit 1
    fi
    echo $((($(cat "$work/run/frame") - begin) / 1000000))
}

# measure NAME STORE [ARGUMENTS...]: RUNS starts; prints the median and the range.
measure() {
    times=
    i=0
    while [ "$i" -lt "$runs" ]; do
        times="$times $(start "$@")"
        i=$((i + 1))
    done
    echo "$times" | tr ' ' '\n' | sed '/^$/d' | sort -n | awk -v name="$1" '
        { t[NR] = $1 }
        END { printf "window start (%s): median %d ms (%d-%d ms, %d runs)\n",
              name, t[int((NR + 1) / 2)], t[1], t[NR], NR }'
}

measure "new game, title screen" "$work/none.db"
measure "late game, battle" "$work/late.db" --skip-title
