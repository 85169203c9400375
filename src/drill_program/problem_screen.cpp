// The problem screen of a drill ([ DR 01 ]): the frame with the title row
// and the scores, the lines of the problem with their answer fields (the
// remainder form's field showing its R from the start), the fields typed
// whole or digit by digit from the right, the tries and what is said after
// each (a text that cannot be read is told at once and stays to be mended),
// the clock of a timed set, the counter of Watch, the mark of a fact
// brought back for review, and the hot keys of a drill.
#include "drill_program/drill_program.h"

#include "entry/entry.h"
#include "menu/menu.h"
#include "messages/messages.h"
#include "profile/profile.h"
#include "screen/screen.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr const char* screen_id_problem = " [ DR 01 ] ";

constexpr int16_t score_row = 3;
constexpr int16_t work_top = 5;
constexpr int16_t work_rows = 14; // rows 5..18
constexpr int16_t try_row = 20;
constexpr int16_t hint_row = 21; // and 22
constexpr int16_t whole_field = 9;
constexpr int16_t remainder_field = 12;
constexpr int16_t set_field = 38;
// Column work: the guide to the cell in hand two rows under the answer; the
// labels this far right of the ones (the digit columns stand
// column_spacing apart).
constexpr int16_t guide_below = 2;
constexpr int16_t label_right = 5;

constexpr uint16_t right_hertz = 1320, wrong_hertz = 196;
constexpr int32_t right_length = 8, wrong_length = 30;
constexpr int32_t praise_time = 60;

// Where a text longer than a row of width is broken: at the blank after the
// last phrase of the first row (a comma, semicolon, colon or full stop) when
// what follows it still fits a row no longer than the first, so that a
// number stays with its words; else at the last blank that fits; a text
// without one, at the width.
int row_break(const char* text, int length, int width) {
    if (length <= width) return length;
    int blank = width;
    while (blank > 0 && text[blank] != ' ')
        blank--;
    if (blank == 0) return width;
    for (int cut = blank; cut > 0; cut--)
        if (text[cut] == ' ' && std::strchr(",;:.", text[cut - 1]) != nullptr &&
            length - cut - 1 <= cut)
            return cut;
    return blank;
}

// A text of up to two rows from column 1, broken at a word (row_break).
void two_rows(const char* text, int16_t row, uint16_t attribute) {
    blank_rows(row, static_cast<int16_t>(row + 1));
    constexpr int width = 78;
    int length = static_cast<int>(std::strlen(text));
    int cut = row_break(text, length, width);
    char first[width + 1];
    std::snprintf(first, sizeof first, "%.*s", cut, text);
    put_text(first, attribute, row, 1);
    if (cut < length) {
        const char* rest = text + cut + (text[cut] == ' ');
        char second[width + 1];
        std::snprintf(second, sizeof second, "%.*s", width, rest);
        put_text(second, attribute, static_cast<int16_t>(row + 1), 1);
    }
}

void draw_frame() {
    scr_2ptr(theme_body);
    screen_heading(screen_id_problem);
    blank_rows(title_row, legend_row);
    char title[48], level[48], of[32];
    module_title(drill.info->module, title, sizeof title);
    drill_level_text(drill.info->module, drill.level, level, sizeof level);
    put_text(title, col_07, title_row, 1);
    if (drill.practice)
        std::snprintf(of, sizeof of, "Practice %d of %d", drill.current + 1, drill.missed);
    else
        std::snprintf(of, sizeof of, "Problem %d of %d", drill.current + 1, drill.count);
    int of_column = 79 - static_cast<int>(std::strlen(of));
    put_level(title, level, of_column);
    put_text(of, theme_body, title_row, static_cast<int16_t>(of_column));
    char score[32];
    std::snprintf(score, sizeof score, "Right %d   Missed %d", drill.right, drill.missed);
    put_text(score, theme_body, score_row, static_cast<int16_t>(79 - std::strlen(score)));
    // A fact missed before, brought back for review.
    if (drill.problem[drill.current].review) put_text("Review", theme_body, score_row, 1);
    if (drill.problem[drill.current].form == form_digits)
        put_text("Digits from the right  F5=show the digit  F9=end set  F1=help  F10=quit", col_07,
                 legend_row, 1);
    else
        put_text("Enter=check  Esc=clear  F5=show answer  F9=end set  F1=help  F10=quit", col_07,
                 legend_row, 1);
}

