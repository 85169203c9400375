// The end of a set ([ DR 02 ]): the scores at the first try with the grade,
// the lifetime scores and the time, the missed problems with what was typed
// and their answers, the tune of a 100% set, and the choice of what comes
// next.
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

} // namespace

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

// Missed problem i of the set on a row: the problem, the wrong tries, the
// right answer of each field.
void draw_missed_row(int i, int16_t row) {
    const drill_problem& p = drill.problem[drill.missed_index[i]];
    char shown[drill_line_size], typed[64] = "", answers[64] = "", line[100];
    problem_label(p, shown, sizeof shown);
    for (int t = 0; t < max_tries; t++) {
        const char* try_text = drill.typed[drill.missed_index[i]][t];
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

// From row 8: the missed problems under their heading, as many as fit.
void draw_missed() {
    if (drill.missed == 0) return;
    int16_t row = 8;
    put_text("Missed                    You typed             Right answer", col_07, row++, 5);
    for (int i = 0; i < drill.missed && row < 19; i++, row++)
        draw_missed_row(i, row);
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
    draw_missed();
    // The tune is a whole set's, all right at the first try; a set ended
    // early with no miss has the praise alone.
    bool all_right = drill.done > 0 && drill.missed == 0;
    bool perfect = all_right && drill.done == drill.count;
    draw_choices(all_right, practised);
    put_text("F1=help  F9=menu  F10=quit", col_07, legend_row, 1);
    if (perfect && !practised) play_tune();
    return read_choice(practised);
}
