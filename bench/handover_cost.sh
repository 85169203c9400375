#!/bin/sh
# What a start of tv_sums and one hand-over round trip cost, on the real
# programs in tmux at 80x25: processor time (user + system), wall time, the
# peak resident memory and the bytes sent to the terminal.
#   bench/handover_cost.sh [build-folder] [runs]   (default: build, 5)
# Two journeys, each run `runs` times under bench/measure:
#   start:      tv_sums john, the main menu, F10          (one start of tv_sums)
#   round trip: tv_sums john 5, the hand-over notice, the recording test
#               sibling, back with "john 5 0 1", the main menu, F10
#               (two starts of tv_sums and one of the sibling)
# The title screen that each journey opens with is passed with the space bar
# as soon as its version page shows; its reveal (about 1.8 s) stays in the
# wall time. F10 is sent as soon as the menu shows, so wall time includes up to one
# polling step (10 ms) of this script and tmux's own delay; the hand-over
# notice's deliberate pause (0.4 s) is reported apart from the rest.
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$here/build}" && pwd)
runs=${2:-5}
measure=$build/bin/measure
driver=$build/bin/tv_sums
sibling=$build/bin/test_sibling
for p in "$measure" "$driver" "$sibling"; do
    if [ ! -x "$p" ]; then
        echo "handover_cost: $p is not built (cmake --build $build)" >&2
        exit 1
    fi
done
work=$(mktemp -d)
socket=tv_cost_$$
trap 'tmux -L "$socket" kill-server 2>/dev/null || true; rm -rf "$work"' EXIT
mkdir -p "$work/bin" "$work/profiles"
cp "$driver" "$work/bin/tv_sums"
for name in elm_q17.exe upr_q17.exe hlp_q17.exe; do cp "$sibling" "$work/bin/$name"; done

# A profile with module 5 used: a new profile from a save of the driver
# (tv_sums creates none without the screens), made here byte by byte.
make_profile() {
    python3 - "$1" <<'PY'
import struct, sys
b = bytearray(29506)
struct.pack_into('<h', b, 1902 + 2 * 5, 1)     # module_mark[5]
struct.pack_into('<h', b, 2792 + 2 * 5, 4)     # module_count[5]
struct.pack_into('<d', b, 22372 + 8 * 5, 3.0)  # life_right[5]
struct.pack_into('<d', b, 29492, 3.14)         # custom_pi
struct.pack_into('<h', b, 29504, 351)          # check word
open(sys.argv[1], 'wb').write(b)
PY
}

menu_shows() {
    tmux -L "$socket" capture-pane -p -t bench 2>/dev/null | grep -q "$1"
}

# One journey: $1 label, $2 the text that shows the menu, then tv_sums's
# arguments; the test sibling goes back with $TV_TEST_NEXT.
journey() {
    label=$1; shift
    marker=$1; shift
    rm -f "$work/report" "$work/ended" "$work/out" "$work/go"
    make_profile "$work/profiles/JOHN.PRO"
    tmux -L "$socket" kill-server 2>/dev/null || true
    tmux -L "$socket" -f /dev/null new-session -d -s bench -x 80 -y 25 \
        "until [ -f $work/go ]; do sleep 0.01; done; cd $work/profiles && TERM=tmux-256color PATH=/usr/bin:/bin TV_TEST_NEXT='${next:-}' \
         $measure $work/report $work/bin/tv_sums $*; echo done > $work/ended; sleep 30"
    tmux -L "$socket" pipe-pane -O -t bench "cat > $work/out"
    touch "$work/go"
    i=0
    title_passed=
    until menu_shows "$marker"; do
        i=$((i + 1)); [ $i -gt 1000 ] && { echo "handover_cost: no menu" >&2; exit 1; }
        # The title screen's four pauses, each ended by a space once it shows.
        if [ -z "$title_passed" ] && menu_shows "Version 2.2"; then
            tmux -L "$socket" send-keys -t bench Space Space Space Space
            title_passed=1
        fi
        sleep 0.01
    done
    tmux -L "$socket" send-keys -t bench F10
    i=0
    until [ -f "$work/ended" ]; do
        i=$((i + 1)); [ $i -gt 1000 ] && { echo "handover_cost: no end" >&2; exit 1; }
        sleep 0.01
    done
    sleep 0.1
    tmux -L "$socket" kill-server 2>/dev/null || true
    read -r _ wall _ user _ sys _ rss _ status < "$work/report"
    bytes=$(wc -c < "$work/out")
    echo "$label $wall $user $sys $rss $bytes $status"
}

summary() {
    sort -n | awk -v what="$1" '
        { v[NR] = $1 }
        END { printf "  %-28s min %9.4f  median %9.4f  max %9.4f\n", what, v[1], v[int((NR + 1) / 2)], v[NR] }'
}

# The main menu's title bar shows the same words on a plain start and on the return.
menu_marker=${TV_BENCH_MENU_MARKER:-M A I N    M E N U}
: > "$work/results"
for r in $(seq 1 "$runs"); do
    next= journey start "$menu_marker" john >> "$work/results"
    next="john 5 0 1" journey roundtrip "$menu_marker" john 5 >> "$work/results"
done

for label in start roundtrip; do
    echo "$label ($runs runs):"
    grep "^$label " "$work/results" | awk '{ print ($3 + $4) * 1000 }' | summary "cpu user+sys (ms)"
    grep "^$label " "$work/results" | awk '{ print $2 * 1000 }' | summary "wall (ms)"
    if [ "$label" = roundtrip ]; then
        grep "^$label " "$work/results" | awk '{ print $2 * 1000 - 400 }' | summary "wall without the 0.4 s notice"
    fi
    grep "^$label " "$work/results" | awk '{ print $5 }' | summary "peak resident (KiB)"
    grep "^$label " "$work/results" | awk '{ print $6 }' | summary "bytes to the terminal"
done
