// Which file holds each family of the drills of larger numbers, percent,
// money and measures: the drill engine's central makers, mistakes and hints
// hand these families on to them.
#include "drills/drills.h"
#include "drills/drill_check_parts.h"

namespace {

// The three functions are given by position: the maker, then the typical wrong values, then the
// hint. A set serves several families, so its functions must tell them apart themselves.
const family_parts larger_numbers = {make_larger_number, larger_number_mistakes,
                                     larger_number_hint};
const family_parts percents = {make_percent, percent_mistakes, percent_hint};
const family_parts money = {make_money, money_mistakes, money_hint};
const family_parts measures = {make_measure, measure_mistakes, measure_hint};
const family_parts fraction_decimals = {make_fraction_decimal, fraction_decimal_mistakes,
                                        fraction_decimal_hint};
const family_parts mixed_numbers = {make_mixed_number, mixed_number_mistakes, mixed_number_hint};
// Both families share these functions, which test only for fam_formula: another family given this
// set would be treated as distributing.
const family_parts formulas = {make_formula_problem, formula_problem_mistakes,
                               formula_problem_hint};
const family_parts shapes = {make_shape, shape_mistakes, shape_hint};
// The maker tests for fam_prime_factors and fam_lcd and takes the rest as GCF, so a new family
// pointed here needs its own branch there first. The mistakes add nothing for a family they do not
// name.
const family_parts factors = {make_factor_problem, factor_mistakes, factor_hint};
const family_parts lowest_terms = {make_fraction_problem, fraction_problem_mistakes,
                                   fraction_problem_hint};
const family_parts long_columns = {make_long_column, long_column_mistakes, column_hint};
const family_parts radicals = {make_radical_problem, radical_mistakes, radical_hint};

// One row of the lookup: a family and the set that serves it. The row only points to a set defined
// above, so many rows can share one.
struct family_room {
    int16_t family;
    const family_parts* parts;
};

// A family belongs in one row only, since the search stops at the first match and a second row
// would never be reached. The order of the rows is otherwise free.
const family_room rooms[] = {
    {fam_big_add, &larger_numbers},   {fam_big_sub, &larger_numbers},
    {fam_big_times, &larger_numbers}, {fam_big_divide, &larger_numbers},
    {fam_greater, &larger_numbers},   {fam_less, &larger_numbers},
    {fam_expanded, &larger_numbers},  {fam_rounding, &larger_numbers},
    {fam_power, &larger_numbers},     {fam_percent_of, &percents},
    {fam_to_percent, &percents},      {fam_change_pct, &percents},
    {fam_money_count, &money},        {fam_check, &money},
    {fam_make_change, &money},        {fam_sales_tax, &money},
    {fam_measure, &measures},         {fam_metric, &measures},
    {fam_frac_to_decimal, &fraction_decimals}, {fam_frac_sum_top, &fraction_decimals},
    {fam_frac_diff_top, &fraction_decimals},   {fam_frac_add, &fraction_decimals},
    {fam_frac_sub, &fraction_decimals},        {fam_frac_times, &fraction_decimals},
    {fam_frac_divide, &fraction_decimals},
    {fam_mixed_to_fraction, &mixed_numbers}, {fam_fraction_to_mixed, &mixed_numbers},
    {fam_formula, &formulas},         {fam_distribute, &formulas},
    {fam_shape, &shapes},
    {fam_prime_factors, &factors},    {fam_lcd, &factors},
    {fam_gcf, &factors},
    {fam_simplify, &lowest_terms},    {fam_simplify_sum_top, &lowest_terms},
    {fam_simplify_diff_top, &lowest_terms}, {fam_simplify_add, &lowest_terms},
    {fam_simplify_sub, &lowest_terms}, {fam_simplify_times, &lowest_terms},
    {fam_simplify_divide, &lowest_terms},
    {fam_column_many, &long_columns}, {fam_long_digits, &long_columns},
    {fam_square_root, &radicals},     {fam_cube_root, &radicals},
    {fam_root_over_number, &radicals}, {fam_number_over_root, &radicals},
    {fam_root_over_root, &radicals},
};

} // namespace

// For fam_lcd this gives the address of factors, whose maker then goes on to make_lcd. The set is
// a constant of this file that lasts as long as the program, so the caller must not free it.
const family_parts* parts_of_family(int16_t family) {
    for (const family_room& room : rooms)
        if (room.family == family) return room.parts;
    // A family without a row gives null, so a caller has to test the result before using it.
    return nullptr;
}
