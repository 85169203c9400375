// The help pages (F1 in any field): three full-screen pages on the editing
// keys, the exit keys and the other hot keys, a key turning each page. Kind 3
// of help_screen is the table of musical pitches (pitch_table.cpp). The
// screen is saved first and put back, so that editing goes on where it was.
#include "messages/messages.h"

#include "screen/screen.h"

namespace {

constexpr int16_t help_column = 5;

// One line of a pop-up: its row, its colour role and its text.
struct pop_line {
    int16_t row;
    // A pointer rather than a value, so help_page reads the colour at the moment it draws. A copy
    // in these constant tables would keep the colour it had when the table was set up.
    const uint16_t* role;
    const char* text;
};

// Each entry names its own row, so skipped rows such as 3 and 4 stay blank from the page's fill.
// The prompt on row 21 must stay last on the page in meaning, since the wait for a key follows it.
const pop_line help_page_1[] = {
    {2, &col_1f, " Characters allowed to modify current input FIELD"},
    {5, &col_1e, " [Backspace]   - Erases character to left of cursor"},
    {6, &col_1e, " [Del]         - Erases character the cursor is at"},
    {7, &col_1e, " [Home]        - Moves cursor to beginning of input field"},
    {8, &col_1e, " [End]         - Moves cursor to end of input field"},
    {9, &col_1e, " [Esc]         - Erases entire field, ready for new input "},
    {10, &col_1e, " [LeftArrow]   - Moves cursor one position to left"},
    {11, &col_1e, " [RightArrow]  - Moves cursor one position to right"},
    {12, &col_1e, " [Ins]         - Toggles Insert Mode - On  - character is inserted"},
    {13, &col_1e, "                                     - Off - character overwrites"},
    {21, &col_1f, " Enter any key to see next screen: "},
};

const pop_line help_page_2[] = {
    {2, &col_1f, " Characters that will cause an EXIT of the current input field"},
    {5, &col_1e, " [Enter]      - Exits field, saves changes in memory"},
    {6, &col_1e, " [UpArrow]    - Exits field, goes to next previous field"},
    {7, &col_1e, " [DownArrow]  - Exits field, goes forward to next field"},
    {8, &col_1e, " [Ctrl/Home]  - Exits field, goes to first field on screen"},
    {9, &col_1e, " [Ctrl/End]   - Exits field, goes to end of screen"},
    {10, &col_1e, " [PgUp]       - Exits field, goes to first field on screen"},
    {11, &col_1e, " [PgDn]       - Exits field, goes to end of screen"},
    {13, &col_1e, " [F9]         - Exits field, goes to prior menu"},
    {14, &col_1e, " [F10]        - Abnormal termination, FILE is not saved"},
    {21, &col_1f, " Enter any key to see next screen: "},
};

// The closing prompt differs from the other two pages because help_screen puts the saved screen
// back after this one.
const pop_line help_page_3[] = {
    {2, &col_1f, " Miscellaneous useful keystrokes - allowable at most times"},
    {4, &col_1e, " [Alt/F5]      - Codes for music pitchs"},
    {5, &col_1e, " [Alt/F6]      - Display prime #s < 4,000"},
    {6, &col_1e, " [Alt/F7]      - Helps you adjust monitor dials"},
    {7, &col_1e, " [Alt/F8]      - Data on current set"},
    {8, &col_1e, " [Alt/F9]      - Lifetime scores for ALL modules"},
    {9, &col_1e, " [F5]          - For modules with 'Tavorin Screens' ONLY,"},
    {10, &col_1e, "                 bypasses need to miss problem 3 times"},
    {12, &col_1f, " Timed Screens (e.g. information/error/warning screens)"},
    {14, &col_1e, " [F8]          - Freezes the screen while timed messages are    "},
    {15, &col_1e, "                 showing - allowing more time to read screen"},
    {16, &col_1e, " [SpaceBar]    - Overrides timer, moves to next screen "},
    {21, &col_1f, " Enter any key to return to input phase:"},
};

// The array's length is deduced as n, so the tables need neither a count nor an end marker: the
// first two pages have 11 lines, the third 13.
template <size_t n> void help_page(const pop_line (&lines)[n]) {
    // The frame goes first: it fills the whole screen, which wipes the page before it and would
    // wipe this page's text if it came later.
    pop_page_frame();
    for (const pop_line& line : lines)
        put_text(line.text, *line.role, line.row, help_column);
    pop_key_wait(23, 75);
}

} // namespace

// The key's value is dropped, so no key skips ahead: leaving the help from its first page takes
// three.
void pop_key_wait(int16_t row, int16_t column) {
    set_cursor(row, column);
    read_key();
}

void pop_page_frame() {
    // Fill before frame, as both cover the same rectangle and the fill would erase the border.
    fill_rect(0, 0, last_row, last_column, col_1f);
    frame_box(0, 0, last_row, last_column, col_1f);
}

void help_screen(int16_t kind) {
    // One save serves all three pages, because each repaints the full screen. It must stay paired
    // with the restore below; an unknown kind passes straight from one to the other without
    // waiting.
    scr_save();
    if (kind == help_keys) {
        help_page(help_page_1);
        help_page(help_page_2);
        help_page(help_page_3);
    } else if (kind == help_pitches) {
        pitch_table();
    }
    scr_restore();
}
