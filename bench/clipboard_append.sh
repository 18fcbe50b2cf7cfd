#!/bin/sh
# A long text put on the driver's clipboard in pieces, as a script carries a save text: MB
# megabytes in `clipboard append` lines of 64,000 characters each (under the 65,536-byte line
# limit), then one `clipboard` read, fed to slime-headless on a fresh store. Prints the wall
# and CPU time of the whole run. Usage: bench/clipboard_append.sh [BUILD_DIR] [MB]
set -eu
build=${1:-build/release}
megabytes=${2:-100}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
awk -v mb="$megabytes" 'BEGIN {
    piece = "a"
    while (length(piece) < 64000) piece = piece piece
    piece = substr(piece, 1, 64000)
    lines = int(mb * 1000000 / 64000)
    print "clipboard set \"\""
    for (i = 0; i < lines; i++) print "clipboard append \"" piece "\""
    print "clipboard"
    print "quit"
}' >"$work/commands"
start=$(date +%s.%N)
/usr/bin/time -f "%U %S" -o "$work/cpu" "$build/src/app/slime-headless" --store "$work/prefs.db" \
    --clock 2026-12-23T10:00:00 <"$work/commands" >"$work/answers"
end=$(date +%s.%N)
read -r user system <"$work/cpu"
awk -v s="$start" -v e="$end" -v u="$user" -v y="$system" -v mb="$megabytes" 'BEGIN {
    printf "clipboard append, %s MB: %.1f s wall, %.1f s user + %.1f s system\n", mb, e - s, u, y
}'
