#!/bin/sh
# The idle CPU of a whole program: idle_pause (display set-up, then a timed
# pause of 10 seconds) runs inside tmux at 80x25 on a private server, and the
# CPU time it used over its run is printed as a share of one core. The target
# is under 1%.
#   bench/idle_cpu.sh [build-folder]   (default: build)
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build}
program=$build/bin/idle_pause
if [ ! -x "$program" ]; then
    echo "idle_cpu: $program is not built (cmake --build $build --target idle_pause)" >&2
    exit 1
fi
work=$(mktemp -d)
socket=tv_idle_$$
trap 'tmux -L "$socket" kill-server 2>/dev/null || true; rm -rf "$work"' EXIT

tmux -L "$socket" -f /dev/null new-session -d -x 80 -y 25 \
    "TERM=xterm-256color $program $work/report; echo done > $work/ended"
# Cross-check from outside: the kernel's count of the process's CPU ticks
# (/proc/<pid>/stat fields 14 and 15) between 1 s and 9 s into the pause.
sleep 1
pid=$(pgrep -n -f "$program $work/report" || true)
ticks() { awk '{print $14 + $15}' "/proc/$1/stat" 2>/dev/null || echo ""; }
hz=$(getconf CLK_TCK)
t0=""; t1=""
if [ -n "$pid" ]; then
    t0=$(ticks "$pid")
    sleep 8
    t1=$(ticks "$pid")
fi
for _ in $(seq 1 100); do
    [ -f "$work/ended" ] && break
    sleep 0.1
done
if [ ! -s "$work/report" ]; then
    echo "idle_cpu: idle_pause did not report (screen follows)" >&2
    tmux -L "$socket" capture-pane -p >&2 || true
    exit 1
fi
read -r _ wall _ user _ sys < "$work/report"
awk -v w="$wall" -v u="$user" -v s="$sys" 'BEGIN {
    printf "idle CPU over the whole run: %.2f%% of a core (user %.3f s + sys %.3f s in %.2f s)\n",
        100 * (u + s) / w, u, s, w }'
if [ -n "$t0" ] && [ -n "$t1" ]; then
    awk -v a="$t0" -v b="$t1" -v hz="$hz" 'BEGIN {
        printf "idle CPU from /proc between 1 s and 9 s: %.2f%% of a core (%d ticks of 1/%d s)\n",
            100 * (b - a) / hz / 8, b - a, hz }'
fi
