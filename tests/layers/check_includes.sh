#!/bin/bash
# The include side of the layers: no file of a folder above src/pc/ includes a
# header of a folder at its own level or above (screen < messages < entry <
# profile < menu < driver; title on screen and messages alone; the drill
# engine on nothing; the drill program and the utilities up to menu and the
# engine). The link checks catch calls; this catches the headers, whose
# constants and inline code never reach the linker.
set -u
cd "$(dirname "$0")/../../src"
declare -A allowed=(
  [screen]="pc"
  [messages]="pc screen"
  [entry]="pc screen messages"
  [profile]="pc screen messages entry"
  [menu]="pc screen messages entry profile"
  [title]="pc screen messages"
  [driver]="pc screen messages entry profile menu title"
  [drills]=""
  [drill_program]="pc screen messages entry profile menu drills"
  [utilities]="pc screen messages entry profile menu drills"
)
status=0
for layer in "${!allowed[@]}"; do
  [ -d "$layer" ] || continue
  while IFS=: read -r file line text; do
    used=$(sed -E 's/.*#include "([a-z_]+)\/.*/\1/' <<<"$text")
    [ "$used" = "$layer" ] && continue
    if [[ " ${allowed[$layer]} " != *" $used "* ]]; then
      echo "$file:$line: $layer includes a header of $used: $text"
      status=1
    fi
  done < <(grep -rn '#include "[a-z_]*/' "$layer")
done
exit $status
