// The end of a set ([ DR 02 ]): the scores at the first try with the grade,
// the lifetime scores and the time, how the child stands at the level and
// the facts kept for review, the missed problems with what was typed and
// their answers, the tune of a 100% set, the next level when the last sets
// earned it, and the choice of what comes next.
#include "drill_program/drill_program.h"

#include "menu/menu.h"
#include "messages/messages.h"
#include "profile/profile.h"
#include "screen/screen.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr const char* screen_id_summary = " [ DR 02 ] ";

void play_tune() {
    if (tune_100(profile_rec, 0) == 0) return;
    for (int k = 1; k <= 15; k++) {
        int16_t hertz = tune_100(profile_rec, 2 * k - 1), length = tune_100(profile_rec, 2 * k);
        // A damaged profile's note out of the editor's range is left out.
        if (tune_note_fits(hertz, length)) tone(static_cast<uint16_t>(hertz), length);
    }
}

// The columns of a missed problem's rows: the problem as the drill engine
// names it in one short line, the wrong tries as typed, the right answers
// up to column 78, the last that a run of text holds on its row.
constexpr int16_t problem_col = 5, typed_col = 38, answer_col = 60;
// The answers end at column 78: a text run goes no further on its row.
constexpr int problem_width = problem_text_width, typed_width = 20, answer_width = 19;
constexpr int16_t last_missed_row = 18;
constexpr int max_column_rows = 4;

// What a column shows of one missed problem, row by row.
struct column_rows {
    char row[max_column_rows][40];
    int count;
};

// Where an item wider than the column is broken: at the last blank that
// leaves a piece no wider than it (a set, a problem of sets), else at the
// width.
int piece_length(const char* text, int length, int width) {
    if (length <= width) return length;
    for (int cut = width; cut > 0; cut--)
        if (text[cut] == ' ') return cut;
    return width;
}

// Items laid into rows of the column's width, whole, sep between two on a
// row; an item wider than the column goes on in the rows below, broken at
// a blank.
void wrap_items(const char* const* items, int n, const char* sep, int width, column_rows& out) {
    out.count = 0;
    int at = 0;
    for (int i = 0; i < n; i++) {
        const char* rest = items[i];
        int length = static_cast<int>(std::strlen(rest));
        for (bool first = true; length > 0; first = false) {
            int piece = piece_length(rest, length, width);
            int sep_length = static_cast<int>(std::strlen(sep));
            if (first && out.count > 0 && at + sep_length + piece <= width) {
                char* row = out.row[out.count - 1];
                std::snprintf(row + at, sizeof out.row[0] - static_cast<size_t>(at), "%s%.*s", sep,
                              piece, rest);
                at += sep_length + piece;
            } else {
                if (out.count == max_column_rows) return;
                std::snprintf(out.row[out.count++], sizeof out.row[0], "%.*s", piece, rest);
                at = piece;
            }
            rest += piece;
            length -= piece;
            while (length > 0 && *rest == ' ') {
                rest++;
                length--;
            }
        }
    }
}

} // namespace

int16_t draw_missed_row(const drill_problem& p, const char (&typed)[max_tries][answer_text_size],
                        int16_t row, int16_t last_row) {
    // The problem word by word: one too long for a row of its column (the
    // words of a check) goes on in the rows below.
    char problem[drill_line_size];
    problem_text(p, problem, sizeof problem);
    const char* problem_items[drill_line_size / 2];
    int words = 0;
    for (char* word = std::strtok(problem, " "); word != nullptr; word = std::strtok(nullptr, " "))
        problem_items[words++] = word;
    const char* typed_items[max_tries];
    for (int t = 0; t < max_tries; t++)
        typed_items[t] = typed[t];
    // The answers of a problem of several fields, a comma after each but the
    // last: "99, 100, 101".
    char answers[drill_max_fields][answer_text_size + 1];
    const char* answer_items[drill_max_fields];
    for (int f = 0; f < p.fields; f++) {
        format_field_answer(p, f, answers[f], answer_text_size);
        if (f + 1 < p.fields) std::strcat(answers[f], ",");
        answer_items[f] = answers[f];
    }
    column_rows columns[3];
    wrap_items(problem_items, words, " ", problem_width, columns[0]);
    wrap_items(typed_items, max_tries, "  ", typed_width, columns[1]);
    wrap_items(answer_items, p.fields, " ", answer_width, columns[2]);
    int rows = 1;
    for (const column_rows& c : columns)
        rows = c.count > rows ? c.count : rows;
    if (row + rows - 1 > last_row) return 0;
    const int16_t cols[] = {problem_col, typed_col, answer_col};
    for (int c = 0; c < 3; c++)
        for (int r = 0; r < columns[c].count; r++)
            put_text(columns[c].row[r], theme_body, static_cast<int16_t>(row + r), cols[c]);
    return static_cast<int16_t>(rows);
}

