#!/bin/sh
# Writes src/programs/start_path.ld: the functions a start of each program of
# the suite runs, gathered into one stretch of the program's code, in front
# of the rest.
#
# Why: the kernel maps a program's code around each page it first touches
# (64 KiB at a time), so a start that runs 110 KiB of functions spread over
# 650 KiB of code has most of the code mapped and counted in its memory. Put
# together, the start's functions take two or three of those stretches.
#
# How: each program is started under callgrind on a fresh 80x25
# pseudo-terminal (start_cost, with F10 typed ahead, as bench/start_cost.sh
# starts them), and every function of the program that ran is listed, by
# its linker name, in the order of the names. A name that a later change
# removes only matches nothing; a function added later is laid out with the
# rest of the code until this is run again.
# The static constructors, which every start runs, lead, with the small
# static part of libc (atexit).
#   bench/start_path.sh [build-folder]   (default: build-release, a Release build)
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$here/build-release}" && pwd)
bin=$build/bin
for p in start_cost tv_sums elm_q17.exe upr_q17.exe hlp_q17.exe; do
    if [ ! -x "$bin/$p" ]; then
        echo "start_path: $bin/$p is not built (cmake --build $build)" >&2
        exit 1
    fi
done
command -v valgrind > /dev/null || { echo "start_path: valgrind is not installed" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 "$here/bench/make_profile.py" "$work/JOHN.KEEP"

run=0
start() { # the program, then its arguments
    run=$((run + 1))
    cp "$work/JOHN.KEEP" "$work/JOHN.PRO"
    (cd "$work" && TERM=xterm-256color TV_SUMS_SOUND=bell PATH="$bin:/usr/bin:/bin" \
        "$bin/start_cost" -k '\e[21~' -o "$work/screen.$run" \
        valgrind --tool=callgrind --demangle=no --callgrind-out-file="$work/calls.$run" \
        "$bin/$@") > /dev/null
    nm "$bin/$1" | awk '$2 ~ /^[tTwW]$/ { print $3 }' >> "$work/defined"
}
start tv_sums john 5 0 1
start elm_q17.exe john 123 8888 0
start upr_q17.exe john 304 8888 0
start hlp_q17.exe john 384 8888 0
start hlp_q17.exe john 388 8888 0

# The names of the functions that ran (callgrind names each once, where a
# call or a cost of it first appears), kept where the programs define them.
# A copy the compiler specialised (name.constprop.0) is placed with its name.
sed -n -E 's/^c?fn=\([0-9]+\) (.+)$/\1/p' "$work"/calls.* | LC_ALL=C sort -u > "$work/ran"
LC_ALL=C sort -u "$work/defined" > "$work/ours"
# A constructor or destructor called by its complete-object name (C1, D1)
# is code in the section of its base-object name (C2, D2): both are placed.
LC_ALL=C comm -12 "$work/ran" "$work/ours" | sed -E 's/\.(constprop|isra|part)\.[0-9]+$//' |
    sed -E 'p; s/([CD])1E/\12E/' | LC_ALL=C sort -u > "$work/names"

out=$here/src/programs/start_path.ld
{
    echo "/* The functions a start of each program runs, in one stretch of code in"
    echo "   front of the rest, so that a start maps as little of the program as it"
    echo "   can. Made by bench/start_path.sh; each line places a function and any"
    echo "   copy of it the compiler specialised. A name no program defines matches"
    echo "   nothing. */"
    echo "SECTIONS"
    echo "{"
    echo "  .text.start_path :"
    echo "  {"
    echo "    *(.text.startup .text.startup.*)"
    echo "    *libc_nonshared.a:*(.text .text.*)"
    awk '{ printf "    *(.text.%s .text.%s.*)\n", $1, $1 }' "$work/names"
    echo "  }"
    echo "}"
    echo "INSERT BEFORE .text;"
} > "$out"
echo "start_path: $(wc -l < "$work/names") functions in $out"
