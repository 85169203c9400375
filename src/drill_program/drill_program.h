// The drill program of elm_q17.exe and upr_q17.exe: one drill, from the
// settings to the summary, set after set, on the drill engine of
// drills/drills.h. run_drill is all a program calls; the second part is what
// the files of the drill program share among themselves.
#pragma once

#include "drills/drills.h"

#include <cstdint>

// ---- drill_run.cpp: one drill, from the settings to the summary ----

// The seed of the problems: 0 (the default) takes one from the clock; a test
// sets its own to know the problems it will be asked.
extern uint64_t drill_fixed_seed;

// The drill of module sibling_module, set after set, until the student goes
// back to the menu (or the pre-program goes on). Never returns.
[[noreturn]] void run_drill();
// The drill program's state as at program start: no set in hand, no fixed seed.
void reset_drill_program_state();

// ==== Inside the drill program: the state and the pieces its files share ====

// ---- drill_run.cpp: the set being worked ----

constexpr int16_t max_tries = 3;

// The pause after each number of the count of Watch, at the speeds 1 (slow)
// to 3 (fast): one, two and four numbers a second.
constexpr int16_t speed_slow = 1, speed_normal = 2, speed_fast = 3;

// Where an answer field of the problem in hand stands on the screen.
struct field_place {
    int16_t row, column, length;
};

// The set being worked, and the problem and field in hand.
struct drill_set {
    const drill_info* info;
    int16_t level, count, timer;
    int16_t speed; // of the count of Watch, speed_slow..speed_fast
    drill_rng rng; // the problems of the sets and the words of praise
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
    const char* setting_refusal; // what the setting being edited takes, null at rest
    // What the drill learns of the child, set after set: the facts kept for
    // review, the day the set is worked (a day number), the record of the
    // last whole sets at the level, the level the summary offers and the one
    // taken there for the next set (0 none).
    kept_list kept;
    int32_t day;
    level_record record;
    int16_t offer, next_level;
};

extern drill_set drill;

// The time of day in whole seconds, the clock of a set.
int32_t seconds_now();

// ---- screen_parts.cpp: what more than one screen of a drill draws ----

constexpr int16_t title_row = 2;
constexpr int16_t legend_row = 24;

// Rows first..last blank in the body's colours.
void blank_rows(int16_t first, int16_t last);
// "2 min 05 s".
void minutes_text(int32_t seconds, char* out, int size);
// The level's text on the title row, after the module's title and before the
// text that ends at the right from right_column: from column 36, or further
// left when it is long, so that a blank stays on each side; what still does
// not fit is cut.
void put_level(const char* title, const char* level, int right_column);

// ---- settings_screen.cpp: the settings of a drill ([ DS 01 ]) ----

// The level, the set size, the timer and Watch's speed, kept in drill: 0 to
// start the set, -1 for the menu (F9).
int16_t settings_screen();

// ---- problem_screen.cpp: one problem ([ DR 01 ]) and the hot keys ----

// The problem in hand (drill.current), field after field, three tries each:
// -1 when F9 ended the set, else 0 with drill.first_try telling whether it
// was right at the first try.
int16_t work_problem();
// F5, Alt+F6 and Alt+F8 in a field of the drill: 1 when the key was the
// drill's (the program's hot key of the field editor).
int16_t drill_hot_key(int16_t scan);

// ---- shape_figures.cpp: the figures of the drills of shapes and solids ----

// The figure of a problem of shapes and solids, labelled with its numbers, in
// rows 5..14 of the work area: the row the problem's lines start on under
// it, or 0 for a problem that has no figure (nothing is drawn).
int16_t draw_shape_figure(const drill_problem& p);

// ---- stacked_fractions.cpp: the problems of fractions drawn stacked ----

// Draws problem p stacked when it is a problem of fractions drawn so (the
// answer in its field once upto is past it) and sets the place of its
// field: true; false, and nothing drawn, for any other problem.
bool draw_stacked_problem(const drill_problem& p, int upto, int16_t field_length);

// ---- radical_boxes.cpp: the boxes of a radical answer ----

// Each box holds this many characters.
constexpr int16_t radical_box_length = 4;
// The boxes of the problem in hand, at drill.place, edited as one answer
// until Enter or F9: exit_enter with the boxes' text (radical_boxes_text) in
// text, "" when every box is blank; exit_f9. An empty text on the way in
// clears the boxes, else they keep what was typed. What is refused (a box
// full, a box that holds no whole number) is said through tell at once.
int16_t edit_radical_boxes(const drill_problem& p, char* text, int size, void (*tell)(const char*));
// The boxes drawn again in attribute, as typed: an answer once right.
void show_radical_boxes(uint16_t attribute);

// ---- drill_help_page.cpp: the first page of F1 in a problem ----

// What the drill in hand asks and how its answer is typed, with an example in
// its own answer form, on a page of its own; the screen comes back after a
// key.
void drill_help_page();

// ---- summary_screen.cpp: the end of a set ([ DR 02 ]) ----

enum summary_choice { choose_again, choose_level, choose_menu, choose_practice, choose_next };

// The scores of the set (the problems answered, when F9 ended it early), its
// grade and its missed problems, and the tune of a 100% set; what the
// student chooses next. practised: the missed problems were already
// practised again, and R is no longer offered. During a pre-program only
// Enter (the next set) and M (the menu, the pre-program ended) choose.
summary_choice summary_screen(int32_t seconds, int16_t practised);
// One missed problem in the list of the summary, from the given row: the
// problem in one short line, the wrong tries as typed and the right answers,
// a column that is too long for its width going on in the rows below. The
// rows it took, or 0 when it would need a row past last_row and nothing was
// drawn.
int16_t draw_missed_row(const drill_problem& p, const char (&typed)[max_tries][answer_text_size],
                        int16_t row, int16_t last_row);

// ---- primes_table.cpp: the pop-up of Alt+F6 ----

// The prime numbers below 4,000, a page at a time; the screen comes back.
void prime_table();

// ---- set_so_far.cpp: the pop-up of Alt+F8 ----

// The module, the level and the scores of the set so far in a box; the
// screen comes back after a key.
void set_data();
