// The drill engine of the module programs, the parts that draw nothing: the
// drills of every group, 1 to 19, with their skill levels, the problem sets they make,
// the answer forms a child types, the checks of a typed answer and the hints
// for the typical mistakes, and what a drill learns of a child: the facts
// kept for review and when a level is mastered. The programs elm_q17.exe and
// upr_q17.exe put these on the screen; everything here is plain data and can
// be tested on its own.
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
// Any 32-bit value, each as likely: the seed of one problem.
uint32_t rand_seed(drill_rng& rng);

// ---- answer_forms.cpp: what a child may type ----

enum answer_form : int16_t {
    form_whole = 0,     // 1200, 1,200, -5
    form_remainder = 1, // 39 R 1: a quotient and a remainder in one field
    form_digits = 2,    // a cell per digit, typed from the right, each checked at once
    form_set = 3,       // {2, 4}: numbers in any order, braces optional, {} empty
    form_decimal = 4,   // 0.375, .375, -2.5, 30
    form_percent = 5,   // 75, 75%, 12.5, -20
    form_money = 6,     // $4.35, 4.35, $5, $2,005.40
    form_as_shown = 7,  // one of the numbers on the screen: 0.5, 3/4, -7 (or an equal value)
    form_fraction = 8,  // 5/12, -1/2, in lowest terms; a whole value typed whole
    form_mixed = 9,     // 1 1/2, -1 1/2, in lowest terms; 3/4 below one, 3 when whole
    form_fraction_or_mixed = 10, // 7/4 or 1 3/4, in lowest terms
    form_near_hundredth = 11, // a decimal of at most 2 places, right within 0.01
    form_factors = 12,  // 2 x 2 x 3 x 5 or 2^2 x 3 x 5: prime factors in any order
    form_square_radical = 13, // 3 √(2) / 2 in three boxes: outside, under the root, bottom
    form_cube_radical = 14,   // 3 cbrt(2) in the same boxes
};
// How many forms there are: they are numbered from 0 without a gap, and a new
// form moves this past itself.
constexpr int16_t answer_form_count = form_cube_radical + 1;

// A value as typed, or as it should be typed: the remainder is 0 in the whole
// form. A value that is not whole is the fraction value / below in lowest
// terms (below 2 or more; 0 for a whole value), so that equal values are
// equal members: 0.5, .50 and 1/2 are all 1 / 2. written tells how the value
// is shown: as a decimal (0) or as a fraction (1).
struct drill_answer {
    int32_t value;
    int32_t remainder;
    int32_t below;
    int16_t written;
};

// Room for any answer the readers take: the widest whole and remainder
// ("-999,999,999 R -999999999"), a set of nine 2-digit numbers.
constexpr int answer_text_size = 40;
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
// ---- factor_problems.cpp: the factors form ----

// Reads a list of factors, as parse_whole: the value is their product (more
// than answer_limit when it is bigger) and the remainder the first factor
// typed that is not prime (factor_zero for a 0), 0 when every one is.
constexpr int32_t factor_zero = -1;
int16_t parse_factors(const char* text, drill_answer& value, const char*& message);
// The prime factors of n in rising order, "2 x 2 x 3 x 5", or with powers
// ("2^11") where the plain list would be factor_text_width long or more.
constexpr int factor_text_width = 30;
void format_factors(int32_t n, char* out, int size);

// ---- radical_forms.cpp: the radical forms ----

