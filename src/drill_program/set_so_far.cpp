// The pop-up of Alt+F8 in a problem: the set so far in a box over the
// problem screen, which comes back after a key.
#include "drill_program/drill_program.h"

#include "menu/menu.h"
#include "screen/screen.h"

#include <cstdio>

void set_data() {
    scr_save();
    fill_rect(7, 18, 15, 61, col_7f);
    frame_box(7, 18, 15, 61, col_7f);
    char line[48], time[32];
    module_title(drill.info->module, line, sizeof line);
    put_text(line, col_7f, 8, 20);
    drill_level_text(drill.info->module, drill.level, line, sizeof line);
    put_text(line, col_7f, 9, 20);
    std::snprintf(line, sizeof line, "Problem %d of %d", drill.current + 1, drill.count);
    put_text(line, col_7f, 10, 20);
    std::snprintf(line, sizeof line, "Right at the first try: %d", drill.right);
    put_text(line, col_7f, 11, 20);
    std::snprintf(line, sizeof line, "Missed: %d", drill.missed);
    put_text(line, col_7f, 12, 20);
    minutes_text(seconds_now() - drill.start_seconds, time, sizeof time);
    std::snprintf(line, sizeof line, "Time so far: %s", time);
    put_text(line, col_7f, 13, 20);
    put_text("Hit any key", col_7f, 14, 20);
    set_cursor(14, 32);
    read_key();
    scr_restore();
}