// The set's time so far at the right of row 20, when the settings ask for it.
// Its blanks end at column 78, where a run of put_repeat ends on a row: one
// more would go on at column 1 of the hint row below.
constexpr int16_t clock_col = 58;

void show_clock(int32_t seconds) {
    char time[32], text[40];
    minutes_text(seconds, time, sizeof time);
    std::snprintf(text, sizeof text, "Time %s", time);
    put_repeat(static_cast<int16_t>(last_column - clock_col), ' ', theme_body, try_row, clock_col);
    put_text(text, theme_body, try_row, clock_col);
    drill.clock_shown = seconds;
}

// The clock is shown while a timed set is worked; the missed problems
// practised again afterwards are not timed.
bool clock_on() {
    return drill.timer && !drill.practice;
}

// While a problem waits for a key: the clock goes on, a second at a time.
void tick_clock() {
    int32_t seconds = seconds_now() - drill.start_seconds;
    if (seconds != drill.clock_shown) show_clock(seconds);
}

// The next key of a digit cell, read whole, the clock going on meanwhile. A
// paste is one input, and a cell holds one digit: the cell takes the paste's
// first character as if it were typed, and the rest of the paste goes, also
// when it arrives in pieces with no key typed between them.
int cell_key() {
    for (;;) {
        if (clock_on())
            while (kb_hit() == 0)
                tick_clock();
        const bool after_paste = kb_last_pasted() != 0;
        int key = read_key();
        if (kb_last_pasted() == 0) return key;
        while (kb_pasted() != 0)
            read_key();
        if (!after_paste) return key;
    }
}

void show_try() {
    char text[40];
    std::snprintf(text, sizeof text, "Try %d of %d", drill.tries < max_tries ? drill.tries + 1 : 3,
                  max_tries);
    put_repeat(40, ' ', theme_body, try_row, 0);
    put_text(text, theme_body, try_row, 1);
    if (clock_on()) show_clock(seconds_now() - drill.start_seconds);
}

int16_t field_length(const drill_problem& p) {
    if (p.form == form_set || p.form == form_factors) return set_field;
    if (is_radical_form(p.form)) return radical_box_length;
    return p.form == form_remainder ? remainder_field : whole_field;
}

// The lines of the problem down to the line of field `upto` (all of them
// where the problem is shown whole), centred in the work area, each "__" a
// field; the fields above `upto` show their answers.
void draw_problem(const drill_problem& p, int upto) {
    blank_rows(work_top, static_cast<int16_t>(work_top + work_rows - 1));
    int16_t length = field_length(p);
    if (draw_stacked_problem(p, upto, length)) return;
    int widest = 0;
    for (int i = 0; i < p.lines; i++) {
        int w = static_cast<int>(std::strlen(p.line[i]));
        for (const char* at = std::strstr(p.line[i], "__"); at; at = std::strstr(at + 2, "__"))
            w += length - 2;
        if (w > widest) widest = w;
    }
    int16_t left = static_cast<int16_t>((screen_cols - widest) / 2);
    int16_t top = draw_shape_figure(p);
    if (top == 0) top = static_cast<int16_t>(work_top + (work_rows - p.lines) / 2);
    int last_line = p.shown_whole ? p.lines - 1 : p.field_line[upto < p.fields ? upto : p.fields - 1];
    int field = 0;
    for (int i = 0; i < p.lines; i++) {
        int16_t row = static_cast<int16_t>(top + i);
        const char* text = p.line[i];
        int16_t column = left;
        bool blank_before = true;
        while (*text) {
            const char* mark = std::strstr(text, "__");
            int plain = mark ? static_cast<int>(mark - text) : static_cast<int>(std::strlen(text));
            for (int k = 0; k < plain; k++)
                blank_before = blank_before && text[k] == ' ';
            char piece[drill_line_size];
            std::snprintf(piece, sizeof piece, "%.*s", plain, text);
            if (i <= last_line) put_text(piece, theme_body, row, column);
            column = static_cast<int16_t>(column + plain);
            if (!mark) break;
            // A field alone at the right of its line ends where its mark ends.
            // Its answer, once done, stands at the right too.
            int16_t start = column;
            bool at_right = blank_before && mark[2] == '\0';
            if (at_right) start = static_cast<int16_t>(column + 2 - length);
            if (start < 0) start = 0;
            if (field < drill_max_fields) drill.place[field] = {row, start, length};
            if (i <= last_line && field < upto) {
                char answer[answer_text_size];
                format_field_answer(p, field, answer, sizeof answer);
                int16_t shift =
                    at_right ? static_cast<int16_t>(length - static_cast<int>(std::strlen(answer)))
                             : 0;
                put_text(answer, col_07, row,
                         static_cast<int16_t>(start + (shift > 0 ? shift : 0)));
            }
            column = static_cast<int16_t>(start + length);
            text = mark + 2;
            field++;
        }
    }
}