// An answer of a radical form is outside root(under) / bottom: value the
// outside number, remainder the number under the root, below the bottom,
// each 1 where its box is left blank. Its text is "3 √(2) / 2", the root
// sign CP437's (root_sign_text), or "sqrt(2)"; "3 cbrt(2)" for a cube root;
// a part of 1 is left out ("√(2) / 2", "2 √(3)", "2 / 3").
inline constexpr char root_sign_text[] = "\xFB";
constexpr int radical_boxes = 3; // outside, under the root, bottom
bool is_radical_form(int16_t form);
int16_t parse_radical(int16_t form, const char* text, drill_answer& value, const char*& message);
void format_radical(int16_t form, const drill_answer& value, char* out, int size);
// The text of the answer typed into the boxes, each a whole number or blank:
// 0 with the text; -1 when all are blank (no message) or a box holds no
// whole number, the root a number below 1 or the bottom one below 1 (with
// the message).
int16_t radical_boxes_text(int16_t form, const char* const (&box)[radical_boxes], char* out,
                           int size, const char*& message);
// outside root(under) / bottom in its simplest form: no square (cube) factor
// above 1 left under the root, outside and bottom with no common factor.
// written is -1 when there is none (under or bottom below 1, too large).
drill_answer simplest_radical(int16_t form, int64_t outside, int64_t under, int64_t bottom);

// ---- decimal_forms.cpp: decimals, per cents, money, a number as shown ----

// The readers of the forms that are not whole numbers, as parse_whole: 0
// and the exact value, or -1 with the message (nullptr for an empty field).
int16_t parse_decimal(const char* text, drill_answer& value, const char*& message);
int16_t parse_percent(const char* text, drill_answer& value, const char*& message);
int16_t parse_money(const char* text, drill_answer& value, const char*& message);
int16_t parse_as_shown(const char* text, drill_answer& value, const char*& message);
// n / d in lowest terms as an answer (d not 0): below 0 when it is whole.
drill_answer exact_value(int64_t n, int64_t d);
// The decimal places of a value (0 for a whole one); -1 when it has no end
// as a decimal (1/3).
int16_t decimal_places(const drill_answer& value);
// A number given in hundredths, thousandths (scaled, places) written as a
// decimal with its places as given: (1250, 2) -> "12.50", (-25, 1) -> "-2.5",
// commas between the thousands of the whole part.
void format_fixed(int64_t scaled, int places, char* out, int size);
// The same with the trailing zeros left off, and the point when nothing
// follows it: (1250, 2) -> "12.5", (300, 2) -> "3".
void format_decimal(int64_t scaled, int places, char* out, int size);
// An amount of cents as money: 200540 -> "$2,005.40".
void format_money(int64_t cents, char* out, int size);
// A value in a decimal form written as the child would type it: "0.375",
// "12.5%", "$4.35", "2/3"; the answer of the form's value.
void format_exact(int16_t form, const drill_answer& value, char* out, int size);
// A value scaled to the given places, where it has no more of them:
// 1 / 2 at 2 places is 50.
int64_t scaled_value(const drill_answer& value, int places);

// A whole number with commas between the thousands: 1205 -> "1,205".
void format_commas(int32_t n, char* out, int size);
struct num_text {
    char s[16];
};
num_text comma_text(int32_t n); // the same, as a value to hand to printf

// ---- fraction_forms.cpp: fractions and mixed numbers ----

