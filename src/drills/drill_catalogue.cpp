// The drills of every group, 1 to 19 (modules 1 to 363): for every module its
// family, its own number (the +3 of "Add 3", the 7 of "Division by 7", the
// step of a count, the measure of a measures drill), and the skill levels it
// offers with the one a new student starts at.
#include "drills/drills.h"

#include <cstdio>

namespace {

#define L2(a, b)                                                                                   \
    { a, b, nullptr, nullptr, nullptr }
// The names of three levels, as an initializer for level_name. The spare slots are filled with
// nullptr up to the five that the longest list takes, and they must never be printed. The count in
// the row is written by hand beside the list, so a row with this macro has to say 3: the macro
// cannot check it. Commas within the quotes, as in "to 1,000", do not split the arguments.
#define L3(a, b, c)                                                                                \
    { a, b, c, nullptr, nullptr }
// Four names and one empty slot: the row says 4, and level_name[4] is nullptr.
#define L4(a, b, c, d)                                                                             \
    { a, b, c, d, nullptr }
// The longest list, with no empty slot. A sixth level would need a longer macro, room for it in
// level_name, and one more nullptr in each shorter macro.
#define L5(a, b, c, d, e)                                                                          \
    { a, b, c, d, e }

// Lists that more than one module uses are named once here, so a change to one reaches every row
// that names it. The position of a name is its level number: putting a new name in the middle
// gives the levels after it a new meaning for students who have one of them saved. This list is
// for counting on and back by 1 (modules 5 and 6); counting by 10 and by 100 has its own lists in
// the table.
#define COUNT_LEVELS L4("to 20", "to 120", "to 1,000", "to 10,000")
#define NUMBER_LEVELS L5("to 10", "to 20", "to 100", "to 1,000", "to 10,000")
// For the ones and the tens (modules 8 and 9). The hundreds, module 10, cannot use it, since a
// 2-digit number has no hundreds digit: its list begins at "3-digit" and so it starts at level 1,
// where these two start at level 2 with the same "3-digit".
#define PLACE_LEVELS L5("2-digit", "3-digit", "4-digit", "with zero digits", "6-digit")
#define ADD_LEVELS L4("start to 10", "sums to 20", "sums to 100", "sums to 1,000")
// Shared by an adding module (46) and a subtracting one (85), which is why the names speak of the
// start and not of sums. Each stands beside a module of the same family and the same number 5 (45
// and 84) that keeps the usual four levels.
#define FIVES_LEVELS L3("start to 20", "start to 100", "start to 1,000")
// These levels go by the start and by whether the sum passes 100, while the tens added stay fixed
// by the row's number, 10 to 90 in modules 61 to 69.
#define TENS_ADD_LEVELS L4("start 0-9", "sum to 99", "sum past 100", "start to 999")
#define SUB_LEVELS L4("start to 10", "start to 20", "start to 100", "start to 1,000")
#define TENS_SUB_LEVELS L4("start a ten", "start to 99", "start 100-199", "start to 999")
// For the factors 2 to 10. Modules 121 and 122, times 0 and times 1, have three wider ranges of
// their own, up to 1,000, and no missing factor.
#define TIMES_LEVELS L4("0-5", "0-10", "0-12", "missing factor")
// By their names these levels do not widen a range as most others do: level 3 is tables 6 and 7,
// not every table up to 7. Both modules that use the list, 23 and 24, start at level 1.
#define TABLE_LEVELS                                                                               \
    L5("tables 2, 5, 10", "tables 3, 4", "tables 6, 7", "tables 8, 9", "tables 11, 12")
// Used by modules 141 to 150. Those for 10 and 100 start at level 2, those for 20 to 90 at level
// 1, so the start level belongs to the row and not to the list.
#define BY_TENS_LEVELS L4("n 1-9", "n 10-20", "n 10-99", "n 100-999")
#define MIXED_COMPARE_LEVELS                                                                             \
    L5("whole to 1,000,000", "decimals", "fractions", "negatives", "decimals and fractions")
// Only module 181 takes this list. Module 182 spells out the same four names and adds a fifth, so
// a change here has to be made there too if the two are to stay alike.
#define COLUMN_LEVELS L4("2-digit + 1-digit", "2 + 2 digits", "3 + 3 digits", "4 + 4 digits")
#define COMPARE_LEVELS L4("to 20", "to 100", "to 1,000", "to 100,000")
#define SET_LEVELS L4("3-4 numbers to 10", "4-6 numbers to 20", "5-8 numbers to 50", "3 sets")
#define SIDE_LEVELS L4("a to 20, b to 5", "a to 50, b to 10", "a to 100, b to 10", "a to 144, b to 12")
#define SIGNED_COUNT_LEVELS L4("-10 to 10", "-20 to 20", "by 2s, 5s, 10s", "-100 to 100")
#define SIGNED_SUM_LEVELS L4("-10 to 10, one negative", "-20 to 20", "-100 to 100", "three numbers")
// For modules 321 and 322. Module 323 repeats these four names in its own list and adds "negative
// results" as a fifth; keep the two in step.
#define SIMPLIFY_LEVELS L4("halves to tenths", "terms to 50", "to 144", "improper (18/12)")
// All of group 18 uses this list. Bottoms of the first two levels have no prime factor but 2 and
// 5, so their decimals end: for 1/8 decimal_places finds three 2s and gives 3 places, 0.125. From
// "bottoms to 12" on, a bottom such as 3 can come up, and for 1/3 decimal_places gives -1.
#define FRACTION_DECIMAL_LEVELS                                                                        \
    L4("bottoms 2, 4, 5, 10", "bottoms 8, 20, 25, 50", "bottoms to 12", "improper")
#define SIGNED_PRODUCT_LEVELS L4("factors -5 to 5", "factors -10 to 10", "factors -12 to 12", "three factors")
// For the divisors 2 to 10. Dividing by 1, module 161, has its own three ranges and no remainders,
// as there can be none.
#define DIVIDE_LEVELS L4("quotient 0-5", "quotient 0-10", "quotient 0-12", "remainders")

// A row is the module, its family, its own number, how many levels it has, the level to start at,
// and the level names. The start level counts from 1 and must lie within the levels, because
// drill_start_level hands it out unchecked. Group g begins at module 20 * (g - 1) + 1, so group 10
// begins at 181, and the numbers left over at the end of a group have no row. Family and number
// together do not name a row: modules 41 and 42 differ in nothing but the module.
const drill_info drills[] = {
    // Group 1 - Counting and place value
    {1, fam_how_many, 0, 5, 2, L5("1-5", "1-10", "1-20", "20-50", "50-100")},
    {2, fam_after, 1, 5, 2, NUMBER_LEVELS},
    {3, fam_before, 1, 5, 2, NUMBER_LEVELS},
    {4, fam_number_line, 0, 4, 2,
     L4("by 1s to 20", "by 1s to 100", "by 2s, 5s, 10s to 100", "by 10s, 100s to 1,000")},
    {5, fam_count_on, 1, 4, 2, COUNT_LEVELS},
    {6, fam_count_back, 1, 4, 2, COUNT_LEVELS},
    {7, fam_watch, 1, 3, 2,
     L3("to 120, stops at _9", "to 1,111, stops at _9", "to 1,111, stops at _99")},
    {8, fam_place, 1, 5, 2, PLACE_LEVELS},
    {9, fam_place, 10, 5, 2, PLACE_LEVELS},
    {10, fam_place, 100, 4, 1, L4("3-digit", "4-digit", "with zero digits", "6-digit")},
    {11, fam_tree, 0, 4, 2, L4("to 5", "to 10", "to 20", "tens to 100")},
    // Group 2 - Counting on, tables, counting by 10s and 100s
    {21, fam_add_count, 0, 3, 2, L3("sums to 5", "sums to 10", "sums to 20")},
    {22, fam_sub_count, 0, 3, 2, L3("start to 5", "start to 10", "start to 20")},
    {23, fam_table_times, 0, 5, 1, TABLE_LEVELS},
    {24, fam_table_divide, 0, 5, 1, TABLE_LEVELS},
    {25, fam_count_on, 10, 3, 2, L3("from a ten", "from any number, to 100", "to 1,000")},
    {26, fam_count_back, 10, 3, 2, L3("from a ten", "from any number, to 100", "to 1,000")},
    {27, fam_count_on, 100, 3, 2, L3("from a hundred", "from any 3-digit number", "to 10,000")},
    {28, fam_count_back, 100, 3, 2, L3("from a hundred", "from any 3-digit number", "to 10,000")},
    // Group 3 - Adding 2 to 9
    {41, fam_add_k, 2, 4, 2, ADD_LEVELS},
    {42, fam_add_k, 2, 4, 2, ADD_LEVELS},
    {43, fam_add_k, 3, 4, 2, ADD_LEVELS},
    {44, fam_add_k, 4, 4, 2, ADD_LEVELS},
    {45, fam_add_k, 5, 4, 2, ADD_LEVELS},
    {46, fam_add_k, 5, 3, 2, FIVES_LEVELS},
    {47, fam_add_k, 6, 4, 2, ADD_LEVELS},
    {48, fam_add_k, 7, 4, 2, ADD_LEVELS},
    {49, fam_add_k, 8, 4, 2, ADD_LEVELS},
    {50, fam_add_k, 9, 4, 2, ADD_LEVELS},
    // Group 4 - Adding tens
    {61, fam_add_tens, 10, 4, 2, TENS_ADD_LEVELS},
    {62, fam_add_tens, 20, 4, 2, TENS_ADD_LEVELS},
    {63, fam_add_tens, 30, 4, 2, TENS_ADD_LEVELS},
    {64, fam_add_tens, 40, 4, 2, TENS_ADD_LEVELS},
    {65, fam_add_tens, 50, 4, 2, TENS_ADD_LEVELS},
    {66, fam_add_tens, 60, 4, 2, TENS_ADD_LEVELS},
    {67, fam_add_tens, 70, 4, 2, TENS_ADD_LEVELS},
    {68, fam_add_tens, 80, 4, 2, TENS_ADD_LEVELS},
    {69, fam_add_tens, 90, 4, 2, TENS_ADD_LEVELS},
    {70, fam_two_step_add, 0, 3, 2,
     L3("2 + 2 digits, no carry", "2 + 2 digits, carry", "3 + 2 digits")},
    // Group 5 - Subtracting 2 to 9
    {81, fam_sub_k, 2, 4, 2, SUB_LEVELS},
    {82, fam_sub_k, 3, 4, 2, SUB_LEVELS},
    {83, fam_sub_k, 4, 4, 2, SUB_LEVELS},
    {84, fam_sub_k, 5, 4, 2, SUB_LEVELS},
    {85, fam_sub_k, 5, 3, 2, FIVES_LEVELS},
    {86, fam_sub_k, 6, 4, 2, SUB_LEVELS},
    {87, fam_sub_k, 7, 4, 2, SUB_LEVELS},
    {88, fam_sub_k, 8, 4, 2, SUB_LEVELS},
    {89, fam_sub_k, 9, 4, 2, SUB_LEVELS},
    // Group 6 - Subtracting tens
    {101, fam_sub_tens, 10, 4, 2, TENS_SUB_LEVELS},
    {102, fam_sub_tens, 20, 4, 2, TENS_SUB_LEVELS},
    {103, fam_sub_tens, 30, 4, 2, TENS_SUB_LEVELS},
    {104, fam_sub_tens, 40, 4, 2, TENS_SUB_LEVELS},
    {105, fam_sub_tens, 50, 4, 2, TENS_SUB_LEVELS},
    {106, fam_sub_tens, 60, 4, 2, TENS_SUB_LEVELS},
    {107, fam_sub_tens, 70, 4, 2, TENS_SUB_LEVELS},
    {108, fam_sub_tens, 80, 4, 2, TENS_SUB_LEVELS},
    {109, fam_sub_tens, 90, 4, 2, TENS_SUB_LEVELS},
    {110, fam_two_step_sub, 0, 3, 2,
     L3("2 - 2 digits, no regrouping", "2 - 2 digits, regrouping", "3 - 2 digits")},
    // Group 7 - Multiplication facts
    {121, fam_times_k, 0, 3, 2, L3("0-10", "0-100", "0-1,000")},
    {122, fam_times_k, 1, 3, 2, L3("0-10", "0-100", "0-1,000")},
    {123, fam_times_k, 2, 4, 2, TIMES_LEVELS},
    {124, fam_times_k, 3, 4, 2, TIMES_LEVELS},
    {125, fam_times_k, 4, 4, 2, TIMES_LEVELS},
    {126, fam_times_k, 5, 4, 2, TIMES_LEVELS},
    {127, fam_times_k, 6, 4, 2, TIMES_LEVELS},
    {128, fam_times_k, 7, 4, 2, TIMES_LEVELS},
    {129, fam_times_k, 8, 4, 2, TIMES_LEVELS},
    {130, fam_times_k, 9, 4, 2, TIMES_LEVELS},
    {131, fam_times_k, 10, 4, 2, TIMES_LEVELS},
    {132, fam_times_test, 0, 4, 2, L4("tables 0-5", "tables 0-10", "tables 0-12", "tables 6-9")},
    // Group 8 - Multiplying by tens; longer products
    {141, fam_times_tens, 10, 4, 2, BY_TENS_LEVELS},
    {142, fam_times_tens, 20, 4, 1, BY_TENS_LEVELS},
    {143, fam_times_tens, 30, 4, 1, BY_TENS_LEVELS},
    {144, fam_times_tens, 40, 4, 1, BY_TENS_LEVELS},
    {145, fam_times_tens, 50, 4, 1, BY_TENS_LEVELS},
    {146, fam_times_tens, 60, 4, 1, BY_TENS_LEVELS},
    {147, fam_times_tens, 70, 4, 1, BY_TENS_LEVELS},
    {148, fam_times_tens, 80, 4, 1, BY_TENS_LEVELS},
    {149, fam_times_tens, 90, 4, 1, BY_TENS_LEVELS},
    {150, fam_times_tens, 100, 4, 2, BY_TENS_LEVELS},
    {151, fam_n0_by_n0, 0, 4, 2, L4("facts to 5 x 5", "all facts", "n00 x n0", "n00 x n00")},
    {152, fam_three_step, 0, 3, 2, L3("2-digit x 2-5", "2-digit x 2-9", "2-digit x 2-digit")},
    {153, fam_long_times, 0, 4, 2,
     L4("2 x 1 digits", "2 x 2 digits", "3 x 2 digits", "3 x 3 digits")},
    // Group 9 - Division facts
    {161, fam_divide_k, 1, 3, 2, L3("to 10", "to 100", "to 1,000")},
    {162, fam_divide_k, 2, 4, 2, DIVIDE_LEVELS},
    {163, fam_divide_k, 3, 4, 2, DIVIDE_LEVELS},
    {164, fam_divide_k, 4, 4, 2, DIVIDE_LEVELS},
    {165, fam_divide_k, 5, 4, 2, DIVIDE_LEVELS},
    {166, fam_divide_k, 6, 4, 2, DIVIDE_LEVELS},
    {167, fam_divide_k, 7, 4, 2, DIVIDE_LEVELS},
    {168, fam_divide_k, 8, 4, 2, DIVIDE_LEVELS},
    {169, fam_divide_k, 9, 4, 2, DIVIDE_LEVELS},
    {170, fam_divide_k, 10, 4, 2, DIVIDE_LEVELS},
    {171, fam_divide_test, 0, 4, 2,
     L4("divisors 1-5", "divisors 1-10", "divisors 1-12", "divisors 6-9")},
    {172, fam_divide_n0, 0, 4, 2,
     L4("n0 / 10", "(fact x 10) / n0", "(fact x 100) / n0", "remainders")},
    // Group 10 - Written methods, comparing, sets, negatives
    {181, fam_column_add, 0, 4, 2, COLUMN_LEVELS},
    {182, fam_column_add, 1, 5, 2,
     L5("2-digit + 1-digit", "2 + 2 digits", "3 + 3 digits", "4 + 4 digits", "three 3-digit")},
    {183, fam_column_sub, 0, 4, 2,
     L4("2-digit - 1-digit", "2 - 2 digits", "3 - 3 digits", "4 - 4 digits")},
    {184, fam_column_sub, 1, 5, 2,
     L5("2-digit - 1-digit", "2 - 2 digits", "3 - 3 digits", "across a 0", "4 - 4 digits")},
    {185, fam_column_times, 0, 4, 2,
     L4("2 x 1 digits, no carry", "2 x 1 digits", "3 x 1 digits", "4 x 1 digits")},
    {186, fam_column_divide, 0, 4, 2,
     L4("2 / 1 digits, exact", "2 / 1, remainders", "3 / 1 digits", "a 0 in the quotient")},
    {187, fam_compare, 1, 4, 2, COMPARE_LEVELS},
    {188, fam_compare, 0, 4, 2, COMPARE_LEVELS},
    {189, fam_order_three, 0, 5, 2,
     L5("to 20", "to 100", "to 1,000", "to 100,000", "greatest first")},
    {190, fam_set_both, 0, 4, 2, SET_LEVELS},
    {191, fam_set_either, 0, 4, 2, SET_LEVELS},
    {192, fam_side_by_side, 0, 4, 2, SIDE_LEVELS},
    {193, fam_count_signed, 1, 4, 2, SIGNED_COUNT_LEVELS},
    {194, fam_count_signed, -1, 4, 2, SIGNED_COUNT_LEVELS},
    {195, fam_add_signed, 0, 4, 2, SIGNED_SUM_LEVELS},
    {196, fam_sub_signed, 0, 4, 2, SIGNED_SUM_LEVELS},
    {197, fam_times_signed, 0, 4, 2, SIGNED_PRODUCT_LEVELS},
    {198, fam_divide_signed, 0, 4, 2,
     L4("quotients -5 to 5", "quotients -10 to 10", "quotients -12 to 12", "three numbers")},
    {199, fam_side_by_side, 1, 4, 2, SIDE_LEVELS},
    // Group 11 - Larger numbers, decimals, rounding, powers, percent
    {201, fam_big_add, 0, 4, 2, L4("3 + 3 digits", "4 + 4 digits", "5 + 4 digits", "decimals")},
    {202, fam_big_sub, 0, 4, 2, L4("3-digit", "4-digit with zeros", "5-digit", "decimals")},
    {203, fam_big_times, 0, 5, 2,
     L5("2 x 1 digits", "2 x 2 digits", "3 x 2 digits", "decimal x whole", "decimal x decimal")},
    {204, fam_big_divide, 0, 4, 2,
     L4("3 / 1 digits", "4 / 1 digits", "4 / 2 digits", "decimal quotient, 2 places")},
    {205, fam_greater, 0, 5, 2, MIXED_COMPARE_LEVELS},
    {206, fam_less, 0, 5, 2, MIXED_COMPARE_LEVELS},
    {207, fam_expanded, 0, 5, 2,
     L5("3-digit", "4-digit with a 0", "6-digit", "decimals", "back to the number")},
    {208, fam_rounding, 0, 4, 2,
     L4("2-digit to 10s", "3-4 digits to 10s, 100s", "to 1,000s", "decimals")},
    {209, fam_power, 0, 4, 2,
     L4("squares to 12^2", "cubes, 2^n, 10^n", "base 2-9, to 100,000", "exponents 0, 1 too")},
    {210, fam_percent_of, 0, 4, 2,
     L4("10%, 25%, 50%", "multiples of 5%", "any whole %, 2 places", "over 100%")},
    {211, fam_to_percent, 0, 4, 2,
     L4("halves, quarters, tenths", "5ths, 20ths, 25ths, 50ths", "eighths",
        "thirds, sixths, 1 place")},
    {212, fam_change_pct, 0, 3, 2, L3("increases, whole %", "decreases too", "to 1 place")},
    // Group 12 - Money
    {221, fam_money_count, 0, 4, 2,
     L4("1c, 5c, 10c, under $1", "with 25c, under $2", "with $1, $5", "with 50c, $10, $20")},
    {222, fam_check, 0, 4, 2,
     L4("whole dollars to $20", "to $100, with cents", "to $1,000", "to $10,000")},
    {223, fam_make_change, 0, 4, 2, L4("pay $1", "pay $5", "pay $10 or $20", "pay $50 or $100")},
    {224, fam_sales_tax, 0, 4, 2,
     L4("10%, whole dollars", "5%, whole dollars", "5-8%, with cents", "6.5%, 8.25%")},
    // Group 13 - Measures to one unit
    {241, fam_measure, measure_seconds, 4, 2,
     L4("whole minutes", "min to 10 and sec", "min to 60 and sec", "hours too")},
    {242, fam_measure, measure_minutes, 4, 2,
     L4("whole hours to 10", "hours to 10 and min", "to 24 hours", "days too")},
    {243, fam_measure, measure_ounces, 3, 2,
     L3("whole lb to 10", "lb to 10 and oz", "lb to 50 and oz")},
    {244, fam_measure, measure_pounds, 3, 2,
     L3("whole tons to 10", "tons to 10 and lb", "tons to 50 and lb")},
    {245, fam_measure, measure_cup_oz, 3, 2,
     L3("whole cups to 10", "cups and oz", "pints and quarts too")},
    {246, fam_metric, 0, 4, 2, L4("km to m", "cm to m, whole", "cm, mm, decimals", "km and m")},
    // Group 14 - Formulas, mixed numbers, distributing, long columns
    {261, fam_formula, 0, 5, 2,
     L5("one letter", "two letters", "parentheses", "squares", "negatives")},
    {262, fam_mixed_to_fraction, 0, 3, 2, L3("bottoms 2-4", "to 10, whole to 9", "to 12, whole to 20")},
    {263, fam_fraction_to_mixed, 0, 4, 2,
     L4("bottoms 2-4", "to 10, whole to 9", "to 12, whole to 20", "needs simplifying")},
    {264, fam_distribute, 0, 4, 2,
     L4("a x (n0 + b)", "a x 2-digit", "a x (b - c)", "factor out")},
    {265, fam_column_many, 1, 4, 2,
     L4("4 of 1 digit", "4 of 2 digits", "5 of 3 digits", "6 of 4 digits")},
    {266, fam_long_digits, 1, 5, 2,
     L5("10 + 10 digits", "20 + 20 digits", "30 + 30 digits", "30 digits x 2-5",
        "30 digits x 6-9")},
    // Group 15 - Shapes and solids
    {281, fam_shape, shape_square, 4, 2, L4("perimeter", "area", "both", "sides with 1 place")},
    {282, fam_shape, shape_rectangle, 4, 2, L4("perimeter", "area", "both", "sides with 1 place")},
    {283, fam_shape, shape_cube, 4, 2, L4("volume, to 5", "volume, to 10", "surface", "both")},
    {284, fam_shape, shape_box, 4, 2, L4("volume, to 5", "volume, to 10", "surface", "both")},
    {285, fam_shape, shape_angle, 4, 2,
     L4("10s only", "whole degrees", "right triangles", "isosceles, top given")},
    {286, fam_shape, shape_triangle, 3, 2, L3("even base", "whole sides to 20", "1 place")},
    {287, fam_shape, shape_circle, 4, 2,
     L4("circumference from d", "circumference from r", "area from r", "area from d")},
    {288, fam_shape, shape_cylinder, 4, 2,
     L4("r to 3, h to 5", "to 10", "diameter given", "with 1 place")},
    {289, fam_shape, shape_cone, 4, 2,
     L4("r to 3, h to 5", "to 10", "diameter given", "with 1 place")},
    // Group 16 - Factors and roots
    {301, fam_prime_factors, 0, 4, 2, L4("4 to 30", "to 100", "to 500", "to 4,000")},
    {302, fam_lcd, 0, 4, 2, L4("one a multiple", "bottoms to 10", "bottoms to 20", "three fractions")},
    {303, fam_gcf, 0, 4, 2, L4("to 20", "to 50", "to 100", "three numbers")},
    {304, fam_square_root, 0, 4, 2, L4("perfect squares", "to 100", "to 300", "to 1,000")},
    {305, fam_cube_root, 0, 4, 2, L4("perfect cubes", "to 250", "to 1,000", "to 5,000")},
    // Group 17 - Fractions, answers in lowest terms
    {321, fam_simplify, 0, 4, 2, SIMPLIFY_LEVELS},
    {322, fam_simplify_sum_top, 0, 4, 2, SIMPLIFY_LEVELS},
    {323, fam_simplify_diff_top, 0, 5, 2,
     L5("halves to tenths", "terms to 50", "to 144", "improper (18/12)", "negative results")},
    {324, fam_simplify_add, 0, 5, 2,
     L5("same bottoms", "one a multiple", "to 10", "to 12", "mixed")},
    {325, fam_simplify_sub, 0, 5, 2,
     L5("same bottoms", "one a multiple", "to 10", "to 12", "mixed, negatives too")},
    {326, fam_simplify_times, 0, 4, 2,
     L4("whole x fraction", "denominators to 10", "to 12", "mixed numbers")},
    {327, fam_simplify_divide, 0, 4, 2,
     L4("whole and fraction", "denominators to 10", "to 12", "mixed numbers")},
    // Group 18 - Fractions, answers as decimals
    {341, fam_frac_to_decimal, 0, 4, 2, FRACTION_DECIMAL_LEVELS},
    {342, fam_frac_sum_top, 0, 4, 2, FRACTION_DECIMAL_LEVELS},
    {343, fam_frac_diff_top, 0, 4, 2, FRACTION_DECIMAL_LEVELS},
    {344, fam_frac_add, 0, 4, 2, FRACTION_DECIMAL_LEVELS},
    {345, fam_frac_sub, 0, 4, 2, FRACTION_DECIMAL_LEVELS},
    {346, fam_frac_times, 0, 4, 2, FRACTION_DECIMAL_LEVELS},
    {347, fam_frac_divide, 0, 4, 2, FRACTION_DECIMAL_LEVELS},
    // Group 19 - Fractions with square roots
    {361, fam_root_over_number, 0, 4, 2,
     L4("a to 50", "a to 100", "a to 300", "a number before the root")},
    {362, fam_number_over_root, 0, 4, 2,
     L4("b = 2, 3, 5", "b to 20", "square factors", "a number before the root")},
    {363, fam_root_over_root, 0, 4, 2,
     L4("rational results", "a, b to 20", "a, b to 100", "a number before the root")},
};

} // namespace