// "Watch - Count to 1,111": a four-digit counter with the names of its
// places, above the problem.
constexpr int16_t counter_row = 7;
constexpr int16_t counter_col = 33;
// The pause after each number of the count at the speeds speed_slow..speed_fast.
constexpr int32_t counter_steps[] = {100, 50, 25};

void draw_counter(int32_t n) {
    put_text("TH   H   T   O", theme_body, counter_row, counter_col);
    char digits[24];
    std::snprintf(digits, sizeof digits, "%d    %d   %d   %d", n / 1000 % 10, n / 100 % 10,
                  n / 10 % 10, n % 10);
    put_text(digits, col_07, static_cast<int16_t>(counter_row + 1), counter_col + 1);
}

// A key pressed while the count runs: F10 ends the program, F9 the set (-1),
// F8 freezes the count until the next key, the space bar goes on at once (1);
// any other key is let go (0).
int16_t watch_key() {
    int key = read_key();
    if (key == key_space) return 1;
    if (key == extended_key(scan_f8)) {
        key = read_key();
        if (key == key_space) return 0;
    }
    if (key == extended_key(scan_f10)) exit_program();
    return key == extended_key(scan_f9) ? -1 : 0;
}

// The count runs up to the stop at the student's speed: the space bar cuts
// each pause short, F8 freezes it. -1 when F9 ended the set.
int16_t watch_count(const drill_problem& p) {
    int32_t from = p.a >= 9 ? p.a - 9 : 0;
    for (int32_t n = from; n <= p.a; n++) {
        draw_counter(n);
        timer_start(counter_steps[drill.speed - speed_slow]);
        while (!timer_done()) {
            if (!kb_hit()) continue;
            int16_t key = watch_key();
            if (key < 0) return -1;
            if (key > 0) break;
        }
    }
    return 0;
}

// ---- the hot keys of a drill ----

void show_answer_now() {
    const drill_problem& p = drill.problem[drill.current];
    char answer[answer_text_size], text[hint_size];
    format_field_answer(p, drill.field, answer, sizeof answer);
    if (p.form == form_digits)
        cell_answer_text(p, drill.field, drill.cell, text, sizeof text);
    else
        std::snprintf(text, sizeof text, "The answer is %s. Type it to go on.", answer);
    two_rows(text, hint_row, col_07);
    drill.shown = 1;
    drill.first_try = 0;
}

// ---- one problem ----

const char* const praise[] = {"Right!", "Well done!", "Great work!", "Yes, that is it!", "Super!"};

// The remainder form's field holds its R from the start, between the place
// of the quotient (where the cursor starts) and the place of the remainder.
constexpr const char* remainder_start = " R ";

const char* field_start_text(const drill_problem& p) {
    return p.form == form_remainder ? remainder_start : "";
}