// The readers of the fraction forms, as parse_whole. A value in lowest terms
// is value / below (below 0 when whole); one typed in other terms (10/24,
// 6/2, 2 2/4) keeps the top and bottom typed, the whole taken in, and has
// remainder 1, so that it is never the right answer. A bottom of 0 is no try.
int16_t parse_fraction(const char* text, drill_answer& value, const char*& message);
int16_t parse_mixed(const char* text, drill_answer& value, const char*& message);
int16_t parse_fraction_or_mixed(const char* text, drill_answer& value, const char*& message);
bool is_fraction_form(int16_t form);
// What the fraction-or-mixed form asks for, the message of a text not of it.
extern const char fraction_or_mixed_message[];
// A value as the form writes it: "11/4", "-1/2", "3"; "2 3/4" in the mixed
// forms where it is more than one.
void format_fraction(int16_t form, const drill_answer& value, char* out, int size);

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
    fam_column_add,   // 181, 182 (k 1: with regrouping)
    fam_column_sub,   // 183, 184 (k 1: with regrouping)
    fam_column_times, // 185
    fam_column_divide, // 186
    fam_compare,      // 187, 188 (k 1: the greater, 0: the less)
    fam_order_three,  // 189
    fam_set_both,     // 190
    fam_set_either,   // 191
    fam_side_by_side, // 192, 199 (k 1: with negatives)
    fam_count_signed, // 193, 194 (k 1: forwards, -1: back)
    fam_add_signed,   // 195
    fam_sub_signed,   // 196
    fam_times_signed, // 197
    fam_divide_signed, // 198
    fam_big_add,      // 201
    fam_big_sub,      // 202
    fam_big_times,    // 203
    fam_big_divide,   // 204
    fam_greater,      // 205
    fam_less,         // 206
    fam_expanded,     // 207
    fam_rounding,     // 208
    fam_power,        // 209
    fam_percent_of,   // 210
    fam_to_percent,   // 211
    fam_change_pct,   // 212
    fam_money_count,  // 221
    fam_check,        // 222
    fam_make_change,  // 223
    fam_sales_tax,    // 224
    fam_measure,      // 241..245: k is the measure (measure_kind)
    fam_metric,       // 246
    fam_formula,      // 261
    fam_distribute,   // 264
    fam_mixed_to_fraction, // 262
    fam_fraction_to_mixed, // 263
    fam_frac_to_decimal, // 341
    fam_frac_sum_top,    // 342
    fam_frac_diff_top,   // 343
    fam_frac_add,        // 344
    fam_frac_sub,        // 345
    fam_frac_times,      // 346
    fam_frac_divide,     // 347
    fam_shape,        // 281..289: k is the figure (shape_kind)
    fam_prime_factors, // 301
    fam_lcd,          // 302
    fam_gcf,          // 303
    fam_simplify,          // 321
    fam_simplify_sum_top,  // 322
    fam_simplify_diff_top, // 323
    fam_simplify_add,      // 324
    fam_simplify_sub,      // 325
    fam_simplify_times,    // 326
    fam_simplify_divide,   // 327
    fam_column_many,  // 265: a column of 4 to 6 numbers
    fam_long_digits,  // 266: two numbers of up to 30 digits, added or multiplied
    fam_square_root,  // 304
    fam_cube_root,    // 305
    fam_root_over_number, // 361: (k sqrt(a)) / b
    fam_number_over_root, // 362: a / (k sqrt(b))
    fam_root_over_root,   // 363: (k sqrt(a)) / sqrt(b)
};

// The measures of 241 to 245, the k of their drills.
enum measure_kind : int16_t {
    measure_seconds = 1, // hr, min, sec to sec
    measure_minutes = 2, // days, hr, min to min
    measure_ounces = 3,  // lb, oz to oz
    measure_pounds = 4,  // tons, lb to lb
    measure_cup_oz = 5,  // qt, pt, cups, oz to oz
};

