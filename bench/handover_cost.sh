#!/bin/sh
# What a start of tv_sums and one hand-over round trip cost, on the real
# programs in tmux at 80x25: processor time (user + system), wall time, the
# peak resident memory and the bytes sent to the terminal.
#   bench/handover_cost.sh [build-folder] [runs]   (default: build, 5)
# Three journeys, each run `runs` times under bench/measure:
#   start:      tv_sums john: the title screen, passed with the space bar as
#               soon as its version page shows, the main menu, F10
#               (a start as the student makes it at the prompt)
#   return:     tv_sums john 5 0 1: the main menu at once, F10
#               (a start as a sibling makes it, without the title)
#   round trip: tv_sums john 5 0 1, the main menu; Enter, Enter choose module
#               5; the hand-over notice, the recording test sibling, back with
#               "john 5 0 1", the main menu again, F10
#               (two starts of tv_sums and one of the sibling)
# Processor time and peak memory are the kernel's for the whole chain of
# programs (a program replaced by execvp stays the same process). The round
# trip alone, from the keys that choose the module to the menu shown again,
# is timed by this script on its own clock, which adds up to one polling
# step (2 ms), a capture by tmux and tmux's delay. Its deliberate pauses are
# reported apart: 0.2 s as the menu marks the chosen group and 0.2 s as it
# marks the chosen module (timed waits that no key shortens), and the 0.4 s of
# the hand-over notice. The wall time of a start holds the title screen's
# reveal and the script's waits before each key. The processor time and the
# bytes of the round trip alone are the round trip's less those of a return
# in the same run; the processor time that the 0.8 s of pauses cost is what
# bench/idle_cpu.sh measures for a pause (a share of a core), not taken out.
# The chain's peak is that of its largest program, in the round trip the
# test sibling's; tv_sums's own peak is read from /proc (VmHWM, which starts
# afresh at every execvp) when the menu shows, the last one of the journey.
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
mkdir -p "$work/bin" "$work/profiles" "$work/records"
cp "$driver" "$work/bin/tv_sums"
for name in elm_q17.exe upr_q17.exe hlp_q17.exe; do cp "$sibling" "$work/bin/$name"; done

# A profile with module 5 used.
make_profile() {
    python3 "$here/bench/make_profile.py" "$1"
}

pane_shows() {
    tmux -L "$socket" capture-pane -p -t bench 2>/dev/null | grep -q "$1"
}
now() { date +%s.%N; }

# The main menu's title bar, the same on a plain start and on the return.
menu_marker=${TV_BENCH_MENU_MARKER:-M A I N    M E N U}

wait_for_menu() {
    i=0
    title_passed=
    until pane_shows "$menu_marker"; do
        i=$((i + 1)); [ $i -gt 1000 ] && { echo "handover_cost: no menu" >&2; exit 1; }
        # The title screen's four pauses, each ended by a space once it shows.
        if [ -z "$title_passed" ] && pane_shows "Version 2.2"; then
            tmux -L "$socket" send-keys -t bench Space Space Space Space
            title_passed=1
        fi
        sleep 0.01
    done
}

# The peak resident memory (KiB) of the program that measure runs, as it is
# now: tv_sums, at its menu.
program_peak() {
    pane=$(tmux -L "$socket" display -p -t bench '#{pane_pid}')
    parent=$(pgrep -P "$pane" -x measure)
    awk '/^VmHWM:/ { print $2 }' "/proc/$(pgrep -P "$parent")/status"
}

# One journey: $1 label, then tv_sums's arguments; with trip=1 the module
# is chosen from the menu and the test sibling goes back with "john 5 0 1".
journey() {
    label=$1; shift
    rm -f "$work/report" "$work/ended" "$work/out" "$work/go" "$work/records"/*
    make_profile "$work/profiles/JOHN.PRO"
    tmux -L "$socket" kill-server 2>/dev/null || true
    tmux -L "$socket" -f /dev/null new-session -d -s bench -x 80 -y 25 \
        "until [ -f $work/go ]; do sleep 0.01; done; cd $work/profiles && TERM=tmux-256color PATH=/usr/bin:/bin TV_TEST_NEXT='john 5 0 1' TV_TEST_RECORD=$work/records \
         $measure $work/report $work/bin/tv_sums $*; echo done > $work/ended; sleep 30"
    tmux -L "$socket" pipe-pane -O -t bench "cat > $work/out"
    touch "$work/go"
    wait_for_menu
    trip_ms=0
    if [ "${trip:-0}" = 1 ]; then
        t0=$(now)
        tmux -L "$socket" send-keys -t bench Enter Enter
        i=0
        # The sibling's record shows the hand-over happened; then the menu
        # of the next start of tv_sums.
        until [ -f "$work/records/run1.argv" ]; do
            i=$((i + 1)); [ $i -gt 1000 ] && { echo "handover_cost: no sibling" >&2; exit 1; }
            sleep 0.002
        done
        until pane_shows "$menu_marker"; do
            i=$((i + 1)); [ $i -gt 2000 ] && { echo "handover_cost: no menu back" >&2; exit 1; }
            sleep 0.002
        done
        t1=$(now)
        trip_ms=$(awk -v a="$t0" -v b="$t1" 'BEGIN { printf "%.1f", (b - a) * 1000 }')
    fi
    own_peak=$(program_peak)
    tmux -L "$socket" send-keys -t bench F10
    i=0
    until [ -f "$work/ended" ]; do
        i=$((i + 1)); [ $i -gt 1000 ] && { echo "handover_cost: no end" >&2; exit 1; }
        sleep 0.01
    done
    sleep 0.1
    tmux -L "$socket" kill-server 2>/dev/null || true
    read -r _ wall _ user _ sys _ rss _ status < "$work/report"
    [ "$status" = 0 ] || { echo "handover_cost: $label ended with status $status" >&2; exit 1; }
    bytes=$(wc -c < "$work/out")
    echo "$label $wall $user $sys $rss $bytes $trip_ms $own_peak"
}

summary() {
    sort -n | awk -v what="$1" '
        { v[NR] = $1 }
        END { printf "  %-34s min %8.1f  median %8.1f  max %8.1f\n", what, v[1], v[int((NR + 1) / 2)], v[NR] }'
}
column() { grep "^$1 " "$work/results" | awk "{ print $2 }"; }

: > "$work/results"
for r in $(seq 1 "$runs"); do
    trip=0 journey start john >> "$work/results"
    trip=0 journey return john 5 0 1 >> "$work/results"
    trip=1 journey roundtrip john 5 0 1 >> "$work/results"
done

for label in start return roundtrip; do
    echo "$label ($runs runs):"
    column "$label" '($3 + $4) * 1000' | summary "cpu user+sys, whole chain (ms)"
    column "$label" '$2 * 1000' | summary "wall, whole chain (ms)"
    if [ "$label" = roundtrip ]; then
        column "$label" '$7' | summary "wall, keys to menu back (ms)"
        column "$label" '$7 - 800' | summary "  less the 0.8 s of pauses"
    fi
    column "$label" '$5' | summary "peak resident, chain (KiB)"
    column "$label" '$8' | summary "peak resident, tv_sums (KiB)"
    column "$label" '$6' | summary "bytes to the terminal"
done
# The round trip's own processor time and bytes: each round trip less the
# return of its run.
awk '$1 == "return" { r = $3 + $4 } $1 == "roundtrip" { print ($3 + $4 - r) * 1000 }' \
    "$work/results" | summary "cpu of the round trip alone (ms)"
awk '$1 == "return" { r = $6 } $1 == "roundtrip" { print $6 - r }' "$work/results" |
    summary "bytes of the round trip alone"
