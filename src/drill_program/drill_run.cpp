// One drill of elm_q17.exe (and upr_q17.exe): the settings screen, the set of
// problems one at a time with three tries each, the hot keys of a drill, the
// scores and the history written after every set, the summary with its grade,
// and the way back to tv_sums.
#include "drill_program/drill_program.h"

#include "entry/entry.h"
#include "menu/menu.h"
#include "messages/messages.h"
#include "profile/profile.h"
#include "screen/program_state.h"
#include "screen/screen.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

uint64_t drill_fixed_seed = 0;

namespace {

constexpr const char* screen_id_settings = " [ DS 01 ] ";
constexpr const char* screen_id_problem = " [ DR 01 ] ";
constexpr const char* screen_id_summary = " [ DR 02 ] ";

constexpr int16_t title_row = 2;
constexpr int16_t score_row = 3;
constexpr int16_t work_top = 5;
constexpr int16_t work_rows = 14; // rows 5..18
constexpr int16_t try_row = 20;
constexpr int16_t hint_row = 21; // and 22
constexpr int16_t legend_row = 24;
constexpr int16_t whole_field = 9;
constexpr int16_t remainder_field = 12;
constexpr int16_t max_tries = 3;

constexpr uint16_t right_hertz = 1320, wrong_hertz = 196;
constexpr int32_t right_length = 8, wrong_length = 30;
constexpr int32_t praise_time = 60;

struct field_place {
    int16_t row, column, length;
};

// The set being worked, and the problem and field in hand.
struct drill_set {
    const drill_info* info;
    int16_t level, count, timer;
    int16_t speed; // of the count of Watch, speed_slow..speed_fast
    drill_problem problem[drill_max_set];
    int16_t done, right, missed;
    int16_t missed_index[drill_max_set];
    char typed[drill_max_set][max_tries][answer_text_size]; // the wrong tries of a miss
    int32_t start_seconds;
    int16_t practice; // the missed problems again, not scored
    int16_t current, field, tries, shown, first_try;
    int16_t answering;   // 1 while a problem's field is being edited
    int16_t cell;        // the digit cell in hand, 0 the ones
    int32_t clock_shown; // the seconds on the clock of row 20
    field_place place[drill_max_fields];
};

drill_set set;
drill_rng rng;

int32_t seconds_now() {
    return static_cast<int32_t>(time_of_day_ms() / 1000);
}

void blank_rows(int16_t first, int16_t last) {
    for (int16_t row = first; row <= last; row++)
        put_repeat(screen_cols, ' ', theme_body, row, 0);
}

// A text of up to two rows from column 1, broken at a blank.
void two_rows(const char* text, int16_t row, uint16_t attribute) {
    blank_rows(row, static_cast<int16_t>(row + 1));
    constexpr int width = 78;
    int length = static_cast<int>(std::strlen(text));
    int cut = length;
    if (length > width) {
        cut = width;
        while (cut > 0 && text[cut] != ' ')
            cut--;
        if (cut == 0) cut = width;
    }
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

void minutes_text(int32_t seconds, char* out, int size) {
    std::snprintf(out, static_cast<size_t>(size), "%d min %02d s", seconds / 60, seconds % 60);
}

// The level's text on the title row, after the module's title and before the
// text that ends at the right from right_column: from column 36, or further
// left when it is long, so that a blank stays on each side; what still does
// not fit is cut.
void put_level(const char* title, const char* level, int right_column) {
    constexpr int level_column = 36;
    int first = 1 + static_cast<int>(std::strlen(title)) + 1;
    int room = right_column - 1 - first;
    if (room <= 0) return;
    int length = static_cast<int>(std::strlen(level));
    if (length > room) length = room;
    int column = std::min(level_column, right_column - 1 - length);
    char shown[48];
    std::snprintf(shown, sizeof shown, "%.*s", length, level);
    put_text(shown, theme_body, title_row, static_cast<int16_t>(column));
}

// ---- the problem screen ----

void draw_frame() {
    scr_2ptr(theme_body);
    screen_heading(screen_id_problem);
    blank_rows(title_row, legend_row);
    char title[48], level[48], of[32];
    module_title(set.info->module, title, sizeof title);
    drill_level_text(set.info->module, set.level, level, sizeof level);
    put_text(title, col_07, title_row, 1);
    if (set.practice)
        std::snprintf(of, sizeof of, "Practice %d of %d", set.current + 1, set.missed);
    else
        std::snprintf(of, sizeof of, "Problem %d of %d", set.current + 1, set.count);
    int of_column = 79 - static_cast<int>(std::strlen(of));
    put_level(title, level, of_column);
    put_text(of, theme_body, title_row, static_cast<int16_t>(of_column));
    char score[32];
    std::snprintf(score, sizeof score, "Right %d   Missed %d", set.right, set.missed);
    put_text(score, theme_body, score_row, static_cast<int16_t>(79 - std::strlen(score)));
    if (set.problem[set.current].form == form_digits)
        put_text("Digits from the right  F5=show the digit  F9=menu  F1=help  F10=quit", col_07,
                 legend_row, 1);
    else
        put_text("Enter=check  Esc=clear  F5=show answer  F9=menu  F1=help  F10=quit", col_07,
                 legend_row, 1);
}

// The set's time so far at the right of row 20, when the settings ask for it.
constexpr int16_t clock_col = 58;

void show_clock(int32_t seconds) {
    char time[32], text[40];
    minutes_text(seconds, time, sizeof time);
    std::snprintf(text, sizeof text, "Time %s", time);
    put_repeat(static_cast<int16_t>(screen_cols - clock_col), ' ', theme_body, try_row, clock_col);
    put_text(text, theme_body, try_row, clock_col);
    set.clock_shown = seconds;
}

// The clock is shown while a timed set is worked; the missed problems
// practised again afterwards are not timed.
bool clock_on() {
    return set.timer && !set.practice;
}

// While a problem waits for a key: the clock goes on, a second at a time.
void tick_clock() {
    int32_t seconds = seconds_now() - set.start_seconds;
    if (seconds != set.clock_shown) show_clock(seconds);
}

// The next key of a digit cell, the clock going on meanwhile.
int16_t cell_key() {
    if (clock_on())
        while (kb_hit() == 0)
            tick_clock();
    return kb_read();
}

void show_try() {
    char text[40];
    std::snprintf(text, sizeof text, "Try %d of %d", set.tries < max_tries ? set.tries + 1 : 3,
                  max_tries);
    put_repeat(40, ' ', theme_body, try_row, 0);
    put_text(text, theme_body, try_row, 1);
    if (clock_on()) show_clock(seconds_now() - set.start_seconds);
}

int16_t field_length(const drill_problem& p) {
    return p.form == form_remainder ? remainder_field : whole_field;
}

// The lines of the problem down to the line of field `upto`, centred in the
// work area, each "__" a field; the fields above `upto` show their answers.
void draw_problem(const drill_problem& p, int upto) {
    blank_rows(work_top, static_cast<int16_t>(work_top + work_rows - 1));
    int16_t length = field_length(p);
    int widest = 0;
    for (int i = 0; i < p.lines; i++) {
        int w = static_cast<int>(std::strlen(p.line[i]));
        for (const char* at = std::strstr(p.line[i], "__"); at; at = std::strstr(at + 2, "__"))
            w += length - 2;
        if (w > widest) widest = w;
    }
    int16_t left = static_cast<int16_t>((screen_cols - widest) / 2);
    int16_t top = static_cast<int16_t>(work_top + (work_rows - p.lines) / 2);
    int last_line = p.field_line[upto < p.fields ? upto : p.fields - 1];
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
            if (field < drill_max_fields) set.place[field] = {row, start, length};
            if (i <= last_line && field < upto) {
                char answer[answer_text_size];
                format_answer(p.form, p.answer[field], answer, sizeof answer);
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
// The pause after each number of the count, at the speeds 1 (slow) to 3
// (fast): one, two and four numbers a second.
constexpr int16_t speed_slow = 1, speed_normal = 2, speed_fast = 3;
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
    int16_t key = kb_read();
    if (key == key_space) return 1;
    if (key != key_extended) return 0;
    int16_t scan = kb_read();
    if (scan == scan_f10) exit_program();
    if (scan == scan_f9) return -1;
    if (scan != scan_f8) return 0;
    int16_t next = kb_read();
    if (next != key_extended) return 0;
    scan = kb_read();
    if (scan == scan_f10) exit_program();
    return scan == scan_f9 ? -1 : 0;
}

// The count runs up to the stop at the student's speed: the space bar cuts
// each pause short, F8 freezes it. -1 when F9 ended the set.
int16_t watch_count(const drill_problem& p) {
    int32_t from = p.a >= 9 ? p.a - 9 : 0;
    for (int32_t n = from; n <= p.a; n++) {
        draw_counter(n);
        timer_start(counter_steps[set.speed - speed_slow]);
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
    const drill_problem& p = set.problem[set.current];
    char answer[answer_text_size], text[hint_size];
    format_answer(p.form, p.answer[set.field], answer, sizeof answer);
    if (p.form == form_digits)
        std::snprintf(text, sizeof text, "The digit is %d. Type it to go on.",
                      cell_digit(p, set.field, set.cell));
    else
        std::snprintf(text, sizeof text, "The answer is %s. Type it to go on.", answer);
    two_rows(text, hint_row, col_07);
    set.shown = 1;
    set.first_try = 0;
}

void set_data() {
    scr_save();
    fill_rect(7, 18, 15, 61, col_7f);
    frame_box(7, 18, 15, 61, col_7f);
    char line[48], time[32];
    module_title(set.info->module, line, sizeof line);
    put_text(line, col_7f, 8, 20);
    drill_level_text(set.info->module, set.level, line, sizeof line);
    put_text(line, col_7f, 9, 20);
    std::snprintf(line, sizeof line, "Problem %d of %d", set.current + 1, set.count);
    put_text(line, col_7f, 10, 20);
    std::snprintf(line, sizeof line, "Right at the first try: %d", set.right);
    put_text(line, col_7f, 11, 20);
    std::snprintf(line, sizeof line, "Missed: %d", set.missed);
    put_text(line, col_7f, 12, 20);
    minutes_text(seconds_now() - set.start_seconds, time, sizeof time);
    std::snprintf(line, sizeof line, "Time so far: %s", time);
    put_text(line, col_7f, 13, 20);
    put_text("Hit any key", col_7f, 14, 20);
    set_cursor(14, 32);
    if (kb_read() == key_extended) kb_read();
    scr_restore();
}

// F5 and Alt+F8 belong to a problem; on the settings screen the field
// editor answers them as in any other field.
int16_t drill_hot_key(int16_t scan) {
    switch (scan) {
    case scan_f5:
        if (!set.answering) return 0;
        if (!set.shown) show_answer_now();
        return 1;
    case scan_alt_f6:
        prime_table();
        return 1;
    case scan_alt_f8:
        if (!set.answering) return 0;
        set_data();
        return 1;
    default:
        return 0;
    }
}

// ---- one problem ----

const char* const praise[] = {"Right!", "Well done!", "Great work!", "Yes, that is it!", "Super!"};

// Field f of the problem in hand: tries until it is right. -1 when F9 ended
// the set.
int16_t work_field(int f) {
    const drill_problem& p = set.problem[set.current];
    set.field = static_cast<int16_t>(f);
    set.tries = 0;
    set.shown = 0;
    draw_problem(p, f);
    if (set.info->family == fam_watch) draw_counter(p.a);
    show_try();
    field_place at = set.place[f];
    char text[field_text_size] = "";
    for (;;) {
        show_field(text, at.row, at.column, at.length);
        set.answering = 1;
        field_waiting = clock_on() ? tick_clock : nullptr;
        int16_t code = l2r_get_ch(text, at.row, at.column, at.length, kind_text);
        field_waiting = nullptr;
        set.answering = 0;
        if (code == exit_f9) return -1;
        if (code != exit_enter) continue;
        char say[hint_size];
        int16_t result =
            check_try(p, f, text, set.shown ? max_tries : set.tries + 1, say, sizeof say);
        if (result == try_none) {
            if (say[0] != '\0') err_line(say);
            continue;
        }
        if (result == try_right) {
            tone(right_hertz, right_length);
            const char* word = set.first_try ? praise[rand_between(rng, 0, 4)] : "Now you have it.";
            two_rows(word, hint_row, col_07);
            reshow_field(text, at.row, at.column, at.length, col_07);
            // Long enough to read the praise; keys typed meanwhile wait.
            timed_wait(praise_time);
            return 0;
        }
        tone(wrong_hertz, wrong_length);
        set.first_try = 0;
        if (set.tries < max_tries && !set.practice)
            std::snprintf(set.typed[set.current][set.tries], answer_text_size, "%s", text);
        if (set.tries < max_tries) set.tries++;
        if (set.tries >= max_tries) set.shown = 1;
        two_rows(say, hint_row, col_07);
        show_try();
        text[0] = '\0';
    }
}

// A hot key pressed in a digit cell, which the field editor does not read:
// the same keys as in a field. F9 and F10 are the caller's.
void cell_hot_key(int16_t scan) {
    if (drill_hot_key(scan)) return;
    switch (scan) {
    case scan_f1:
        help_screen(1);
        break;
    case scan_alt_f5:
        help_screen(3);
        break;
    case scan_alt_f7:
        monitor_dials();
        break;
    case scan_alt_f9:
        score_screen(1);
        break;
    default:
        err_line("Error - This Key is Not Active");
        break;
    }
}

// Field f in digit cells: the cells of its answer right to left, each digit
// checked as it is typed, three tries a cell. -1 when F9 ended the set.
int16_t work_cells(int f) {
    const drill_problem& p = set.problem[set.current];
    set.field = static_cast<int16_t>(f);
    draw_problem(p, f);
    field_place at = set.place[f];
    int16_t right_col = static_cast<int16_t>(at.column + at.length - 1);
    int16_t cells = digit_cells(p, f);
    put_repeat(cells, 0, col_e1, at.row, static_cast<int16_t>(right_col - cells + 1));
    for (int cell = 0; cell < cells; cell++) {
        int16_t col = static_cast<int16_t>(right_col - cell);
        set.cell = static_cast<int16_t>(cell);
        set.tries = 0;
        set.shown = 0;
        show_try();
        for (;;) {
            set_cursor(at.row, col);
            set.answering = 1;
            int16_t key = cell_key();
            if (key == key_extended) {
                int16_t scan = kb_read();
                if (scan == scan_f10) exit_program();
                if (scan == scan_f9) {
                    set.answering = 0;
                    return -1;
                }
                cell_hot_key(scan);
                set.answering = 0;
                continue;
            }
            set.answering = 0;
            if (key < '0' || key > '9') {
                err_line("Type one digit: the cells fill from the right.");
                continue;
            }
            char say[hint_size];
            int16_t result = check_cell(p, f, cell, static_cast<int16_t>(key - '0'),
                                        set.shown ? max_tries : set.tries + 1, say, sizeof say);
            if (result == try_right) {
                put_cell(static_cast<uint8_t>(key), col_07, at.row, col);
                tone(right_hertz, right_length);
                two_rows("", hint_row, col_07);
                break;
            }
            tone(wrong_hertz, wrong_length);
            set.first_try = 0;
            if (set.tries < max_tries && !set.practice) {
                char* typed = set.typed[set.current][set.tries];
                std::snprintf(typed, answer_text_size, "%c", key);
            }
            if (set.tries < max_tries) set.tries++;
            if (set.tries >= max_tries) set.shown = 1;
            two_rows(say, hint_row, col_07);
            show_try();
        }
    }
    two_rows(set.first_try ? praise[rand_between(rng, 0, 4)] : "Now you have it.", hint_row,
             col_07);
    timed_wait(praise_time);
    return 0;
}

// The problem in hand, field after field. -1 when F9 ended the set.
int16_t work_problem() {
    set.first_try = 1;
    draw_frame();
    if (set.info->family == fam_watch && watch_count(set.problem[set.current]) < 0) return -1;
    const drill_problem& p = set.problem[set.current];
    for (int f = 0; f < p.fields; f++)
        if ((p.form == form_digits ? work_cells(f) : work_field(f)) < 0) return -1;
    return 0;
}

void score_problem(int16_t m) {
    if (set.first_try) {
        set.right++;
        set_life_right(profile_rec, m, life_right(profile_rec, m) + 1.0);
    } else {
        set.missed_index[set.missed++] = set.current;
        set_life_wrong(profile_rec, m, life_wrong(profile_rec, m) + 1.0);
    }
}

// The set from its first problem: 0 when all were answered, -1 after F9.
int16_t work_set() {
    int16_t m = set.info->module;
    set.done = set.right = set.missed = 0;
    set.practice = 0;
    std::memset(set.typed, 0, sizeof set.typed);
    make_set(m, set.level, set.count, rng, set.problem);
    set.start_seconds = seconds_now();
    for (set.current = 0; set.current < set.count; set.current++) {
        if (work_problem() < 0) return -1;
        score_problem(m);
        set.done++;
    }
    return 0;
}

// The missed problems once more, for practice: nothing is scored.
void practise_missed() {
    drill_problem again[drill_max_set];
    std::memcpy(again, set.problem, sizeof again);
    int16_t missed = set.missed, right = set.right;
    set.practice = 1;
    for (int i = 0; i < missed; i++) {
        set.problem[i] = again[set.missed_index[i]];
        set.current = static_cast<int16_t>(i);
        if (work_problem() < 0) break;
    }
    std::memcpy(set.problem, again, sizeof again);
    set.missed = missed;
    set.right = right;
    set.practice = 0;
}

// ---- the scores of a set ----

void play_tune() {
    if (tune_100(profile_rec, 0) == 0) return;
    for (int k = 1; k <= 15; k++) {
        int16_t hertz = tune_100(profile_rec, 2 * k - 1), length = tune_100(profile_rec, 2 * k);
        // A damaged profile's note out of the editor's range is left out.
        if (tune_note_fits(hertz, length)) tone(static_cast<uint16_t>(hertz), length);
    }
}

void keep_set(int32_t seconds) {
    int16_t m = set.info->module;
    set_module_mark(profile_rec, m, set.level);
    if (!in_pre_program()) set_module_count(profile_rec, m, set.count);
    set_drill_timer(profile_rec, m, set.timer);
    if (set.info->family == fam_watch) set_drill_speed(profile_rec, m, set.speed);
    if (set.done > 0) {
        int32_t date;
        int16_t hhmm;
        clock_date(&date, &hhmm);
        add_history(profile_rec, {m, set.right, set.missed, static_cast<double>(date),
                                  static_cast<double>(hhmm), static_cast<double>(seconds)});
    }
    bool perfect = set.done == set.count && set.missed == 0;
    double best = best_time(profile_rec, m);
    if (perfect && set.timer && (best <= 0.0 || seconds < best))
        set_best_time(profile_rec, m, seconds);
    write_profile();
}

// ---- the summary ----

// A missed problem in one line: the line of its first field (or the line
// above, when that one names the whole sum), " = __" left off, every other
// field a "?".
void problem_label(const drill_problem& p, char* out, int size) {
    int line = p.field_line[0];
    if (line > 0 && std::strstr(p.line[line - 1], "__") == nullptr &&
        std::strchr(p.line[line - 1], '*') == nullptr && p.line[line - 1][0] != ' ')
        line--;
    const char* text = p.line[line];
    while (*text == ' ')
        text++;
    int at = 0;
    for (const char* c = text; *c && at < size - 1; c++) {
        if (std::strncmp(c, " = __", 5) == 0 && c[5] == '\0') break;
        if (c[0] == '_' && c[1] == '_') {
            out[at++] = '?';
            c++;
            continue;
        }
        out[at++] = *c;
    }
    out[at] = '\0';
}

enum summary_choice { choose_again, choose_level, choose_menu, choose_practice, choose_next };

summary_choice summary(int32_t seconds, int16_t practised) {
    int16_t m = set.info->module;
    scr_2ptr(theme_body);
    screen_heading(screen_id_summary);
    blank_rows(title_row, legend_row);
    char title[48], level[48], line[100];
    module_title(m, title, sizeof title);
    drill_level_text(m, set.level, level, sizeof level);
    put_text(title, col_07, title_row, 1);
    constexpr int finished_column = 67;
    put_level(title, level, finished_column);
    put_text("Set finished", theme_body, title_row, finished_column);
    double fraction = set.done > 0 ? static_cast<double>(set.right) / set.done : 0.0;
    std::snprintf(line, sizeof line, "Right at the first try:    %d of %d      %.3f%%    Grade %s",
                  set.right, set.done, 100.0 * fraction, grade_text(fraction, set.done));
    put_text(line, theme_body, 4, 5);
    std::snprintf(line, sizeof line, "Lifetime in this module:   %.0f right, %.0f wrong",
                  life_right(profile_rec, m), life_wrong(profile_rec, m));
    put_text(line, theme_body, 5, 5);
    if (set.timer) {
        char time[32];
        minutes_text(seconds, time, sizeof time);
        std::snprintf(line, sizeof line, "Time:                      %s", time);
        put_text(line, theme_body, 6, 5);
    }
    int16_t row = 8;
    if (set.missed > 0) {
        put_text("Missed                    You typed             Right answer", col_07, row++, 5);
        for (int i = 0; i < set.missed && row < 19; i++, row++) {
            const drill_problem& p = set.problem[set.missed_index[i]];
            char shown[drill_line_size], typed[64] = "", answers[64] = "";
            problem_label(p, shown, sizeof shown);
            for (int t = 0; t < max_tries; t++) {
                const char* try_text = set.typed[set.missed_index[i]][t];
                if (try_text[0] == '\0') continue;
                std::strncat(typed, try_text, sizeof typed - std::strlen(typed) - 3);
                std::strcat(typed, "  ");
            }
            for (int f = 0; f < p.fields; f++) {
                char answer[answer_text_size];
                format_answer(p.form, p.answer[f], answer, sizeof answer);
                if (f > 0) std::strncat(answers, ", ", sizeof answers - std::strlen(answers) - 1);
                std::strncat(answers, answer, sizeof answers - std::strlen(answers) - 1);
            }
            std::snprintf(line, sizeof line, "%-25.25s %-21.21s %.26s", shown, typed, answers);
            put_text(line, theme_body, row, 5);
        }
    }
    bool perfect = set.done == set.count && set.missed == 0;
    if (in_pre_program()) {
        put_text(perfect ? "All right at the first try!" : "", theme_body, 20, 5);
        put_text("Enter = next set", col_07, 21, 5);
    } else {
        if (perfect)
            put_text("All right at the first try!", theme_body, 20, 5);
        else if (set.missed > 0 && !practised) {
            std::snprintf(line, sizeof line,
                          "R = try the %d missed problem%s again   (practice, not scored)",
                          set.missed, set.missed == 1 ? "" : "s");
            put_text(line, theme_body, 20, 5);
        }
        put_text("N = new set      L = change level      M = back to the menu", col_07, 21, 5);
    }
    put_text("F1=help  F9=menu  F10=quit", col_07, legend_row, 1);
    if (perfect && !practised) play_tune();
    for (;;) {
        set_cursor(24, 77);
        int16_t key = kb_read();
        if (key == key_extended) {
            int16_t scan = kb_read();
            if (scan == scan_f10) exit_program();
            if (scan == scan_f9) return in_pre_program() ? choose_next : choose_menu;
            if (scan == scan_f1) help_screen(1);
            continue;
        }
        if (in_pre_program()) {
            if (key == key_enter) return choose_next;
            continue;
        }
        switch (key) {
        case 'n':
        case 'N':
            return choose_again;
        case 'l':
        case 'L':
            return choose_level;
        case 'm':
        case 'M':
            return choose_menu;
        case 'r':
        case 'R':
            if (set.missed > 0 && !practised) return choose_practice;
            break;
        default:
            break;
        }
    }
}

// ---- the settings ----

void draw_levels() {
    for (int16_t level = 1; level <= set.info->levels; level++) {
        char text[48];
        drill_level_text(set.info->module, level, text, sizeof text);
        char line[64];
        std::snprintf(line, sizeof line, "  %-40s", text);
        put_text(line, level == set.level ? theme_field : theme_body,
                 static_cast<int16_t>(6 + level), 10);
    }
}

// A whole number typed into a settings field, or -1.
int32_t field_number(const char* text) {
    drill_answer value{};
    const char* message = nullptr;
    if (parse_whole(text, value, message) != 0) return -1;
    return value.value;
}

// A number field of the settings: its row, the values it takes and what the
// error line says of any other.
struct setting_field {
    int16_t row;
    int32_t lowest, highest;
    const char* refusal;
    char text[field_text_size];
};

constexpr int16_t setting_col = 40, setting_length = 2;

// 0 to start the set, -1 for the menu (F9).
int16_t settings_screen() {
    scr_2ptr(theme_body);
    screen_heading(screen_id_settings);
    blank_rows(title_row, legend_row);
    char title[48];
    module_title(set.info->module, title, sizeof title);
    put_text(title, col_07, title_row, 1);
    put_text("Skill level (Up and Down to choose):", theme_body, 5, 10);
    draw_levels();
    put_text("Problems in a set (3 to 50):", theme_body, 14, 10);
    put_text("Show the time (1 yes, 0 no):", theme_body, 16, 10);
    // Only a drill whose count runs on the screen asks how fast.
    int count = set.info->family == fam_watch ? 3 : 2;
    if (count == 3) put_text("Count speed (1 slow, 3 fast):", theme_body, 18, 10);
    put_text("Up/Down=level  Enter=next  F9=menu  F1=help  F10=quit", col_07, legend_row, 1);
    setting_field fields[3] = {
        {14, set_size_min, set_size_max, "The set has 3 to 50 problems.", ""},
        {16, 0, 1, "Type 1 to show the time, 0 not to.", ""},
        {18, speed_slow, speed_fast, "Type 1, 2 or 3: the count runs slow, in between or fast.",
         ""},
    };
    const int16_t values[3] = {set.count, set.timer, set.speed};
    for (int i = 0; i < count; i++) {
        std::snprintf(fields[i].text, sizeof fields[i].text, "%d", values[i]);
        reshow_field(fields[i].text, fields[i].row, setting_col, setting_length, theme_body);
    }
    int field = 0;
    for (;;) {
        setting_field& f = fields[field];
        show_field(f.text, f.row, setting_col, setting_length);
        int16_t code = l2r_get_ch(f.text, f.row, setting_col, setting_length, 0);
        reshow_field(f.text, f.row, setting_col, setting_length, theme_body);
        if (code == exit_f9) return -1;
        if (code == exit_up || code == exit_down) {
            int16_t level = static_cast<int16_t>(set.level + (code == exit_up ? -1 : 1));
            if (level >= 1 && level <= set.info->levels) set.level = level;
            draw_levels();
            continue;
        }
        if (code == exit_pgup || code == exit_ctrl_home) {
            field = 0;
            continue;
        }
        if (code == exit_pgdn || code == exit_ctrl_end) {
            field = count - 1;
            continue;
        }
        int32_t typed[3] = {0, 0, 0};
        int refused = -1;
        for (int i = 0; i < count && refused < 0; i++) {
            typed[i] = field_number(fields[i].text);
            if (typed[i] < fields[i].lowest || typed[i] > fields[i].highest) refused = i;
        }
        if (refused >= 0) {
            err_line(fields[refused].refusal);
            field = refused;
            continue;
        }
        set.count = static_cast<int16_t>(typed[0]);
        set.timer = static_cast<int16_t>(typed[1]);
        if (count == 3) set.speed = static_cast<int16_t>(typed[2]);
        if (field + 1 < count) {
            field++;
            continue;
        }
        return 0;
    }
}

} // namespace

void run_drill() {
    int16_t m = sibling_module;
    set.info = find_drill(m);
    if (set.info == nullptr) {
        warning_box("This drill is not ready yet:", "back to the Main Menu");
        back_to_driver(flag_menu, 0);
    }
    seed_rng(rng,
             drill_fixed_seed != 0 ? drill_fixed_seed : static_cast<uint64_t>(time_of_day_ms()));
    hot_key_program = drill_hot_key;
    set.answering = 0;
    set.level = drill_start_level(m, module_mark(profile_rec, m));
    // A pre-program's set takes the count its runner stored, up to the most a
    // set holds.
    int16_t stored = module_count(profile_rec, m);
    set.count = in_pre_program() && stored > set_size_max ? set_size_max : drill_set_size(stored);
    set.timer = drill_timer(profile_rec, m) == 1;
    set.speed = drill_speed(profile_rec, m);
    if (set.speed < speed_slow || set.speed > speed_fast) set.speed = speed_normal;
    bool ask = !in_pre_program() && sibling_run_code != run_start_used_module;
    for (;;) {
        if (ask && settings_screen() < 0) back_to_driver(flag_menu, 1);
        ask = false;
        int16_t ended = work_set();
        int32_t taken = seconds_now() - set.start_seconds;
        keep_set(taken);
        // F9 in a problem leaves for the menu, the problems answered so far
        // kept; during a pre-program the runner goes on with its next set.
        if (ended < 0) back_to_driver(in_pre_program() ? sibling_flag : flag_menu, 0);
        int16_t practised = 0;
        summary_choice choice;
        while ((choice = summary(taken, practised)) == choose_practice) {
            practise_missed();
            practised = 1;
        }
        if (choice == choose_next) back_to_driver(sibling_flag, 0);
        if (choice == choose_menu) back_to_driver(flag_menu, 0);
        if (choice == choose_level) ask = true;
    }
}
