// Utility 386 ([ TU 01 ]): the pages for a parent or teacher, how the tutor
// is used, a drill, its keys, the pre-program and the scores, paged with PgDn
// and PgUp.
#include "utilities/utilities.h"

#include "menu/menu.h"
#include "screen/screen.h"

#include <cstdio>

namespace {

// Shows fixed pages of text one at a time and lets the reader leaf through them until a key leads
// back to the menu. Each page is an array of up to 16 strings: the heading, then the body lines,
// with an empty string for a blank line and a null pointer after the last. The only state is the
// page index, local to the call, and the whole screen is drawn again after each key that does not
// leave.
const char* const pages[][16] = {
    {"How the tutor is used", "",
     "Each student has a profile, a file named after the student (JOHN.PRO for",
     "john) in the folder the tutor runs in. Start the tutor with the name:", "    tv_sums john",
     "A new name makes a new profile: the tutor asks for the student's name and",
     "two comments. The profile keeps, for every drill, the skill level and the",
     "set size last used and the lifetime scores, so that each day starts where",
     "the day before ended.", "",
     "The drills are grouped: groups 1 to 10 the beginning level, 11 to 19 the",
     "advanced level, group 20 these utilities. In a group, pick a drill and", "press Enter.",
     nullptr},
    {"A drill", "", "First the settings: the skill level (Up and Down), the number of problems",
     "in the set (3 to 50, 10 at first) and whether the time is shown; for",
     "\"Watch - Count to 1,111\" also how fast the count runs (1 slow, 3 fast).", "",
     "Then one problem at a time. The answer is typed and checked with Enter.",
     "A right answer gets a bright tone and a word of praise; a wrong one a low",
     "tone, a hint, and another try. After three misses the answer is shown and",
     "typed to go on. F5 shows the answer at once. A problem counts right only",
     "when it was right at the first try.", "",
     "At the end: right, wrong, the per cent and the grade, the missed problems",
     "with their answers (R practises them again, not scored), N a new set,",
     "L another level, M back to the menu. A 100% set plays the student's tune.", nullptr},
    {"Keys", "", "Enter    check the answer, or go to the next field", "Esc      clear the field",
     "F1       help on the keys; in a problem first what the drill asks",
     "F5       show the answer (in a drill), hear the tune (utility 384)",
     "F9       in a problem, end the set (its summary keeps the answers given);",
     "         elsewhere back to the menu", "F10      end the program at once, without saving",
     "Alt+F5   the table of musical pitches", "Alt+F6   the prime numbers below 4,000 (in a drill)",
     "Alt+F7   the screen for adjusting the monitor",
     "Alt+F8   what the set has so far (in a drill)",
     "Alt+F9   the lifetime scores of every module", "Alt+F10  a disk check", nullptr},
    {"The pre-program", "", "A parent or teacher can line up to 15 sets for a student: utility 388",
     "stores each set as a drill and a number of problems, and utility 389 runs",
     "them one after the other without the menu. A set must name a drill the",
     "student has already worked at, with at least 3 problems; the first empty",
     "set ends the pre-program.", "",
     "During a pre-program the settings screen is skipped: each drill uses its",
     "saved level and the set's number of problems. At the end of each set,",
     "Enter goes on to the next, and M ends the pre-program and opens the menu.", nullptr},
    {"The scores", "", "Utility 387 shows the lifetime scores of every drill: the answers right",
     "and wrong at the first try since the profile was made, the per cent and a",
     "grade: A+ for 100%, A from 90%, B from 80%, C from 70%, T H from 60% and",
     "D Q below that. The end of every set shows the same grade for the set.", "",
     "Utility 390 shows the last 15 sets, newest first: the drill, right, wrong,",
     "per cent, grade, and the date and time of the set.", "",
     "Everything is saved in the profile after every set. docs/profile.md of",
     "the tutor describes the file, for a program of your own that reads it.", nullptr},
};
// Counted from the table, so a page added there is numbered and reached without a change here;
// with the pages above it is 5.
constexpr int page_count = static_cast<int>(sizeof pages / sizeof pages[0]);

} // namespace

void tutorial() {
    // Counts from 0 and stays within 0 to page_count - 1, because both steps below test before
    // they move; the reader sees it one higher.
    int page = 0;
    for (;;) {
        // The frame blanks the body on every turn; without that, a short page would leave the last
        // lines of a longer one standing.
        utility_frame(" [ TU 01 ] ");
        char of[32];
        std::snprintf(of, sizeof of, "Page %d of %d", page + 1, page_count);
        put_text(of, theme_body, 2, 66);
        put_text(pages[page][0], col_07, 4, 5);
        // Line i goes to row 5 + i: the blank string after the heading falls on row 6 and the text
        // starts on row 7. The drill page and the key page use all 16 places, null included, and
        // end with i = 14 on row 19. The bound keeps the loop inside the array even for a page
        // without a null.
        for (int i = 1; i < 16 && pages[page][i] != nullptr; i++)
            put_text(pages[page][i], theme_body, static_cast<int16_t>(5 + i), 5);
        utility_legend("PgDn or Enter=next page  PgUp=page before  Esc or F9=menu  F10=quit");
        // F10 has no branch below because wait_any_key deals with it.
        int key = wait_any_key();
        // No else is needed, as back_to_driver does not come back.
        if (key == key_escape || key == extended_key(scan_f9)) back_to_driver(flag_menu, 0);
        if (key == extended_key(scan_pgup)) {
            // On the first page PgUp only draws the page again, as does a key that no branch
            // names.
            if (page > 0) page--;
        } else if (key == key_enter || key == extended_key(scan_pgdn) || key == key_space) {
            // Going on from the last page leaves for the menu instead of starting over: at page 4
            // of 5 pages, 4 + 1 < 5 is false.
            if (page + 1 < page_count)
                page++;
            else
                back_to_driver(flag_menu, 0);
        }
    }
}