// A field's text as the check reads it: in the remainder form an R with
// nothing after it is what is left of the field's own R, and is left off
// ("7 R " is 7, "7 R 1 R " is 7 R 1).
void checked_text(const drill_problem& p, const char* text, char* out, int size) {
    std::snprintf(out, static_cast<size_t>(size), "%s", text);
    if (p.form != form_remainder) return;
    size_t n = std::strlen(out);
    while (n > 0 && out[n - 1] == ' ')
        n--;
    if (n == 0 || (out[n - 1] != 'R' && out[n - 1] != 'r')) return;
    n--;
    while (n > 0 && out[n - 1] == ' ')
        n--;
    out[n] = '\0';
}

// A quotient typed alone where the answer has a remainder: no try, and the
// child is asked for the remainder. A remainder of 0 may be left out.
bool remainder_left_out(const drill_problem& p, int f, const char* text) {
    if (p.form != form_remainder || p.answer[f].remainder == 0) return false;
    if (std::strpbrk(text, "Rr") != nullptr) return false;
    drill_answer typed{};
    const char* message = nullptr;
    return parse_answer(p.form, text, typed, message) == 0;
}

// What the field editor refuses in an answer field is told at once on the
// hint rows, as an answer that cannot be read is: no pause, no key lost.
void tell_on_hint_rows(const char* message) {
    two_rows(message, hint_row, col_07);
}

// Field f of the problem in hand: tries until it is right. -1 when F9 ended
// the set.
int16_t work_field(int f) {
    const drill_problem& p = drill.problem[drill.current];
    drill.field = static_cast<int16_t>(f);
    drill.tries = 0;
    drill.shown = 0;
    draw_problem(p, f);
    if (drill.info->family == fam_watch) draw_counter(p.a);
    show_try();
    field_place at = drill.place[f];
    const char* start_text = field_start_text(p);
    char text[field_text_size];
    std::snprintf(text, sizeof text, "%s", start_text);
    const bool boxes = is_radical_form(p.form);
    for (;;) {
        if (!boxes) show_field(text, at.row, at.column, at.length);
        // The field's own text untouched, the cursor on its first place; a
        // text typed and kept, the cursor after it.
        field_options options = {std::strcmp(text, start_text) == 0 ? start_at_first : start_at_end,
                                 tell_on_hint_rows};
        drill.answering = 1;
        field_waiting = clock_on() ? tick_clock : nullptr;
        int16_t code =
            boxes ? edit_radical_boxes(p, text, sizeof text, tell_on_hint_rows)
                  : l2r_get_ch(text, at.row, at.column, at.length, kind_text, options);
        field_waiting = nullptr;
        drill.answering = 0;
        if (code == exit_f9) return -1;
        if (code != exit_enter) continue;
        char answer[field_text_size], say[hint_size];
        checked_text(p, text, answer, sizeof answer);
        int16_t result = try_none;
        if (remainder_left_out(p, f, answer))
            std::snprintf(say, sizeof say, "and the remainder?");
        else
            result =
                check_try(p, f, answer, drill.shown ? max_tries : drill.tries + 1, say, sizeof say);
        if (result == try_none) {
            // No try: said at once, and the text stays for the child to mend;
            // a field left empty gets its own text back.
            if (say[0] != '\0') two_rows(say, hint_row, col_07);
            if (answer[0] == '\0') std::snprintf(text, sizeof text, "%s", start_text);
            continue;
        }
        if (result == try_right) {
            tone(right_hertz, right_length);
            const char* word =
                drill.first_try ? praise[rand_between(drill.rng, 0, 4)] : "Now you have it.";
            two_rows(word, hint_row, col_07);
            if (boxes)
                show_radical_boxes(col_07);
            else
                reshow_field(answer, at.row, at.column, at.length, col_07);
            // Long enough to read the praise; keys typed meanwhile wait.
            timed_wait(praise_time);
            return 0;
        }
        tone(wrong_hertz, wrong_length);
        drill.first_try = 0;
        if (drill.tries < max_tries && !drill.practice)
            std::snprintf(drill.typed[drill.current][drill.tries], answer_text_size, "%s", answer);
        if (drill.tries < max_tries) drill.tries++;
        if (drill.tries >= max_tries) drill.shown = 1;
        two_rows(say, hint_row, col_07);
        show_try();
        std::snprintf(text, sizeof text, "%s", start_text);
    }
}

