// The utilities of hlp_q17.exe: 384 the tune of a 100% set, 386 the pages
// for a parent or teacher, 388 the pre-program editor, 390 the last 15 sets.
// Each goes back to the menu on its own number when it is left.
#include "utilities/utilities.h"

#include "drills/drills.h"
#include "entry/entry.h"
#include "menu/menu.h"
#include "messages/messages.h"
#include "profile/profile.h"
#include "screen/screen.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr int16_t legend_row = 24;

void utility_frame(const char* screen_id) {
    scr_2ptr(theme_body);
    screen_heading(screen_id);
    for (int16_t row = 1; row <= legend_row; row++)
        put_repeat(screen_cols, ' ', theme_body, row, 0);
    char title[48];
    module_title(sibling_module, title, sizeof title);
    put_text(title, col_07, 2, 1);
}

// Waits for a key: F10 ends the program; the key's code, an extended key as
// 256 + its scan code.
int wait_any_key() {
    set_cursor(24, 77);
    int16_t key = kb_read();
    if (key != key_extended) return key;
    int16_t scan = kb_read();
    if (scan == scan_f10) exit_program();
    return 256 + scan;
}

int32_t field_value(const char* text) {
    drill_answer value{};
    const char* message = nullptr;
    if (parse_whole(text, value, message) != 0) return 0;
    return value.value;
}

// ---- 390: the last 15 sets ----

// A date yyyymmdd or a time of day hhmm as the history keeps it, a double:
// its whole number when it lies in 0..most, else -1 (a damaged profile's
// value, which is not shown).
int32_t stored_whole(double value, int32_t most) {
    if (!(value >= 0.0 && value <= most)) return -1;
    return static_cast<int32_t>(value);
}

constexpr int32_t latest_date = 99991231, latest_time = 2359;

[[noreturn]] void last_sets() {
    utility_frame(" [ SC 15 ] ");
    char heads[96];
    std::snprintf(heads, sizeof heads, "%3s %6s  %-22s %5s %5s %7s %-5s  %-10s %s", "Set", "Module",
                  "Name", "Right", "Wrong", "% Right", "Grade", "Date", "Time");
    put_text(heads, col_07, 4, 1);
    for (int k = 0; k < history_size; k++) {
        set_history e = history_entry(profile_rec, k);
        int16_t row = static_cast<int16_t>(5 + k);
        char line[160];
        if (e.module == 0) {
            std::snprintf(line, sizeof line, "%3d", k + 1);
            put_text(line, theme_body, row, 1);
            continue;
        }
        char name[32];
        module_name_text(e.module, 22, name, sizeof name);
        int total = e.right + e.wrong;
        double fraction = total > 0 ? static_cast<double>(e.right) / total : 0.0;
        int32_t date = stored_whole(e.date, latest_date);
        int32_t hhmm = stored_whole(e.time, latest_time);
        char when[24] = "";
        if (date >= 0)
            std::snprintf(when, sizeof when, "%04d-%02d-%02d", date / 10000, date / 100 % 100,
                          date % 100);
        else
            std::snprintf(when, sizeof when, "%10s", "");
        if (hhmm >= 0)
            std::snprintf(when + 10, sizeof when - 10, " %02d:%02d", hhmm / 100, hhmm % 100);
        std::snprintf(line, sizeof line, "%3d %6d  %s %5d %5d %6.1f%% %s  %s", k + 1, e.module,
                      name, e.right, e.wrong, 100.0 * fraction, grade_text(fraction, total), when);
        // The row ends at the screen's edge rather than run on into the next.
        line[screen_cols - 1] = '\0';
        put_text(line, theme_body, row, 1);
    }
    put_text("The newest set first.", theme_body, 21, 1);
    put_text("Hit any key to go back to the menu   F10=quit", col_07, legend_row, 1);
    wait_any_key();
    back_to_driver(flag_menu, 0);
}

// ---- 386: the pages for a parent or teacher ----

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
     "F1       help on the keys",
     "F5       show the answer (in a drill), hear the tune (utility 384)",
     "F9       back to the menu (a set left early keeps the answers given)",
     "F10      end the program at once, without saving", "Alt+F5   the table of musical pitches",
     "Alt+F6   the prime numbers below 4,000 (in a drill)",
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
     "Enter goes on to the next.", nullptr},
    {"The scores", "", "Utility 387 shows the lifetime scores of every drill: the answers right",
     "and wrong at the first try since the profile was made, the per cent and a",
     "grade: A+ for 100%, A from 90%, B from 80%, C from 70%, T H from 60% and",
     "D Q below that. The end of every set shows the same grade for the set.", "",
     "Utility 390 shows the last 15 sets, newest first: the drill, right, wrong,",
     "per cent, grade, and the date and time of the set.", "",
     "Everything is saved in the profile after every set. docs/profile.md of",
     "the tutor describes the file, for a program of your own that reads it.", nullptr},
};
constexpr int page_count = static_cast<int>(sizeof pages / sizeof pages[0]);