// The row of a module, or nullptr if it has none. The pointer leads into the constant table, so it
// stays good for the whole run and is not to be freed.
const drill_info* find_drill(int16_t module) {
    // The rows are searched one by one, since the gaps between groups keep a module number from
    // being an index. d has to be a reference: with a copy, the address returned would be that of
    // a local that is gone.
    for (const drill_info& d : drills)
        if (d.module == module) return &d;
    // Reached for numbers outside the table and for those in a gap: 12 to 20, or 200, as group 10
    // ends at 199.
    return nullptr;
}

// The level to open a module at: the saved one where the module still offers it, else the row's
// own start level.
int16_t drill_start_level(int16_t module, int16_t saved_level) {
    const drill_info* d = find_drill(module);
    // 0 is no level, as levels count from 1, so a caller can tell an unknown module by it.
    if (d == nullptr) return 0;
    // Both ends count as valid. Module 212 has 3 levels: a saved 3 is kept, while a saved 4, 0 or
    // -1 falls through to its start level, 2.
    if (saved_level >= 1 && saved_level <= d->levels) return saved_level;
    return d->default_level;
}

// Writes the line that names a level, such as "Level 3: to 1,111, stops at _99" for module 7. An
// unknown module or level leaves an empty string.
void drill_level_text(int16_t module, int16_t level, char* out, int size) {
    // Done before any check, so that out is a proper string on every way out. It also means that
    // size must be at least 1.
    out[0] = '\0';
    const drill_info* d = find_drill(module);
    // The test for nullptr must come first, as the last one reads the row. The upper limit is the
    // row's own count and not 5: past it level_name holds nullptr, which must not reach %s.
    if (d == nullptr || level < 1 || level > d->levels) return;
    // The name goes in as an argument and never as the format, because some names have a % of
    // their own, like "10%, 25%, 50%". Level 1 is at index 0. Text too long for out is cut, still
    // with its ending zero.
    std::snprintf(out, static_cast<size_t>(size), "Level %d: %s", level, d->level_name[level - 1]);
}

// The number of questions saved for a set, if it is within the limits, both ends included.
int16_t drill_set_size(int16_t saved_count) {
    if (saved_count >= set_size_min && saved_count <= set_size_max) return saved_count;
    // A count out of range is not moved to the nearer limit: one above set_size_max gives the
    // default, not the maximum.
    return set_size_default;
}