namespace {

// Rows 2 to 6: the module and level, the score of the set with its grade, the
// lifetime score of the module and, in a timed set, the time.
void draw_scores(int32_t seconds) {
    int16_t m = drill.info->module;
    char title[48], level[48], line[100];
    module_title(m, title, sizeof title);
    drill_level_text(m, drill.level, level, sizeof level);
    put_text(title, col_07, title_row, 1);
    constexpr int finished_column = 67;
    put_level(title, level, finished_column);
    put_text("Set finished", theme_body, title_row, finished_column);
    double fraction = drill.done > 0 ? static_cast<double>(drill.right) / drill.done : 0.0;
    std::snprintf(line, sizeof line, "Right at the first try:    %d of %d      %.3f%%    Grade %s",
                  drill.right, drill.done, 100.0 * fraction, grade_text(fraction, drill.done));
    put_text(line, theme_body, 4, 5);
    std::snprintf(line, sizeof line, "Lifetime in this module:   %.0f right, %.0f wrong",
                  life_right(profile_rec, m), life_wrong(profile_rec, m));
    put_text(line, theme_body, 5, 5);
    if (drill.timer) {
        char time[32];
        minutes_text(seconds, time, sizeof time);
        std::snprintf(line, sizeof line, "Time:                      %s", time);
        put_text(line, theme_body, 6, 5);
    }
}

// Row 7, for a parent: how the child stands at the level, from the last
// whole sets at it, and how many facts the module keeps for review.
void draw_standing() {
    const char* standing = standing_text(standing_of(drill.record));
    char line[100] = "";
    int at = 0;
    if (standing[0] != '\0')
        at = std::snprintf(line, sizeof line, "%-27s%-20s", "At this level:", standing);
    if (drill_keeps_facts(drill.info->module))
        std::snprintf(line + at, sizeof line - static_cast<size_t>(at), "%s%d",
                      at == 0 ? "Facts kept for review:     " : "Facts kept for review: ",
                      drill.kept.count);
    put_text(line, theme_body, 7, 5);
}

// Row 19: the level the last sets earn, offered until the child takes it (Y)
// or stays (N, a new set at this level); once taken, the level of the next
// set.
constexpr int16_t offer_row = 19;

void draw_offer() {
    char line[100];
    put_repeat(static_cast<int16_t>(screen_cols - 6), ' ', theme_body, offer_row, 5);
    if (drill.next_level != 0)
        std::snprintf(line, sizeof line, "The next set is at level %d.", drill.next_level);
    else if (drill.offer == 0)
        return;
    else if (drill.offer > drill.level)
        std::snprintf(line, sizeof line, "Ready for level %d? Y = yes, N = stay", drill.offer);
    else
        std::snprintf(line, sizeof line, "Back to level %d for now? Y = yes, N = stay", drill.offer);
    put_text(line, theme_body, offer_row, 5);
}

// Y: the offered level becomes the module's level, saved at once, for the
// next set and the next start of the module; the summary stays the set's.
void take_offer() {
    drill.next_level = drill.offer;
    drill.offer = 0;
    set_module_mark(profile_rec, drill.info->module, drill.next_level);
    write_profile();
    draw_offer();
}

// From row 8: the missed problems under their heading, each whole on as
// many rows as it needs, as many as the page holds.
void draw_missed() {
    if (drill.missed == 0) return;
    int16_t row = 8;
    put_text("Missed                           You typed             Right answer", col_07, row++,
             problem_col);
    for (int i = 0; i < drill.missed; i++) {
        int16_t index = drill.missed_index[i];
        int16_t used =
            draw_missed_row(drill.problem[index], drill.typed[index], row, last_missed_row);
        if (used == 0) break;
        row = static_cast<int16_t>(row + used);
    }
}

// Rows 20 and 21: praise when every problem answered was right at the first
// try, the offer of the missed problems again, and the keys that choose what
// comes next. During a pre-program: its next set, or the menu, which ends it.
void draw_choices(bool all_right, int16_t practised) {
    if (in_pre_program()) {
        put_text(all_right ? "All right at the first try!" : "", theme_body, 20, 5);
        put_text("Enter = next set      M = end the pre-program, back to the menu", col_07, 21, 5);
        return;
    }
    if (all_right) {
        put_text("All right at the first try!", theme_body, 20, 5);
    } else if (drill.missed > 0 && !practised) {
        char line[100];
        std::snprintf(line, sizeof line,
                      "R = try the %d missed problem%s again   (practice, not scored)",
                      drill.missed, drill.missed == 1 ? "" : "s");
        put_text(line, theme_body, 20, 5);
    }
    put_text("N = new set      L = change level      M = back to the menu", col_07, 21, 5);
}

// The keys of the summary until one chooses: F10 ends the program, F9 and M
// go back to the menu (ending a pre-program), F1 shows the help; during a
// pre-program Enter goes on with its next set.
summary_choice read_choice(int16_t practised) {
    for (;;) {
        set_cursor(24, 77);
        int key = read_key();
        if (is_extended_key(key)) {
            int16_t scan = scan_of(key);
            if (scan == scan_f10) exit_program();
            if (scan == scan_f9) return choose_menu;
            if (scan == scan_f1) help_screen(help_keys);
            continue;
        }
        if (in_pre_program()) {
            if (key == key_enter) return choose_next;
            if (key == 'm' || key == 'M') return choose_menu;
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
        case 'y':
        case 'Y':
            if (drill.offer != 0) take_offer();
            break;
        case 'r':
        case 'R':
            if (drill.missed > 0 && !practised) return choose_practice;
            break;
        default:
            break;
        }
    }
}

} // namespace

summary_choice summary_screen(int32_t seconds, int16_t practised) {
    scr_2ptr(theme_body);
    screen_heading(screen_id_summary);
    blank_rows(title_row, legend_row);
    draw_scores(seconds);
    draw_standing();
    draw_missed();
    draw_offer();
    // The tune is a whole set's, all right at the first try; a set ended
    // early with no miss has the praise alone.
    bool all_right = drill.done > 0 && drill.missed == 0;
    bool perfect = all_right && drill.done == drill.count;
    draw_choices(all_right, practised);
    put_text("F1=help  F9=menu  F10=quit", col_07, legend_row, 1);
    if (perfect && !practised) play_tune();
    return read_choice(practised);
}
