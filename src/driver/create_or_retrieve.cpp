// The create-or-retrieve screen " [ CF 01 ] " of the driver, for a start
// without a readable profile: the first painting with the file-name entry,
// the second with the warning to save and the way to skip the screen next
// time, the two-minute pause that the space bar ends, and the decision to
// create a new profile (with the general-information screen) or read the
// one that exists, once the name's lock is this session's.
#include "driver/driver.h"

#include "menu/menu.h"
#include "messages/messages.h"
#include "pc/pc.h"
#include "profile/profile.h"
#include "screen/screen.h"

namespace {

constexpr int16_t note_col = 4;
constexpr int16_t box_col = 43;
constexpr int32_t skip_pause = 12000; // two minutes

struct screen_line {
    int16_t row;
    int16_t column;
    const uint16_t* colour;
    const char* text;
};

void put_lines(const screen_line* lines, int count) {
    for (int i = 0; i < count; i++)
        put_text(lines[i].text, *lines[i].colour, lines[i].row, lines[i].column);
}

const screen_line first_painting[] = {
    {2, 2, &col_07, "To Create or Retrieve a File   "},
    {0, 68, &col_7f, " [ CF 01 ] "},
    {5, note_col, &theme_note, "Every session needs a FILE NAME.   "},
    {6, note_col, &theme_note, "Each student has a file on disk so "},
    {7, note_col, &theme_note, "the skill levels (i.e. ranges)     "},
    {8, note_col, &theme_note, "for MOST modules can be saved for  "},
    {9, note_col, &theme_note, "tomorrow's session.  This saves    "},
    {10, note_col, &theme_note, "your re-entering the skill levels. "},
    {11, note_col, &theme_note, "You MUST give your file a name!    "},
    {14, note_col, &theme_note, "An unlimited number of different   "},
    {15, note_col, &theme_note, "students can each have their OWN   "},
    {16, note_col, &theme_note, "file on the disk, as long as no two"},
    {17, note_col, &theme_note, "students use the same file name!   "},
    {21, note_col, &col_07, "'Your File' is the file created for you.  You can"},
    {22, note_col, &col_07, " name 'Your File' anything you want, such as: johnny ,"},
    {23, note_col, &col_07, " john_n , brainy , etc. This screen creates 'Your File'"},
    {24, note_col, &col_7f_2, "There MUST be room enough on the disk for a new file!"},
};

// The double-line box around the request for the space bar, in code page 437.
const char box_top[] = "\xC9\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD"
                       "\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xBB";
const char box_middle[] = "\xBA Hit [SpaceBar] to continue ... \xBA";
const char box_bottom[] = "\xC8\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD"
                          "\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xBC";
static_assert(sizeof box_top - 1 == 34 && sizeof box_middle - 1 == 34 &&
              sizeof box_bottom - 1 == 34);

const screen_line second_painting[] = {
    {7, box_col, &col_cf, "WARNING:  Before exiting this pro-"},
    {8, box_col, &col_cf, "gram it is necessary to SAVE the  "},
    {9, box_col, &col_cf, "file on disk.  The last group:    "},
    {10, box_col, &col_cf, "'Utilities - Group 20' has the    "},
    {11, box_col, &col_cf, "save options on it.               "},
    {16, box_col, &theme_note, box_top},
    {17, box_col, &theme_note, box_middle},
    {18, box_col, &theme_note, box_bottom},
    {5, note_col, &theme_note, "TO SKIP THIS SCREEN NEXT SESSION:"},
    {7, note_col, &theme_note, "Assume 'john' is your file name  "},
    {9, note_col, &theme_field, "At DOS prompt: c>tv_sums john"},
    {10, note_col, &theme_body, "if 'john' has been properly saved"},
    {11, note_col, &theme_note, "    OR  "},
    {12, note_col, &theme_field, "At DOS prompt: c>tv_sums john #"},
    {13, note_col, &theme_body, "if 'john' was properly saved  "},
    {14, note_col, &theme_body, "  and # is the number of the "},
    {15, note_col, &theme_body, "  desired module (see top right  "},
    {16, note_col, &theme_body, "  corner-Main Menu-for module #s)"},
    {18, note_col, &theme_body, "For other options, see Tutorial."},
};

} // namespace

void create_or_retrieve() {
    // A name that another session works on, existing or being made, is
    // refused at once, before the pause, and the screen asks again.
    for (;;) {
        profile_name[0] = '\0';
        scr_2ptr(theme_body);
        put_lines(first_painting, sizeof first_painting / sizeof first_painting[0]);
        enter_file_name();
        if (profile_name[0] == '\0') terminal_error("TERMINAL ERROR:  No file name entered");
        if (lock_profile() == 0) break;
        warning_box(profile_in_use_text, "");
    }

    fill_rect(5, 3, 19, 78, theme_note);
    frame_box(5, 41, 13, 78, col_cf);
    fill_rect(6, 42, 12, 77, col_cf);
    fill_rect(21, 1, 23, 78, col_07);
    fill_rect(24, 1, 24, 78, col_7f_2);
    put_lines(second_painting, sizeof second_painting / sizeof second_painting[0]);
    set_cursor(24, 78);
    timed_pause(skip_pause);

    if (dos_file_opens(profile_path) != 0) {
        new_profile();
        copy_to_work();
        enter_general_info();
        copy_from_work();
        write_profile();
    } else if (read_profile() != 0) {
        terminal_error("ERROR: Failure Reading File - Re-Create or check spelling");
    }
}
