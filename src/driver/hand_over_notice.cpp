// The notice shown over the whole screen before every start of a module
// program, for the short pause the hand-over takes.
#include "driver/driver.h"

#include "screen/screen.h"

namespace {

// Rows 5..20 of the notice. Rows 5, 6 and 10 are this build's own: the
// language and compiler, and the step that could hang.
const char* const notice_rows[16] = {
    " Tavorin Sums is written in the C++20 language and compiled with",
    " g++ or clang. Since Tavorin Sums is such a huge program, it can-   ",
    " not reside in one 'exe' file (i.e. program).  This means that    ",
    " Tavorin Sums constantly is switching back and forth between pro- ",
    " grams.  The internal command which does this is called 'execvp'. ",
    " Replacing one program by another is the one step that may hang with",
    " memory resident programs, EXCEPT 'himem' and 'smartdrv'.  Memory  ",
    " resident programs are also called 'TSR's (Terminate Stay Resident).",
    " If this program freezes on this screen, then one of your TSR     ",
    " programs is conflicting in memory with Tavorin Sums.  To solve this",
    " problem, you must eliminate the TSR program which is causing the ",
    " conflict.  This could be an anti-virus program, a DOS shell, or ",
    " any other TSR.  It is best to eliminate ALL of them (except 'himem'",
    " and 'smartdrv') and restore them one at a time to see which one is",
    " causing the problem.  It is most likely that newer name brand pro-  ",
    " grams are NOT causing the problem.  (Reboot your computer) ",
};

} // namespace

void hand_over_notice() {
    set_cursor(24, 77);
    fill_rect(0, 0, last_row, last_column, col_6e);
    frame_box(0, 0, last_row, last_column, col_6e);
    put_text(" SWAPPING FILES - IF PROGRAM STOPS FOR > 30 SECONDS, READ BELOW:", col_6f, 3, 5);
    for (int i = 0; i < 16; i++)
        put_text(notice_rows[i], col_6b, static_cast<int16_t>(5 + i), 5);
    timed_pause(40);
}
