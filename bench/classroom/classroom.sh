#!/bin/sh
# A class on one machine: bench/classroom's program with 1, then 10, then 30
# students at once, each doing sets for the given time (10 minutes unless
# told), and its figures: the tutor's processor time and memory at each
# size, how they grow, and what the harness's tmux servers cost beside them.
# It ends with status 1 when a score is wrong, a profile lost or mixed, or a
# session did not get through; never because of a figure.
#   bench/classroom/classroom.sh [build-folder] [seconds] [sizes]
# (default: build, 600, 1,10,30). The programs are copied out of the build
# first, so that a build meanwhile cannot change them under a running class.
set -eu
build=${1:-build}
seconds=${2:-600}
sizes=${3:-1,10,30}
[ -x "$build/bin/classroom" ] || { echo "no $build/bin/classroom: build the target classroom"; exit 2; }
programs=$(mktemp -d /tmp/tv-classroom-bin-XXXXXX)
trap 'rm -rf "$programs"' EXIT
for p in tv_sums elm_q17.exe upr_q17.exe hlp_q17.exe measure; do
  cp "$build/bin/$p" "$programs/"
done
"$build/bin/classroom" --sessions "$sizes" --seconds "$seconds" --bin "$programs" \
  --measure "$programs/measure"
