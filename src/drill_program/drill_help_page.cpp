// The first page of F1 in a problem: the module and its level, what the
// drill asks, how its answer is typed with an example in the drill's own
// answer form (a whole number, a quotient with its remainder, digit cells
// from the right, a decimal, a percent, money, a number as shown), the
// fields answered in turn, and what the tries do. The
// pages of the editing keys follow it.
#include "drill_program/drill_program.h"

#include "menu/menu.h"
#include "messages/messages.h"
#include "screen/screen.h"

#include <cstdio>

namespace {

// Headings and body lines are all put at this one column, so moving the page sideways means
// changing this number alone. The indent within the page is not here but in the texts: headings
// start with one space, body lines with three.
constexpr int16_t page_column = 5;

// What the drills of a family ask, in one or two lines.
struct family_task {
    // The key task_of compares with the family of the running drill; the place of an entry in the
    // table carries no meaning.
    int16_t family;
    // An entry with a single string leaves line[1] null, since aggregate initialisation zeroes
    // what is not given. The drawing loop relies on that null to stop after one line. A third
    // string would not compile, and the page has no row to spare for it: rows 5 and 6 hold the
    // task and the next heading stands at row 8.
    const char* line[2];
};

// Searched from the top, so if a family were entered twice the first entry would win. A family
// without an entry is no error: its page keeps the heading at row 4 and leaves the task rows
// empty. Each string goes on a row as it is, with no wrapping here, so a long sentence has to be
// split by hand between the two strings.
const family_task family_tasks[] = {
    {fam_how_many, {"Count the stars, in fives and then the rest: how many are there?"}},
    {fam_after, {"Which number comes right after the one shown?"}},
    {fam_before, {"Which number comes just before the one shown?"}},
    {fam_number_line,
     {"A number is missing on the number line: find the step from one number",
      "to the next, then count on to the missing one."}},
    {fam_count_on, {"Go on counting from the numbers shown: the next three, in turn."}},
    {fam_count_back, {"Go on counting back from the numbers shown: the next three, in turn."}},
    {fam_watch,
     {"Watch the counter count up. When it stops, which number comes next?",
      "The space bar makes it go faster; F8 stops it until the next key."}},
    {fam_place,
     {"The number is written as the sum of its places: what is the value of",
      "the place that is missing?"}},
    {fam_tree,
     {"The two numbers on the branches make the number on top: which number",
      "goes in the empty box?"}},
    {fam_add_count, {"Count the stars of both groups together: how many in all?"}},
    {fam_sub_count, {"Count the stars that are not crossed out: how many are left?"}},
    {fam_table_times, {"Say the table line by line: what is each product?"}},
    {fam_table_divide, {"Go through the table line by line: how many times does it fit?"}},
    {fam_add_k, {"Add the two numbers: what is the sum?"}},
    {fam_add_tens, {"Add the tens: what is the sum?"}},
    {fam_two_step_add, {"Add in two steps: first the tens, then the ones."}},
    {fam_sub_k, {"Take the second number from the first: what is left?"}},
    {fam_sub_tens, {"Take the tens away: what is left?"}},
    {fam_two_step_sub, {"Subtract in two steps: first the tens, then the ones."}},
    {fam_times_k, {"Multiply the two numbers: which number goes in the box?"}},
    {fam_times_test, {"Multiply the two numbers: what is the product?"}},
    {fam_times_tens, {"Multiply by the tens: what is the product?"}},
    {fam_n0_by_n0, {"Multiply the two numbers that end in 0: what is the product?"}},
    {fam_three_step,
     {"Multiply in three steps: each part of the number by the other number,",
      "then add the two products."}},
    {fam_long_times,
     {"Multiply in columns: a row for each digit of the bottom number, then",
      "the total of the rows."}},
    {fam_divide_k, {"Divide: how many times does the second number fit into the first?"}},
    {fam_divide_test, {"Divide: how many times does the second number fit into the first?"}},
    {fam_divide_n0, {"Divide: how many times does the second number fit into the first?"}},
    {fam_column_add, {"Add in columns, from the right: the ones first, then the tens."}},
    {fam_column_sub,
     {"Subtract in columns, from the right. Where the top digit is too small,",
      "regroup: take one from the next column."}},
    {fam_column_times,
     {"Multiply each digit of the top number by the bottom one, from the",
      "right, and carry the tens to the next column."}},
    {fam_column_divide,
     {"Divide, digit by digit from the left: how many times does the second",
      "number fit into the first, and what is left over?"}},
    {fam_compare, {"Two numbers: type the one the question asks for."}},
    {fam_order_three, {"Put the three numbers in order, one box after the other."}},
    {fam_set_both, {"Which numbers are in every one of the sets?"}},
    {fam_set_either, {"Which numbers are in at least one of the sets? Each number once."}},
    {fam_side_by_side, {"One pair of numbers, four signs: read each sign, then work its box."}},
    {fam_count_signed, {"Go on counting from the numbers shown, across 0: the next three."}},
    {fam_add_signed, {"Add: a negative number moves to the left on the number line."}},
    {fam_sub_signed, {"Subtract: taking away a negative number moves to the right."}},
    {fam_times_signed, {"Multiply: same signs give +, different signs give -."}},
    {fam_divide_signed, {"Divide: same signs give +, different signs give -."}},
    {fam_big_add, {"Add the two numbers: what is the sum?"}},
    {fam_big_sub, {"Take the second number from the first: what is left?"}},
    {fam_big_times, {"Multiply the two numbers: what is the product?"}},
    {fam_big_divide, {"Divide: how many times does the second number fit into the first?"}},
    {fam_greater, {"Which of the two numbers is greater? Type it as it is shown."}},
    {fam_less, {"Which of the two numbers is less? Type it as it is shown."}},
    {fam_expanded,
     {"Write the number as the sum of its places, the largest first: each",
      "digit times its place value. Or put the places back into the number."}},
    {fam_rounding, {"Round the number to the place that is named."}},
    {fam_power, {"Multiply the base by itself as many times as the power says."}},
    {fam_percent_of, {"What is this percent of the number?"}},
    {fam_to_percent, {"Write the fraction as a percent."}},
    {fam_change_pct,
     {"By what percent did the number change? The change is divided by the",
      "old number; a decrease has a minus."}},
    {fam_money_count, {"Count the coins and bills: how much money is there in all?"}},
    {fam_check,
     {"Read the check: the amount is written in words. Write it in figures,",
      "as a bank teller does before paying the check."}},
    {fam_make_change, {"How much change comes back from the money paid?"}},
    {fam_sales_tax,
     {"Work out the tax on the price, rounded to the cent, and add it to the",
      "price: what is the total?"}},
    {fam_measure, {"Change the measure into the one unit named after the = sign."}},
    {fam_metric, {"Change the length into metres."}},
    {fam_formula,
     {"Put the numbers in for the letters, then work the formula out: x and /",
      "before + and -, the ( ) first. x always means times."}},
    {fam_distribute,
     {"Multiply each part by the number in front, then add (or take away) the",
      "products. Or find the number both parts of a sum are times."}},
    {fam_mixed_to_fraction, {"Write the mixed number as one fraction, in lowest terms."}},
    {fam_fraction_to_mixed,
     {"Write the fraction as a mixed number: the wholes, then what is left,",
      "in lowest terms."}},
    {fam_frac_to_decimal, {"Write the fraction as a decimal: divide the top by the bottom."}},
    {fam_frac_sum_top, {"Add the top first, then write the fraction as a decimal."}},
    {fam_frac_diff_top, {"Subtract the top first, then write the fraction as a decimal."}},
    {fam_frac_add, {"Add the two fractions and write the sum as a decimal."}},
    {fam_frac_sub,
     {"Take the second fraction from the first; write the answer as a",
      "decimal."}},
    {fam_frac_times, {"Multiply the two fractions and write the product as a decimal."}},
    {fam_frac_divide,
     {"Divide the first fraction by the second; write the answer as a",
      "decimal."}},
    {fam_shape,
     {"Work out what the figure asks for from its sides, angles or radius.",
      "Units are never typed."}},
    {fam_prime_factors, {"Write the number as a product of prime factors only."}},
    {fam_lcd, {"Find the lowest common denominator: the smallest number that every",
               "bottom divides."}},
    {fam_gcf,
     {"Find the greatest common factor: the biggest number that divides",
      "them all."}},
    {fam_simplify, {"Simplify the fraction: divide the top and the bottom by the same",
                    "number until no number above 1 divides both."}},
    {fam_simplify_sum_top, {"Add the top first, then simplify the fraction."}},
    {fam_simplify_diff_top, {"Subtract the top first, then simplify the fraction."}},
    {fam_simplify_add, {"Add the two numbers: same bottoms first, then add the tops; give",
                        "the sum in lowest terms."}},
    {fam_simplify_sub, {"Take the second number from the first: same bottoms first; give the",
                        "answer in lowest terms."}},
    {fam_simplify_times, {"Multiply: top x top, bottom x bottom; give the product in lowest",
                          "terms."}},
    {fam_simplify_divide, {"Divide: keep the first, flip the second and multiply; give the",
                           "answer in lowest terms."}},
    {fam_column_many,
     {"Add the column of numbers from the right. A column's sum may carry 2",
      "or more tens: carry them all to the next column."}},
    {fam_long_digits,
     {"Add or multiply the long numbers digit by digit, from the right, with",
      "every carry: a carry can go on through a run of 9s."}},
    {fam_square_root, {"Take the largest square factor out from under the root: its root goes",
                       "outside, the rest stays under the root."}},
    {fam_cube_root, {"Take every triple of equal factors out from under the cube root: each",
                     "comes out as one, the rest stays under it."}},
    {fam_root_over_number, {"Simplify the root, then the fraction of the number outside and the",
                            "bottom."}},
    {fam_number_over_root, {"Take the root out of the bottom: multiply top and bottom by the root,",
                            "then simplify."}},
    {fam_root_over_root, {"Make one root of the fraction and simplify it, with no root left in",
                          "the bottom."}},
};

// How an answer of each form is typed, with an example of the form.
const char* const whole_lines[] = {
    "Type the number, then press Enter to check it.",
    "Like this: 1200, or 1,200 with its comma.",
};
// The example is 15 = 2 x 7 + 1, so quotient 7 and remainder 1; 14 = 2 x 7 leaves 0, which is why
// its R part can be dropped.
const char* const remainder_lines[] = {
    "Type the quotient, R and the remainder, then press Enter.",
    "Like this: 15 / 2 = 7 R 1. The field shows its R from the start: type",
    "the quotient before it, then End and the remainder after it.",
    "A remainder of 0 may be left out: 14 / 2 = 7.",
};
// The plain digit text, reached when a digit problem has neither carries nor columns. In the
// example 7 x 3 = 21 gives the 1 and carries 2, then 4 x 3 + 2 = 14 gives the 4 and the 1, so 141
// is typed as 1, 4, 1.
const char* const digit_lines[] = {
    "Type one digit at a time, from the right: the ones, then the tens.",
    "Each digit is checked as it is typed; there is no Enter.",
    "Like this: for 47 x 3 = 141, type 1, then 4, then 1. Every row of the",
    "product is typed with its zeros at the right, then the total.",
};

// The example alternates digits and carries: 8 + 6 = 14 gives 4 and carry 1, 5 + 7 + 1 = 13 gives
// 3 and carry 1, 4 + 2 + 1 = 7 ends it. That makes the five keys 4, 1, 3, 1, 7 for 734, with no
// Space after the 7.
const char* const carry_lines[] = {
    "Type one digit at a time, from the right: the ones first. After each",
    "digit type the carry for the next column, or Space when there is none.",
    "Like this: for 458 + 276 type 4, 1, 3, 1, 7. Each key is checked as it",
    "is typed; there is no Enter. A last carry is the answer's first digit.",
};
// The example needs no regrouping: 6 - 3 = 3, 8 - 4 = 4, 5 - 2 = 3. Regrouping is told in words
// only, because it changes what is shown above the column and not the order of typing.
const char* const column_lines[] = {
    "Type one digit at a time, from the right: the ones, then the tens.",
    "Each digit is checked as it is typed; there is no Enter.",
    "Like this: for 586 - 243 = 343, type 3, then 4, then 3. Where a column",
    "is regrouped, its new top digits are written above it.",
};
// The braces are optional except for the empty set, where {} is the only thing left to type.
const char* const set_lines[] = {
    "Type the numbers of the set with commas between them, then Enter.",
    "Like this: {3, 5} or 3, 5 - in any order, each number once.",
    "A set with no numbers in it is typed {}.",
};
// At five lines this is the longest of the texts and sets the limit for the others: it fills rows
// 9 to 13, which leaves row 14 for the line about several boxes before the heading at row 15. The
// rounding example is a half, 2.125, which goes up to 2.13.
const char* const decimal_lines[] = {
    "Type the number with a point before its decimals, then press Enter.",
    "Like this: 0.375 or .375, -2.5, or 30 for a whole number.",
    "Zeros at the end of the decimals do not count: 2.50 is 2.5.",
    "Where the problem names places, round to them: 2.125 to 2 places is",
    "2.13.",
};
const char* const near_hundredth_lines[] = {
    "Work it out with the pi shown and round to 2 places, then press Enter.",
    "Like this: 78.50 or 78.5. An answer off by 0.01 counts too.",
};
// The % sign inside this text is why the page passes its lines to snprintf as an argument and not
// as the format.
const char* const percent_lines[] = {
    "Type the percent as a number, then press Enter; the % may be left out.",
    "Like this: 75 or 75%, 12.5, or -20 for a decrease.",
};
// Cents are all or nothing: 89 without a point is whole dollars, but once the point is typed both
// digits have to follow.
const char* const money_lines[] = {
    "Type the dollars, a point and two digits for the cents; the $ may be",
    "left out. Like this: $4.35 or 4.35, $2,005.40, or 89 for $89.00.",
    "The cents always take 2 digits: $4.30, not $4.3.",
};
// Both spellings of the example come to the same product: 2 x 2 x 3 x 5 = 60 and 2^2 x 3 x 5 = 4 x
// 15 = 60.
const char* const factor_lines[] = {
    "Type the prime factors with x between them, in any order, then Enter.",
    "Like this: 60 = 2 x 2 x 3 x 5, or 2^2 x 3 x 5 with a power; X or *",
    "may stand for x. Every factor must be prime: 1 is not.",
};
// The example works out as 18 = 9 x 2, so 3 comes out of the root and 3 / 6 becomes 1 / 2: outside
// 1, under the root 2, bottom 2. The hex escape ends at the bracket because that is no hex digit;
// a digit or a letter from a to f right after it would be read as part of the escape.
const char* const square_radical_lines[] = {
    "Type a number in each box; Tab or Left/Right go from box to box, then",
    "Enter. Like this: \xFB(18) / 6 = 1 \xFB(2) / 2. A blank box counts as 1.",
    "Leave no square factor under the root; the outside and the bottom",
    "share no factor. Esc clears every box.",
};
// In the example 54 = 27 x 2 and 27 = 3 x 3 x 3, so a 3 comes out and the 2 stays.
const char* const cube_radical_lines[] = {
    "Type a number in each box; Tab or Left/Right go from box to box, then",
    "Enter. Like this: cbrt(54) = 3 cbrt(2). A blank box counts as 1.",
    "Leave no cube factor under the root. cbrt is the cube root.",
    "Esc clears every box.",
};
// Here the value counts and not the spelling, so 1/2 matches a shown 0.5, unlike the fraction
// texts below, which ask for lowest terms.
const char* const shown_lines[] = {
    "Type one of the numbers on the screen, as it is shown, then Enter.",
    "Like this: 0.5, 3/4 or -7. The same value in another way counts too:",
    ".5 or 1/2 for 0.5.",
};

// 10/24 has the value of 5/12 with a common factor of 2 left in, which is the case the example
// warns about.
const char* const fraction_lines[] = {
    "Type the top, a slash and the bottom, then press Enter. Like this:",
    "5/12 or -1/2. Give it in lowest terms: 5/12, not 10/24; a whole one",
    "as 3.",
};
// The space between wholes and fraction separates the two numbers: without it 1 1/2 would read as
// 11/2. A leading minus belongs to the whole mixed number.
const char* const mixed_lines[] = {
    "Type the wholes, a space and the fraction, then Enter. Like this:",
    "1 1/2 or -1 1/2. Give it in lowest terms: 2 1/2, not 2 2/4; a whole",
    "one as 3.",
};
// For problems that take either spelling: 7/4 = 1 3/4, since 7 = 4 x 1 + 3. The two texts before
// this one each describe a single spelling.
const char* const either_lines[] = {
    "Type a fraction like 3/5 or a mixed number like 1 2/3, then Enter:",
    "7/4 and 1 3/4 both count. Give it in lowest terms; a whole one as 3.",
};

// A text and its length travel together because the arrays above differ in length and have no null
// at their end.
struct form_lines {
    // Points at one of the constant arrays above, which live as long as the program; nothing here
    // has to be freed.
    const char* const* line;
    // How many strings line holds; reading line[count] would run past the array.
    int count;
};

// Taking the array by reference keeps its length in the type, so N is deduced and the count
// follows when a line is added or removed. Passed as a plain pointer the length would be lost.
template <int N> form_lines lines(const char* const (&line)[N]) {
    return {line, N};
}

// Picks the typing text from the form of the problem, not from its family, so problems of one
// drill may show different texts. Only the digit form needs more than the form itself: its carries
// and columns fields choose between three texts.
form_lines lines_of_form(const drill_problem& p) {
    int16_t form = p.form;
    if (form == form_remainder) return lines(remainder_lines);
    // The three digit tests go from the special to the general. Carries come first, so a problem
    // with carries and columns gets the carry text; with the plain test first, the other two would
    // never be reached.
    if (form == form_digits && p.carries) return lines(carry_lines);
    if (form == form_digits && p.columns > 0) return lines(column_lines);
    if (form == form_digits) return lines(digit_lines);
    if (form == form_set) return lines(set_lines);
    if (form == form_decimal) return lines(decimal_lines);
    if (form == form_percent) return lines(percent_lines);
    if (form == form_money) return lines(money_lines);
    if (form == form_as_shown) return lines(shown_lines);
    if (form == form_fraction) return lines(fraction_lines);
    if (form == form_mixed) return lines(mixed_lines);
    if (form == form_fraction_or_mixed) return lines(either_lines);
    if (form == form_near_hundredth) return lines(near_hundredth_lines);
    if (form == form_factors) return lines(factor_lines);
    if (form == form_square_radical) return lines(square_radical_lines);
    if (form == form_cube_radical) return lines(cube_radical_lines);
    // A form without a test above ends here and is explained as a whole number, so a newly added
    // form needs its own line before this one.
    return lines(whole_lines);
}

// Gives the address of the two-element line array inside the table entry, not a copy. The caller
// may read task[0] and task[1], and has to stop at a null.
const char* const* task_of(int16_t family) {
    // The loop variable has to stay a reference: with a copy, the returned pointer would point
    // into a local that is gone after the return.
    for (const family_task& t : family_tasks)
        if (t.family == family) return t.line;
    // The caller tests for this null before it reads a line.
    return nullptr;
}

// Keeps the column in one place, so callers give only text, colour and row. The text is handed on
// unchanged, with its indent already in it.
void put_line(const char* text, const uint16_t& role, int16_t row) {
    put_text(text, role, row, page_column);
}

} // namespace

