#!/bin/sh
# What a start costs, beside the floor: floor_screen (raw mode, one 80x25
# screen with box characters, the terminal put back) and the programs of the
# suite, each run on a fresh 80x25 pseudo-terminal by start_cost with F10
# typed ahead, in one loop (floor, tv_sums, elm_q17.exe, floor, ...), so that
# the machine's drift reaches all of them alike.
#   bench/start_cost.sh [build-folder] [runs]   (default: build, 20)
# Each program is also started bare (--version), to show what its loading
# alone costs beside the floor.
# For each: the processor time (user + system) and the peak resident memory
# the kernel counted, and the bytes sent to the terminal; the medians are
# printed with the ratio to the floor's, and each goal as met or missed:
#   a start's processor time at most 1.2 x the floor's;
#   every program's peak at most 2,048 KiB;
#   no frame before the first whole screen: a drill program started alone
#   paints its screen first, with nothing drawn and overwritten before it;
#   no wake-up while the menu waits for a key (counted with strace, where it
#   is installed: the calls of ppoll in 2 s at the menu, against none);
#   the round trip menu -> drill -> menu at most 10 ms beyond its 0.8 s of
#   pauses: tv_sums john 5 0 1 with Enter, Enter typed ahead hands module 5
#   to the test sibling (build/bin/test_sibling as elm_q17.exe), which starts
#   tv_sums again at once; timed from the first menu frame to the menu frame
#   back.
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$here/build}" && pwd)
runs=${2:-20}
bin=$build/bin
for p in start_cost floor_screen tv_sums elm_q17.exe test_sibling; do
    if [ ! -x "$bin/$p" ]; then
        echo "start_cost: $bin/$p is not built (cmake --build $build)" >&2
        exit 1
    fi
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A profile with module 5 used.
python3 "$here/bench/make_profile.py" "$work/JOHN.PRO"
cp "$work/JOHN.PRO" "$work/JOHN.KEEP"

f10='\e[21~'
one() { # label, then the command
    label=$1; shift
    cp "$work/JOHN.KEEP" "$work/JOHN.PRO"
    (cd "$work" && TERM=xterm-256color TV_SUMS_SOUND=bell PATH="$bin:/usr/bin:/bin" \
        "$bin/start_cost" -k "$f10" -o "$work/$label.out" "$@") |
        sed "s/^/$label /" >> "$work/results"
}

: > "$work/results"
for r in $(seq 1 "$runs"); do
    one floor "$bin/floor_screen"
    one driver "$bin/tv_sums" john 5 0 1
    one drill "$bin/elm_q17.exe" john 123 8888 0
    one driver_bare "$bin/tv_sums" --version
    one drill_bare "$bin/elm_q17.exe" --version
done

# The median of a field of a label's rows.
median() {
    grep "^$1 " "$work/results" | awk -v f="$2" '{ for (i = 1; i < NF; i++) if ($i == f) print $(i + 1) }' |
        sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}
verdict() { if [ "$1" = 1 ]; then echo "met"; else echo "MISSED"; fi; }

floor_cpu=$(median floor cpu_ms)
floor_rss=$(median floor maxrss_kib)
floor_bytes=$(median floor bytes)
echo "starts on an 80x25 pseudo-terminal, F10 typed ahead, $runs runs each, medians:"
printf "  %-34s %10s %8s %12s %8s\n" "" "cpu (ms)" "x floor" "peak (KiB)" "bytes"
printf "  %-34s %10.3f %8s %12d %8d\n" "floor (raw, one screen, back)" "$floor_cpu" "1.00" \
    "$floor_rss" "$floor_bytes"
# One row of the table: a label's medians and its ratio to the floor's.
row() { # label, then the name shown
    cpu=$(median "$1" cpu_ms)
    rss=$(median "$1" maxrss_kib)
    bytes=$(median "$1" bytes)
    ratio=$(awk -v a="$cpu" -v b="$floor_cpu" 'BEGIN { printf "%.2f", a / b }')
    printf "  %-34s %10.3f %8s %12d %8d\n" "$2" "$cpu" "$ratio" "$rss" "$bytes"
}
row driver "tv_sums john 5 0 1"
echo "driver $ratio $rss" >> "$work/figures"
row drill "elm_q17.exe john 123 8888 0"
echo "drill $ratio $rss" >> "$work/figures"
# What the start of the same program costs when it does nothing (--version:
# loaded, linked, one line written, ended), beside the floor: the share of a
# start that is the loading of the program, not its work.
row driver_bare "tv_sums --version (bare)"
row drill_bare "elm_q17.exe --version (bare)"