// The figures of 281 to 289, the k of their drills.
enum shape_kind : int16_t {
    shape_square = 1,
    shape_rectangle = 2,
    shape_cube = 3,
    shape_box = 4,
    shape_angle = 5,    // the third angle of a triangle
    shape_triangle = 6, // the area of a triangle
    shape_circle = 7,
    shape_cylinder = 8,
    shape_cone = 9,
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

// The drill of module m, or nullptr when m is no drill of the catalogue.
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
// Long column work: at most this many numbers one under the other, and this
// many digits in a number or in the answer.
constexpr int long_rows_most = 6;
constexpr int long_digits_most = 32;
constexpr int drill_line_size = 80;
constexpr int set_max_elements = 12; // in a set shown or answered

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
    int16_t round_places; // the places a rounded decimal answer has; 0 when it is exact
    int16_t field_line[drill_max_fields];
    char line[drill_max_lines][drill_line_size];
    // The problem's own seed, from which make_fact makes it again, and 1 when
    // the set brought it back from the facts the module keeps for review.
    uint32_t seed;
    int16_t review;
    // Column work: the digit columns of the numbers written one under the
    // other (0 for a problem that is not column work), and whether a carry
    // cell follows each digit cell but the last of those columns'.
    int16_t columns;
    int16_t carries;
    // A problem of sets: the sets shown, each in rising order, and the set
    // that answers it.
    int16_t sets;
    int16_t set_size[3];
    int16_t set_element[3][set_max_elements];
    int16_t answer_size;
    int16_t answer_element[set_max_elements];
    // 1 when every line is shown from the start, the later fields still
    // empty: the four operations side by side, to be compared.
    int16_t shown_whole;
    // Long column work (265, 266): the numbers written one under the other as
    // digits, ones first, each with its count of digits, and the answer's
    // digits; long_rows is 0 where the numbers of column work are a, b and c.
    // A sum of 30-digit numbers has no room in a machine integer: these
    // digits are the problem.
    int16_t long_rows;
    int16_t long_length[long_rows_most];
    int8_t long_digit[long_rows_most][long_digits_most];
    int16_t answer_length;
    int8_t answer_digit[long_digits_most];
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

// The most review facts a set mixes in, and its share of a set: a third.
constexpr int16_t reviews_per_set = 3;
// make_set with up to reviews_per_set of the given review problems (at most
// a third of the set, the first ones first) mixed in among the new ones,
// each marked review and counted as asked. Every problem is made from its
// own seed, and the set is asked in an order drawn from rng; a table is
// asked line after line and takes no review, and the stops of Watch rise.
int16_t make_review_set(int16_t module, int16_t level, int16_t count, const drill_problem* reviews,
                        int16_t review_count, drill_rng& rng, drill_problem* set);
// 1 when module m keeps its missed facts for review: every drill whose
// problems are made one by one from their seeds (a table's lines are not).
int16_t drill_keeps_facts(int16_t module);
// The problem of module m at the level made from its seed, as make_set made
// it: 1, or 0 when m keeps no facts or the level is not one of its own.
int16_t make_fact(int16_t module, int16_t level, uint32_t seed, drill_problem& p);
// 1 when two problems of one module ask the same fact, reversed included,
// as a set counts them.
int16_t same_drill_fact(const drill_problem& x, const drill_problem& y);

// ---- money_problems.cpp: the drills of money ----

// The payee and the date of the checks of "Cash a Check", which the drill
// program sets from the profile and the clock before it makes a set.
struct check_details {
    char payee[40];
    char date[16];
};
extern check_details check_page;
// An amount of whole dollars in words, as a check writes it:
// 2005 -> "Two thousand five".
void dollars_in_words(int32_t dollars, char* out, int size);

// ---- problem_text.cpp: a problem in one short line ----

// The longest text problem_text writes.
constexpr int problem_text_width = 31;

// The problem whole in one line of at most problem_text_width characters (a
// problem of sets and a long column may be longer, and are broken at their
// blanks, never inside a number of up to 31 digits), as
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

// ---- review_facts.cpp: the missed facts a module keeps for review ----

// A fact missed at the first try is kept for its module, the most recent miss
// first, at most kept_facts_most of them; later sets bring it back until it
// has been right at the first try on review_days_to_drop different days. A
// miss again starts its count over.
constexpr int kept_facts_most = 3;
constexpr int16_t review_days_to_drop = 3;

// One kept fact: the seed and the level that make it again (make_fact), the
// number of different days it was right at the first try since it was last
// missed (0..2), and the last of them, as a day number.
struct kept_fact {
    uint32_t seed;
    int16_t level;
    int16_t right_days;
    int32_t right_day;
};

// The facts a module keeps, the most recent miss first.
struct kept_list {
    kept_fact fact[kept_facts_most];
    int16_t count;
};

// The day of a date yyyymmdd as days since 2000-01-01, kept within
// 0..last_day_number (a date before 2000 is day 0).
constexpr int32_t last_day_number = 65535;
int32_t day_number(int32_t yyyymmdd);

// A kept fact stored in one double: the seed in bits 0..31, the level in bits
// 32..34, the right days in bits 35..36 and the day number in bits 37..52, a
// whole number below 2^53, which a double holds exactly. 0.0 is no fact.
double encode_kept(const kept_fact& f);
// 1 and the fact when stored holds one (a whole number of the layout above,
// a level 1..5 and right days below review_days_to_drop); else 0.
int16_t decode_kept(double stored, kept_fact& f);

// The kept facts of module m from their stored values, in order; a value that
// holds no fact of m (0.0, a damaged one, a level m does not have) is left out.
kept_list read_kept(int16_t module, const double (&stored)[kept_facts_most]);
// The stored values of a list, 0.0 after its last fact.
void write_kept(const kept_list& list, double (&stored)[kept_facts_most]);

// 1 when a kept fact is asked again on the day: every day, save one on which
// it was already right at the first try, so that its rights fall on
// different days.
int16_t review_due(const kept_fact& f, int32_t day);
// The problems of module m's due facts, in the list's order, at most max of
// them; how many.
int16_t review_problems(int16_t module, const kept_list& list, int32_t day, drill_problem* out,
                        int max);
// Problem p answered on the day: missed at the first try, its fact goes to
// the front of the list (its count started over; the oldest fact is lost
// when the list is full); right at the first try, a kept fact of the same
// fact counts the day once, and is dropped on its review_days_to_drop-th.
void note_answer(kept_list& list, const drill_problem& p, int16_t right_at_first_try, int32_t day);

// ---- level_mastery.cpp: when a level is mastered ----

// How a whole set went, by its share right at the first try.
enum set_band : int16_t {
    band_none = 0, // no set
    band_low = 1,  // below 60%
    band_mid = 2,  // 60% to below 90%
    band_high = 3, // 90% or more
};
int16_t band_of_set(int16_t right, int16_t done);

// The last two whole sets at one level of a module: the level (0 = none
// yet), the band of the last set and of the one before it.
struct level_record {
    int16_t level, last, before;
};
// Stored in one int16: the level in bits 0..2, the last band in bits 3..4,
// the one before in bits 5..6. A value of another shape reads as no record.
int16_t encode_level_record(const level_record& r);
level_record decode_level_record(int16_t stored);
// The record after a whole set at the level: the set's band comes last; a
// set at another level than the record's starts the record again.
level_record add_set(const level_record& r, int16_t level, int16_t band);

// The level to offer after the record: the next one after two sets in a row
// of 90% or more, the one below after two below 60%, else 0 (nothing; the top
// and the bottom level offer nothing beyond themselves).
int16_t offered_level(const level_record& r, int16_t levels);

// How the child stands at the record's level, for a parent: mastered (the
// last two sets 90% or more), nearly there, needs practice (the last set
// below 60%), or none before a whole set at the level.
enum level_standing : int16_t { standing_none, standing_mastered, standing_nearly, standing_needs };
int16_t standing_of(const level_record& r);
// "Mastered", "Nearly there", "Needs practice", or "".
const char* standing_text(int16_t standing);
// An answer of field f as the child would type it: format_answer's text, or
// for a set its elements in rising order ("{3, 5}", "{}").
void format_field_answer(const drill_problem& p, int f, char* out, int size);

// ---- set_answers.cpp: the set form ----

constexpr int typed_set_max = 16; // more numbers in one set are refused

// A set as typed: its numbers in rising order, a number typed twice kept
// twice.
struct typed_set {
    int16_t count;
    int16_t element[typed_set_max];
};

// Reads a set: numbers of up to four digits with commas between them, in
// braces or not; "{}" is the empty set. As parse_whole: 0 when the text is a
// set, -1 when it is no try, with the message (nullptr for an empty field).
int16_t parse_set(const char* text, typed_set& set, const char*& message);
// "{3, 5}" for a set of numbers in rising order.
void format_set(const int16_t* element, int count, char* out, int size);
// Whether a number was typed twice in a set; the smallest such in element.
bool repeated_element(const typed_set& set, int16_t& element);

// ---- column_problems.cpp: column work and the long division ----

// One cell of column work, in the order the cells are typed: the column it
// stands in (0 the ones), whether it is a carry cell (above its column) and
// the digit it takes (a carry of 0 is typed as a Space).
struct column_cell {
    int16_t column;
    int16_t carry;
    int16_t value;
};

// The cells of the column work of problem p, in the order they are typed:
// the digits of the answer from the right, each followed, with carries, by
// the carry cell of the next column of the numbers; a last carry is the
// answer's first digit.
int16_t column_cell_count(const drill_problem& p);
column_cell column_cell_at(const drill_problem& p, int cell);
// A subtraction's top digit of column c as regrouped once the columns up to
// done were worked, what is written above it (12 over the 2 of 52 - 27, then
// 4 over the 5); -1 where the top digit is not changed.
int16_t regrouped_top(const drill_problem& p, int column, int done);
// What the cell in hand asks, under the problem: the digits of its column
// and where its result goes ("Tens: 1 + 5 + 7. Type the ones digit of the
// sum here, then the carry for the hundreds.").
void column_guide(const drill_problem& p, int cell, char* out, int size);
// What the child is told when a cell of column work is shown: "The digit is
// 4. Type it to go on.", "The carry is 1. ...", "No carry here: ...".
void cell_answer_text(const drill_problem& p, int f, int cell, char* out, int size);
// How many screen columns apart the digit columns of column work stand: 4,
// or 2 for numbers too long for that (30 digits and their carries in 80
// columns).
int16_t column_spacing(const drill_problem& p);

// ---- shape_problems.cpp: the drills of shapes and solids ----

// The student's own pi for the circle, cylinder and cone, which the drill
// program sets from the profile before it makes a set: kept to 10 places,
// rounded; a value that is no pi at all (0, negative, 10 or more) is 3.14.
void set_drill_pi(double pi);
// A typed decimal of at most 2 places within 0.01 of the answer, compared in
// hundredths.
bool near_hundredth(const drill_answer& typed, const drill_answer& answer);
// What the figure of a shape problem is labelled with: the problem's own
// numbers as its line shows them ("7", "7.5"). given[0..2] are the square's
// side; the rectangle's length and width; the cube's or box's length, width
// and height; the two angles given (the isosceles top angle alone); the
// triangle's base and height; the circle's radius or diameter; the
// cylinder's or cone's radius or diameter and height. An unused one is "".
struct shape_labels {
    int16_t kind; // shape_kind
    char given[3][16];
    int16_t diameter;  // 1 when the round figure is given its diameter
    int16_t isosceles; // 1 when the triangle's top angle alone is given
    // 1 when one of the two angles given is a right angle: given[0] is then
    // that one.
    int16_t right_angle;
};
shape_labels shape_labels_of(const drill_problem& p);

// ---- fraction_problems.cpp: the fractions of 321 to 327, drawn stacked ----

// One number of a problem as it is drawn: a whole (alone, or beside its
// fraction in a mixed number) and a fraction's top over its bottom (the
// top may be a sum: "4 + 8"); bottom 0 when there is no fraction.
struct stacked_number {
    int16_t has_whole;
    int32_t whole;
    char top[24];
    int32_t bottom;
};
// A problem of one or two numbers, the sign between them.
struct stacked_problem {
    int16_t numbers;
    stacked_number number[2];
    char sign;
};
// 1 and its numbers when problem p is drawn stacked; 0 for a problem of
// another drill.
int16_t stacked_parts(const drill_problem& p, stacked_problem& s);