[[noreturn]] void tutorial() {
    int page = 0;
    for (;;) {
        utility_frame(" [ TU 01 ] ");
        char of[32];
        std::snprintf(of, sizeof of, "Page %d of %d", page + 1, page_count);
        put_text(of, theme_body, 2, 66);
        put_text(pages[page][0], col_07, 4, 5);
        for (int i = 1; i < 16 && pages[page][i] != nullptr; i++)
            put_text(pages[page][i], theme_body, static_cast<int16_t>(5 + i), 5);
        put_text("PgDn or Enter=next page  PgUp=page before  Esc or F9=menu  F10=quit", col_07,
                 legend_row, 1);
        int key = wait_any_key();
        if (key == key_escape || key == 256 + scan_f9) back_to_driver(flag_menu, 0);
        if (key == 256 + scan_pgup) {
            if (page > 0) page--;
        } else if (key == key_enter || key == 256 + scan_pgdn || key == key_space) {
            if (page + 1 < page_count)
                page++;
            else
                back_to_driver(flag_menu, 0);
        }
    }
}

// ---- 388 and 384: forms of number fields ----

struct form_field {
    int16_t row, column, length;
    char text[field_text_size];
};

// Checks field i of a form when it is left: null, or the message that keeps
// the cursor in it.
using field_check = const char* (*)(form_field* fields, int i);

// Edits the fields of a form: Enter and Down go on, Up goes back, PgUp the
// first field, PgDn checks every field and ends the form (1). F9 ends it with
// nothing kept (0). after is called once a field is left and passed its check.
int16_t edit_form(form_field* fields, int count, field_check check,
                  void (*after)(form_field* fields, int i)) {
    int i = 0;
    for (;;) {
        form_field& f = fields[i];
        show_field(f.text, f.row, f.column, f.length);
        int16_t code = l2r_get_ch(f.text, f.row, f.column, f.length, 0);
        reshow_field(f.text, f.row, f.column, f.length, theme_body);
        if (code == exit_f9) return 0;
        if (const char* message = check(fields, i)) {
            err_line(message);
            continue;
        }
        if (after) after(fields, i);
        if (code == exit_pgdn || code == exit_ctrl_end) {
            int refused = -1;
            for (int j = 0; j < count && refused < 0; j++)
                if (check(fields, j) != nullptr) refused = j;
            if (refused < 0) return 1;
            err_line(check(fields, refused));
            i = refused;
            continue;
        }
        if (code == exit_up)
            i = i > 0 ? i - 1 : 0;
        else if (code == exit_pgup || code == exit_ctrl_home)
            i = 0;
        else
            i = i + 1 < count ? i + 1 : 0;
    }
}

constexpr int set_fields = 2 * profile_sets;
form_field set_form[set_fields];

// Field 2k is set k + 1's module, 2k + 1 its count.
const char* check_set(form_field* fields, int i) {
    int k = i / 2;
    int32_t m = field_value(fields[2 * k].text), count = field_value(fields[2 * k + 1].text);
    if (m == 0) return nullptr; // an empty set ends the pre-program
    if (i % 2 == 0) return set_refusal(static_cast<int16_t>(m), set_size_min);
    if (count > set_size_max) return "The set has 3 to 50 problems.";
    return set_refusal(static_cast<int16_t>(m), static_cast<int16_t>(count));
}

void show_set_name(form_field* fields, int i) {
    int k = i / 2;
    char name[32];
    int32_t m = field_value(fields[2 * k].text);
    module_name_text(m >= 1 && m <= 400 ? static_cast<int16_t>(m) : 0, 30, name, sizeof name);
    put_text(name, theme_body, fields[2 * k].row, 20);
}