echo "goals:"
while read -r label ratio rss; do
    ok=$(awk -v r="$ratio" 'BEGIN { print (r <= 1.2) ? 1 : 0 }')
    echo "  $label start, cpu at most 1.2 x the floor's: $(verdict "$ok") ($ratio x)"
    ok=$(awk -v r="$rss" 'BEGIN { print (r <= 2048) ? 1 : 0 }')
    echo "  $label peak memory at most 2,048 KiB: $(verdict "$ok") ($rss KiB; the floor's $floor_rss)"
done < "$work/figures"
# The drill program's first screen: the first frame paints it whole, row 0
# (with the screen's id) first; a blank frame before it would put 2,000
# cells ahead of the id.
python3 - "$work/drill.out" <<'PY'
import sys
out = open(sys.argv[1], 'rb').read()
clear = out.find(b'\033[2J')
screen_id = out.find(b'[ DR 01 ]')
ahead = screen_id - clear if clear >= 0 and screen_id >= 0 else -1
ok = 0 <= ahead < 300
print("  drill program's first screen, no frame before it: %s (%d bytes from the clear to the "
      "screen's id, %d bytes in all with the F10 that ends it)"
      % ("met" if ok else "MISSED", ahead, len(out)))
PY

# The menu waiting for a key: its calls of ppoll over 2 s before F10.
if command -v strace >/dev/null 2>&1; then
    cp "$work/JOHN.KEEP" "$work/JOHN.PRO"
    (cd "$work" && TERM=xterm-256color TV_SUMS_SOUND=bell strace -f -qq -e trace=ppoll \
        -o "$work/wait.trace" "$bin/start_cost" -w 2000 -l "$f10" "$bin/tv_sums" john 5 0 1 \
        > /dev/null)
    calls=$(grep -c "ppoll(" "$work/wait.trace" || true)
    ok=$([ "$calls" -le 1 ] && echo 1 || echo 0)
    echo "  a wait for a key, nothing timed on the screen, makes no wake-up: $(verdict "$ok")" \
        "($calls calls of ppoll in 2 s at the menu, the last one ended by F10; the floor: 1)"
else
    echo "  a wait for a key makes no wake-up: not measured (strace is not installed)"
fi

# The round trip, in a folder of its own where the sibling stands in for the
# drill program.
mkdir -p "$work/trip/bin"
cp "$bin/tv_sums" "$work/trip/bin/tv_sums"
for name in elm_q17.exe upr_q17.exe hlp_q17.exe; do cp "$bin/test_sibling" "$work/trip/bin/$name"; done
mkdir -p "$work/trip/records"
: > "$work/trips"
for r in $(seq 1 "$runs"); do
    cp "$work/JOHN.KEEP" "$work/trip/JOHN.PRO"
    rm -f "$work/trip/records"/*
    (cd "$work/trip" && TERM=xterm-256color TV_SUMS_SOUND=bell TV_TEST_NEXT='john 5 0 1' \
        TV_TEST_RECORD="$work/trip/records" "$bin/start_cost" -k '\r\r' -w 1500 -l "$f10" \
        -m 'M A I N' ./bin/tv_sums john 5 0 1) >> "$work/trips"
done
beyond=$(awk '{ for (i = 1; i < NF; i++) if ($i == "marks") print $(i + 2) - $(i + 1) - 800 }' \
    "$work/trips" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }')
ok=$(awk -v b="$beyond" 'BEGIN { print (b <= 10) ? 1 : 0 }')
echo "  the round trip menu -> drill -> menu, beyond its 0.8 s of pauses, at most 10 ms:" \
    "$(verdict "$ok") ($beyond ms, the median of $runs; two bare starts of the floor: about" \
    "$(awk -v c="$floor_cpu" 'BEGIN { printf "%.1f", 2 * c }') ms of processor time)"