// Where a digit cell of field f stands: in a row from the right of the
// field, or in column work 4 columns apart, a carry cell above its column on
// the row of the carries (the problem's first line).
struct cell_spot {
    int16_t row, column, carry;
};

cell_spot spot_of(const drill_problem& p, int f, int cell) {
    field_place at = drill.place[f];
    int16_t right_col = static_cast<int16_t>(at.column + at.length - 1);
    if (p.columns == 0) return {at.row, static_cast<int16_t>(right_col - cell), 0};
    column_cell c = column_cell_at(p, cell);
    int16_t row = c.carry ? static_cast<int16_t>(at.row - p.field_line[f]) : at.row;
    return {row, static_cast<int16_t>(right_col - column_spacing(p) * c.column), c.carry};
}

// A label of column work right of the ones of its row; where the row has no
// room for it (the long numbers), on the row under it, ending under the ones.
void put_label(const field_place& at, const char* label, int16_t row) {
    int16_t ones = static_cast<int16_t>(at.column + at.length - 1);
    int length = static_cast<int>(std::strlen(label));
    if (ones + label_right + length <= last_column)
        put_text(label, theme_body, row, static_cast<int16_t>(ones + label_right));
    else
        put_text(label, theme_body, static_cast<int16_t>(row + 1),
                 static_cast<int16_t>(ones + 1 - length));
}

// The cells still to type, marked as a field is.
void mark_cells(const drill_problem& p, int f, int16_t cells) {
    if (p.columns == 0) {
        cell_spot last = spot_of(p, f, cells - 1);
        put_repeat(cells, 0, col_e1, last.row, last.column);
        return;
    }
    for (int cell = 0; cell < cells; cell++) {
        cell_spot s = spot_of(p, f, cell);
        if (!s.carry) put_cell(0, col_e1, s.row, s.column);
    }
    field_place at = drill.place[f];
    if (p.carries) put_label(at, "carries", static_cast<int16_t>(at.row - p.field_line[f]));
    put_label(at, "answer, from the right", at.row);
}

// Column work: the cell in hand between brackets, and what it asks under the
// problem; on = 0 takes the brackets away.
void show_cell_in_hand(const drill_problem& p, int f, int cell, bool on) {
    if (p.columns == 0) return;
    cell_spot s = spot_of(p, f, cell);
    put_cell(on ? '[' : ' ', theme_body, s.row, static_cast<int16_t>(s.column - 1));
    put_cell(on ? ']' : ' ', theme_body, s.row, static_cast<int16_t>(s.column + 1));
    if (!on) return;
    if (s.carry) put_cell(0, col_e1, s.row, s.column);
    char guide[hint_size];
    column_guide(p, cell, guide, sizeof guide);
    int16_t guide_row = static_cast<int16_t>(drill.place[f].row + guide_below);
    if (guide_row + 1 <= work_top + work_rows - 1) two_rows(guide, guide_row, theme_body);
}

// A subtraction's regrouping, written above its columns once the digit of a
// column is right: the top digits as they now stand.
void show_regrouping(const drill_problem& p, int f, int done) {
    if (p.columns == 0 || p.carries) return;
    field_place at = drill.place[f];
    int16_t row = static_cast<int16_t>(at.row - p.field_line[f]);
    int16_t right_col = static_cast<int16_t>(at.column + at.length - 1);
    for (int column = 0; column < p.columns; column++) {
        int16_t top = regrouped_top(p, column, done);
        if (top < 0) continue;
        char text[8];
        std::snprintf(text, sizeof text, "%2d", top);
        put_text(text, col_07, row,
                 static_cast<int16_t>(right_col - column_spacing(p) * column - 1));
    }
}

// What a wrong key in a cell was, for the summary's list: the digit, or
// the carry typed.
void keep_cell_try(const drill_problem& p, int cell, int key) {
    if (drill.tries >= max_tries || drill.practice) return;
    char* typed = drill.typed[drill.current][drill.tries];
    if (p.columns > 0 && column_cell_at(p, cell).carry) {
        if (key == key_space)
            std::snprintf(typed, answer_text_size, "no carry");
        else
            std::snprintf(typed, answer_text_size, "carry %c", key);
    } else {
        std::snprintf(typed, answer_text_size, "%c", key);
    }
}

