// The drill engine of the module programs, the parts that draw nothing: the
// drills of groups 1 to 9 with their skill levels, the problem sets they make,
// the answer forms a child types, the checks of a typed answer and the hints
// for the typical mistakes. The programs elm_q17.exe and upr_q17.exe put these
// on the screen; everything here is plain data and can be tested on its own.
#pragma once

#include <cstdint>

// ---- drill_random.cpp: the random numbers of a set ----

// A small generator of its own (splitmix64), so that a seed gives the same
// problems on every machine and with every standard library.
struct drill_rng {
    uint64_t state;
};

void seed_rng(drill_rng& rng, uint64_t seed);
// A whole number from lo to hi, both included (lo when hi < lo).
int32_t rand_between(drill_rng& rng, int32_t lo, int32_t hi);

// ---- answer_forms.cpp: what a child may type ----

enum answer_form : int16_t {
    form_whole = 0,     // 1200, 1,200, -5
    form_remainder = 1, // 39 R 1: a quotient and a remainder in one field
    form_digits = 2,    // a cell per digit, typed from the right, each checked at once
};
// How many forms there are: they are numbered from 0 without a gap, and a new
// form moves this past itself.
constexpr int16_t answer_form_count = form_digits + 1;

// A value as typed, or as it should be typed: the remainder is 0 in the whole
// form.
struct drill_answer {
    int32_t value;
    int32_t remainder;
};

// Room for any answer the readers take, the widest "-999,999,999 R -999999999".
constexpr int answer_text_size = 32;
constexpr int32_t answer_limit = 999999999; // nine digits at most

// Reads a typed text in the form. 0 and the value when it is of the form; -1
// when it is no try at all (an empty field, a lone minus, a text not of the
// form, a number too long), with the message for the error line in message
// (nullptr when the field was only empty and nothing needs saying).
int16_t parse_whole(const char* text, drill_answer& value, const char*& message);
int16_t parse_remainder(const char* text, drill_answer& value, const char*& message);
int16_t parse_answer(int16_t form, const char* text, drill_answer& value, const char*& message);

// The whole number typed into a form field (a drill's settings, a utility's
// form), read as parse_whole reads an answer; if_none when the text is no
// whole number, an empty field included.
int32_t form_number(const char* text, int32_t if_none);

// An answer as the child would type it: "1,200", "7 R 1" (a remainder of 0 is
// left out), "1200" in digit cells.
void format_answer(int16_t form, const drill_answer& value, char* out, int size);
// A whole number with commas between the thousands: 1205 -> "1,205".
void format_commas(int32_t n, char* out, int size);
struct num_text {
    char s[16];
};
num_text comma_text(int32_t n); // the same, as a value to hand to printf

// ---- drill_catalogue.cpp: the drills and their levels ----

enum drill_family : int16_t {
    fam_how_many,     // 1: count the stars
    fam_after,        // 2
    fam_before,       // 3
    fam_number_line,  // 4
    fam_count_on,     // 5, 25, 27 (step 1, 10, 100)
    fam_count_back,   // 6, 26, 28
    fam_watch,        // 7
    fam_place,        // 8, 9, 10 (place 1, 10, 100)
    fam_tree,         // 11
    fam_add_count,    // 21
    fam_sub_count,    // 22
    fam_table_times,  // 23
    fam_table_divide, // 24
    fam_add_k,        // 41..50
    fam_add_tens,     // 61..69
    fam_two_step_add, // 70
    fam_sub_k,        // 81..89
    fam_sub_tens,     // 101..109
    fam_two_step_sub, // 110
    fam_times_k,      // 121..131
    fam_times_test,   // 132
    fam_times_tens,   // 141..150
    fam_n0_by_n0,     // 151
    fam_three_step,   // 152
    fam_long_times,   // 153
    fam_divide_k,     // 161..170
    fam_divide_test,  // 171
    fam_divide_n0,    // 172
};

constexpr int drill_max_levels = 5;
constexpr int drill_level_name_size = 28;

struct drill_info {
    int16_t module;
    int16_t family;
    int16_t k;             // the module's own number: +3, x 2, / 7, the step of a count
    int16_t levels;        // 1..5
    int16_t default_level; // the level a new student starts at
    const char* level_name[drill_max_levels];
};

// The drill of module m, or nullptr when m is no drill of groups 1 to 9.
const drill_info* find_drill(int16_t module);
// The level to offer: the saved one when it is one of the module's, else the
// default.
int16_t drill_start_level(int16_t module, int16_t saved_level);
// "Level 2: 0-10", or "" for a level the module does not have.
void drill_level_text(int16_t module, int16_t level, char* out, int size);

