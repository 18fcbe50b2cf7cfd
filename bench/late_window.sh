# Sourced by the window's benchmarks, with $build set: a private Xvfb display ($display) and a
# late game's store ($work/late.db: every species, made by tools/late_store) in a fresh folder
# ($work). On exit the game whose process id is in $game, the display and the folder go.
work=$(mktemp -d)
display=:$((100 + $$ % 800))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
game=
cleanup() {
    [ -z "$game" ] || kill "$game" 2>/dev/null || true
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true  # it writes its log until it is gone
    rm -rf "$work"
}
trap cleanup EXIT
"$build/tools/late_store" "$work/late.db"
sleep 1