// Field f in digit cells: the cells of its answer right to left, each digit
// checked as it is typed, three tries a cell; in column work with its
// carries, a Space for none. -1 when F9 ended the set.
int16_t work_cells(int f) {
    const drill_problem& p = drill.problem[drill.current];
    drill.field = static_cast<int16_t>(f);
    draw_problem(p, f);
    int16_t cells = digit_cells(p, f);
    mark_cells(p, f, cells);
    for (int cell = 0; cell < cells; cell++) {
        cell_spot s = spot_of(p, f, cell);
        drill.cell = static_cast<int16_t>(cell);
        drill.tries = 0;
        drill.shown = 0;
        show_try();
        show_cell_in_hand(p, f, cell, true);
        for (;;) {
            set_cursor(s.row, s.column);
            drill.answering = 1;
            int key = cell_key();
            if (is_extended_key(key)) {
                // A digit cell answers the hot keys as every field does.
                int16_t scan = scan_of(key);
                if (scan == scan_f10) exit_program();
                if (scan == scan_f9) {
                    drill.answering = 0;
                    return -1;
                }
                field_hot_key(scan);
                drill.answering = 0;
                continue;
            }
            drill.answering = 0;
            bool none = s.carry && key == key_space;
            if (!none && (key < '0' || key > '9')) {
                two_rows(s.carry ? "Type the carry, or Space for none."
                                 : "Type one digit: the cells fill from the right.",
                         hint_row, col_07);
                continue;
            }
            int16_t digit = none ? 0 : static_cast<int16_t>(key - '0');
            char say[hint_size];
            int16_t result = check_cell(p, f, cell, digit, drill.shown ? max_tries : drill.tries + 1,
                                        say, sizeof say);
            if (result == try_right) {
                put_cell(static_cast<uint8_t>(digit == 0 && s.carry ? ' ' : key), col_07, s.row,
                         s.column);
                tone(right_hertz, right_length);
                two_rows("", hint_row, col_07);
                break;
            }
            tone(wrong_hertz, wrong_length);
            drill.first_try = 0;
            keep_cell_try(p, cell, key);
            if (drill.tries < max_tries) drill.tries++;
            if (drill.tries >= max_tries) drill.shown = 1;
            two_rows(say, hint_row, col_07);
            show_try();
        }
        show_cell_in_hand(p, f, cell, false);
        if (!s.carry) show_regrouping(p, f, p.columns > 0 ? column_cell_at(p, cell).column : 0);
    }
    two_rows(drill.first_try ? praise[rand_between(drill.rng, 0, 4)] : "Now you have it.", hint_row,
             col_07);
    timed_wait(praise_time);
    return 0;
}

} // namespace

// The problem in hand, field after field. -1 when F9 ended the set.
int16_t work_problem() {
    drill.first_try = 1;
    draw_frame();
    if (drill.info->family == fam_watch && watch_count(drill.problem[drill.current]) < 0) return -1;
    const drill_problem& p = drill.problem[drill.current];
    for (int f = 0; f < p.fields; f++)
        if ((p.form == form_digits ? work_cells(f) : work_field(f)) < 0) return -1;
    return 0;
}

// F1, F5 and Alt+F8 belong to a problem; on the settings screen the field
// editor answers them as in any other field. F1 in a problem shows first
// what the drill asks and how its answer is typed, then the pages of the
// keys.
int16_t drill_hot_key(int16_t scan) {
    switch (scan) {
    case scan_f1:
        if (!drill.answering) return 0;
        drill_help_page();
        help_screen(help_keys);
        return 1;
    case scan_f5:
        if (!drill.answering) return 0;
        if (!drill.shown) show_answer_now();
        return 1;
    case scan_alt_f6:
        prime_table();
        return 1;
    case scan_alt_f8:
        if (!drill.answering) return 0;
        set_data();
        return 1;
    default:
        return 0;
    }
}