constexpr int16_t set_size_default = 10;
constexpr int16_t set_size_min = 3;
constexpr int16_t set_size_max = 50;
// The set size to use: a saved count of 3..50, else 10.
int16_t drill_set_size(int16_t saved_count);

// ---- drill_problems.cpp: the problems of a set ----

constexpr int drill_max_fields = 4;
constexpr int drill_max_lines = 12;
constexpr int drill_line_size = 80;

// One problem as it is shown and answered. The lines are drawn one under the
// other in the work area; each "__" in them is an answer field, numbered in
// reading order. A line is shown once the fields above it are done, so that a
// later step of a problem appears when the step before it was answered.
struct drill_problem {
    int16_t module;
    int16_t level;
    int16_t form;   // the answer form of every field
    int16_t fields; // 1..4
    int16_t lines;
    int32_t a, b, c, d; // the problem's own numbers; their meaning is the family's
    drill_answer answer[drill_max_fields];
    int16_t field_line[drill_max_fields];
    char line[drill_max_lines][drill_line_size];
};

constexpr int drill_max_set = set_size_max;

// Fills count problems (at most drill_max_set) of module m at the level.
// Returns the number made: count, or 0 when m is no drill or the level is not
// one of its own. A set asks no fact twice, reversed included (3 + 4 and
// 4 + 3, 7 x 2 and 2 x 7, 6 x __ = 30 and __ x 6 = 30), until the level has
// none left that was not asked; trivial answers (0, or one of the problem's
// own numbers typed back) are at most a fifth of it, save in the drills of
// x 0, x 1 and / 1, and are left out rather than asked beyond that; what the
// levels below ask too comes only where the level's new facts are too few
// (the tables 6 to 9 and the stops at _99 are new by their choice); the ones
// digits of the adding and taking away of 2 to 9 spread.
int16_t make_set(int16_t module, int16_t level, int16_t count, drill_rng& rng, drill_problem* set);

// ---- problem_text.cpp: a problem in one short line ----

// The longest text problem_text writes.
constexpr int problem_text_width = 31;

// The problem whole in one line of at most problem_text_width characters, as
// the list of missed problems names it: every number of the problem whole and
// a "__" where the child typed ("What comes just before 190?", "7 x 2",
// "__ x 2 = 14", "Count by 100s: 2,655, 2,755, __" for the three numbers of a
// count, "Tens portion of 347,215", "38 + 45 in two steps").
void problem_text(const drill_problem& p, char* out, int size);

// ---- try_check.cpp: a try and what is said about it ----

enum try_result : int16_t {
    try_none = 0, // not of the answer form: no try, the field is kept
    try_right = 1,
    try_wrong = 2,
};

constexpr int hint_size = 160; // a hint may take two rows of the screen

// Checks the text typed into field f. A wrong try gives, in say, what the
// child is told: on the first try the module's hint when the answer is its
// typical mistake, else "Not yet - look again."; on the second the hint; on the
// third the right answer, to be typed to go on. try_none gives the form's
// message; try_right leaves say empty.
int16_t check_try(const drill_problem& p, int f, const char* text, int16_t try_number, char* say,
                  int size);
// The digit cells of field f of a problem in the digits form: how many (the
// digits of its answer, placeholder zeros included), and the digit of each,
// cell 0 the ones.
int16_t digit_cells(const drill_problem& p, int f);
int16_t cell_digit(const drill_problem& p, int f, int cell);
// A digit typed into a cell, as check_try: the hint when the digit is the one
// the module's typical mistake puts there, the right digit after the third
// miss.
int16_t check_cell(const drill_problem& p, int f, int cell, int16_t digit, int16_t try_number,
                   char* say, int size);

// ---- drill_mistakes.cpp: the typical mistakes ----

// 1 when a wrong value in field f is the typical mistake of the module.
int16_t typical_mistake(const drill_problem& p, int f, const drill_answer& typed);
// The wrong values of field f that typical_mistake takes for the module's
// mistake, each once, at most max of them into out; how many.
int16_t typical_values(const drill_problem& p, int f, int32_t* out, int max);

// ---- drill_hints.cpp: the hints ----

// The module's hint for field f, filled with the problem's own numbers. It
// shows a way, never the answer.
void drill_hint(const drill_problem& p, int f, const drill_answer& typed, char* out, int size);
