// Source module 'lib_pop': the full-screen pop-ups that the field editor opens
// on its hot keys. The three help pages on the editing keys (F1), the table of
// musical pitches (Alt/F5) and the colour grid for adjusting the monitor
// (Alt/F7). Each saves the whole screen, draws over all of it, waits for a key
// and puts the screen back, so that editing goes on exactly where it was.
#include "messages/messages.h"

#include "screen/screen.h"

namespace {

// One line of a pop-up: its row, its colour role and its text.
struct pop_line {
    int16_t row;
    const uint16_t* role;
    const char* text;
};

constexpr int16_t help_column = 5;
constexpr int16_t pitch_column = 15;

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

// Equal-tempered notes of three octaves, in hertz, rounded.
const char* const pitch_lines[] = {
    "A  -  110         A  - 220         A  - 440", "A# -  117         A# - 233         A# - 466",
    "B  -  123         B  - 247         B  - 494", "C  -  131     Mid-C  - 262         C  - 523",
    "C# -  139         C# - 277         C# - 554", "D  -  147         D  - 294         D  - 587",
    "D# -  156         D# - 311         D# - 622", "E  -  165         E  - 330         E  - 659",
    "F  -  175         F  - 349         F  - 698", "F# -  185         F# - 370         F# - 740",
    "G  -  196         G  - 392         G  - 784", "G# -  208         G# - 415         G# - 831",
};
constexpr int16_t pitch_first_row = 5;

// The monitor grid: one sample of this text for each pair of colours.
const char* const dials_sample = " aIo ";
constexpr int16_t dials_sample_width = 5;
constexpr int16_t dials_first_row = 3;
constexpr int colour_count = 16;
// Literal attribute words: the monitor screen looks the same in every scheme.
constexpr uint16_t dials_background = 0x0F00; // white on black
constexpr uint16_t dials_prompt = 0x0B00;     // light cyan on black
constexpr uint16_t dials_example = 0x0D00;    // light magenta on black

// Moves the cursor and waits for any key; an extended key is read whole.
void pop_key_wait(int16_t row, int16_t column) {
    set_cursor(row, column);
    if (kb_read() == key_extended) kb_read();
}

void pop_page_frame() {
    fill_rect(0, 0, last_row, last_column, col_1f);
    frame_box(0, 0, last_row, last_column, col_1f);
}

template <size_t n> void help_page(const pop_line (&lines)[n]) {
    pop_page_frame();
    for (const pop_line& line : lines)
        put_text(line.text, *line.role, line.row, help_column);
    pop_key_wait(23, 75);
}

void pitch_table() {
    pop_page_frame();
    put_text("Pitch for Musical Sounds:", col_1e, 2, pitch_column);
    int16_t row = pitch_first_row;
    for (const char* line : pitch_lines)
        put_text(line, col_1e, row++, pitch_column);
    put_text("Enter any key to return to input phase: ", col_1e, 19, pitch_column);
    pop_key_wait(19, 56);
}

} // namespace

void help_screen(int16_t kind) {
    scr_save();
    if (kind == 1) {
        help_page(help_page_1);
        help_page(help_page_2);
        help_page(help_page_3);
    } else if (kind == 3) {
        pitch_table();
    }
    scr_restore();
}

void monitor_dials() {
    scr_save();
    fill_rect(0, 0, last_row, last_column, dials_background);
    for (int background = 0; background < colour_count; background++)
        for (int foreground = 0; foreground < colour_count; foreground++) {
            if (foreground == background) continue;
            uint16_t attribute = static_cast<uint16_t>((background * 16 + foreground) << 8);
            put_text(dials_sample, attribute, static_cast<int16_t>(dials_first_row + background),
                     static_cast<int16_t>(dials_sample_width * foreground));
        }
    put_text("Adjust monitor dials so that every ", dials_prompt, 22, 5);
    put_text(dials_sample, dials_example, 22, 40);
    put_text(" is visible ", dials_prompt, 22, 45);
    pop_key_wait(22, 72);
    scr_restore();
}