[[noreturn]] void pre_program_editor() {
    utility_frame(" [ PP 15 ] ");
    put_text("Set", col_07, 3, 2);
    put_text("Module", col_07, 3, 8);
    put_text("Name", col_07, 3, 20);
    put_text("Count", col_07, 3, 52);
    for (int k = 0; k < profile_sets; k++) {
        int16_t row = static_cast<int16_t>(4 + k);
        char label[8];
        std::snprintf(label, sizeof label, "%2d", k + 1);
        put_text(label, theme_body, row, 3);
        form_field& m = set_form[2 * k];
        form_field& c = set_form[2 * k + 1];
        m = {row, 9, 3, ""};
        c = {row, 53, 2, ""};
        int16_t module = pre_program_module(profile_rec, k + 1);
        int16_t count = pre_program_count(profile_rec, k + 1);
        if (module != 0) std::snprintf(m.text, sizeof m.text, "%d", module);
        if (count != 0) std::snprintf(c.text, sizeof c.text, "%d", count);
        reshow_field(m.text, m.row, m.column, m.length, theme_body);
        reshow_field(c.text, c.row, c.column, c.length, theme_body);
        show_set_name(set_form, 2 * k);
    }
    put_text("A set is a drill the student has used and 3 to 50 problems; the first empty",
             theme_body, 20, 1);
    put_text("set (module 0) ends the pre-program. Utility 389 runs it.", theme_body, 21, 1);
    put_text("Enter=next  Up=back  PgDn=save and go back  F9=menu, not saved  F10=quit", col_07,
             legend_row, 1);
    if (edit_form(set_form, set_fields, check_set, show_set_name) == 1) {
        for (int k = 0; k < profile_sets; k++) {
            int32_t m = field_value(set_form[2 * k].text);
            int32_t count = m == 0 ? 0 : field_value(set_form[2 * k + 1].text);
            set_pre_program(profile_rec, 2 * k + 1, static_cast<int16_t>(m));
            set_pre_program(profile_rec, 2 * k + 2, static_cast<int16_t>(count));
        }
        back_to_driver(flag_menu, 1);
    }
    back_to_driver(flag_menu, 0);
}

constexpr int tune_notes = 15;
constexpr int tune_fields = 1 + 2 * tune_notes;
form_field tune_form[tune_fields];

// Field 0 switches the tune on or off; then pitch and length of each note.
const char* check_tune(form_field* fields, int i) {
    int32_t value = field_value(fields[i].text);
    if (i == 0) return value == 0 || value == 1 ? nullptr : "Type 1 to play the tune, 0 not to.";
    if (i % 2 == 1)
        return value >= tune_lowest_pitch && value <= tune_highest_pitch
                   ? nullptr
                   : "A pitch is 20 to 20,000 hertz: see Alt+F5 for the notes.";
    return value >= 1 && value <= tune_longest_note
               ? nullptr
               : "A length is 1 to 300 hundredths of a second.";
}

void play_form_tune() {
    for (int k = 0; k < tune_notes; k++) {
        int32_t hertz = field_value(tune_form[1 + 2 * k].text);
        int32_t length = field_value(tune_form[2 + 2 * k].text);
        if (tune_note_fits(hertz, length)) tone(static_cast<uint16_t>(hertz), length);
    }
}

int16_t tune_hot_key(int16_t scan) {
    if (scan != scan_f5) return 0;
    play_form_tune();
    return 1;
}

[[noreturn]] void tune_editor() {
    utility_frame(" [ MU 15 ] ");
    put_text("Play the tune after a 100% set (1 yes, 0 no):", theme_body, 4, 3);
    tune_form[0] = {4, 50, 1, ""};
    std::snprintf(tune_form[0].text, field_text_size, "%d", tune_100(profile_rec, 0) != 0);
    put_text("Note   Pitch (hertz)   Length (hundredths of a second)", col_07, 6, 3);
    for (int k = 0; k < tune_notes; k++) {
        int16_t row = static_cast<int16_t>(7 + k);
        char label[8];
        std::snprintf(label, sizeof label, "%2d", k + 1);
        put_text(label, theme_body, row, 4);
        form_field& pitch = tune_form[1 + 2 * k];
        form_field& length = tune_form[2 + 2 * k];
        pitch = {row, 12, 5, ""};
        length = {row, 28, 3, ""};
        std::snprintf(pitch.text, field_text_size, "%d", tune_100(profile_rec, 1 + 2 * k));
        std::snprintf(length.text, field_text_size, "%d", tune_100(profile_rec, 2 + 2 * k));
    }
    for (form_field& f : tune_form)
        reshow_field(f.text, f.row, f.column, f.length, theme_body);
    put_text("F5=hear it  Alt+F5=pitches  PgDn=save and go back  F9=menu, not saved", col_07,
             legend_row, 1);
    hot_key_program = tune_hot_key;
    int16_t done = edit_form(tune_form, tune_fields, check_tune, nullptr);
    hot_key_program = nullptr;
    if (done == 1) {
        set_tune_100(profile_rec, 0, static_cast<int16_t>(field_value(tune_form[0].text)));
        for (int i = 1; i < tune_fields; i++)
            set_tune_100(profile_rec, i, static_cast<int16_t>(field_value(tune_form[i].text)));
        back_to_driver(flag_menu, 1);
    }
    back_to_driver(flag_menu, 0);
}

} // namespace

void run_utility() {
    switch (sibling_module) {
    case 384:
        tune_editor();
    case 386:
        tutorial();
    case 388:
        pre_program_editor();
    default:
        last_sets();
    }
}