// Builds the page from the shared drill state and a fixed grid of rows: title 2, task 4 to 6,
// typing 8 to 14, tries 15 to 18, key prompt 21. The grid holds only while a typing text has at
// most five lines. It needs a drill under way, as drill.info and drill.current are used without a
// test. Nothing in drill is assigned here.
void drill_help_page() {
    const drill_problem& p = drill.problem[drill.current];
    // Has to come before the first drawing call, so that what is kept is the problem's screen and
    // not the help page. It pairs with scr_restore at the end, and there is no return between the
    // two.
    scr_save();
    pop_page_frame();
    // The sizes fit together: a title and a level of at most 47 characters each, one space before
    // and six between make 101 characters, within the 119 that line can hold. Larger title or
    // level buffers need a larger line too.
    char title[48], level[48], line[120];
    module_title(drill.info->module, title, sizeof title);
    drill_level_text(drill.info->module, drill.level, level, sizeof level);
    // From here on line is scratch space, filled anew for each row that is put together.
    std::snprintf(line, sizeof line, " %s      %s", title, level);
    put_line(line, col_1f, 2);
    put_line(" What this drill asks", col_1f, 4);
    int16_t row = 5;
    // A family without a task skips the whole loop. The bound i < 2 is tested before task[i] is
    // read, which matters for a two-line task, where no null follows.
    if (const char* const* task = task_of(drill.info->family))
        for (int i = 0; i < 2 && task[i] != nullptr; i++, row++) {
            std::snprintf(line, sizeof line, "   %s", task[i]);
            put_line(line, col_1e, row);
        }
    // The row is fixed and does not follow from where the task ended: a one-line task leaves rows
    // 6 and 7 blank, a two-line task only row 7.
    put_line(" How to type the answer", col_1f, 8);
    form_lines how = lines_of_form(p);
    row = 9;
    // The row runs on after the loop and is used once more below: three lines fill rows 9 to 11
    // and leave row at 12.
    for (int i = 0; i < how.count; i++, row++) {
        // The text goes in through %s, since some of the lines hold a % of their own; used as the
        // format, "75%," would be taken as a conversion.
        std::snprintf(line, sizeof line, "   %s", how.line[i]);
        put_line(line, col_1e, row);
    }
    // Lands right under the typing text. After the longest one, of five lines, that is row 14, the
    // last before the next heading; a sixth line would push it to row 15, where the heading would
    // be written over it.
    if (p.fields > 1)
        put_line("   The boxes are answered in turn: the next opens once one is right.", col_1e,
                 row);
    put_line(" Tries", col_1f, 15);
    // This text is constant and reads no limit from the drill, so a change to the number of tries
    // or to what follows them has to be made here by hand as well.
    put_line("   Three tries a box. After a wrong try the box is cleared and a hint", col_1e, 16);
    put_line("   follows; after the third the answer is shown: type it to go on.", col_1e, 17);
    put_line("   What is not a number of this form is no try: it stays to be mended.", col_1e, 18);
    put_line(" Enter any key to see the keys of a field: ", col_1f, 21);
    // The page has to be complete before this wait, and the screen is put back only after it; in
    // the other order the help would be gone before it could be read.
    pop_key_wait(23, 75);
    scr_restore();
}
