// The written methods of modules 181 to 186: adding, taking away and
// multiplying in columns, answered a cell at a time from the right with the
// carries typed between the digits; the subtraction's regrouping written
// above its columns; and the division with a remainder. The problems, the
// order of their cells, what each cell asks, and the mistakes and hints of
// each column. The long columns of 265 and 266 are worked here too, from
// the digits their problems hold.
#include "drills/drills.h"
#include "drills/drill_check_parts.h"

#include <cstdio>
#include <cstring>

namespace {

const char* const place_plural[] = {"ones",      "tens",          "hundreds",
                                    "thousands", "ten thousands", "hundred thousands"};
const char* const place_single[] = {"one",      "ten",          "hundred",
                                    "thousand", "ten thousand", "hundred thousand"};
const char* const place_title[] = {"Ones",      "Tens",          "Hundreds",
                                   "Thousands", "Ten thousands", "Hundred thousands"};
constexpr int place_count = 6;

// A column past the hundred thousands of a long number, by its place from
// the right: "7th column", "22nd column", which also heads a sentence. A
// few texts at a time, so that one message may name two columns.
const char* counted_column(int column) {
    static char names[4][24];
    static int next = 0;
    char* name = names[next];
    next = (next + 1) % 4;
    int n = column + 1;
    const char* suffix = n % 100 / 10 == 1 ? "th"
                         : n % 10 == 1     ? "st"
                         : n % 10 == 2     ? "nd"
                         : n % 10 == 3     ? "rd"
                                           : "th";
    std::snprintf(name, sizeof names[0], "%d%s column", n, suffix);
    return name;
}

const char* plural(int column) {
    return column < place_count ? place_plural[column] : counted_column(column);
}
const char* single(int column) {
    return column < place_count ? place_single[column] : counted_column(column);
}
const char* title(int column) {
    return column < place_count ? place_title[column] : counted_column(column);
}

int16_t digit_at(int32_t n, int column) {
    if (n < 0) n = -n;
    for (int i = 0; i < column; i++)
        n /= 10;
    return static_cast<int16_t>(n % 10);
}

// Whether number n has a digit in the column: the columns left of its first
// digit are empty on paper.
bool reaches(int32_t n, int column) {
    return column < digit_count(n);
}

bool is_times(const drill_problem& p) {
    int16_t family = find_drill(p.module)->family;
    return family == fam_column_times || (family == fam_long_digits && p.level >= 4);
}

bool is_long(const drill_problem& p) {
    return p.long_rows > 0;
}

// ---- the numbers one under the other ----

// How many numbers stand in the column: a long problem's rows, else a, b
// and c as p.d says.
int row_count(const drill_problem& p) {
    return is_long(p) ? p.long_rows : p.d;
}

int32_t short_row(const drill_problem& p, int row) {
    const int32_t numbers[] = {p.a, p.b, p.c};
    return numbers[row];
}

int row_length(const drill_problem& p, int row) {
    return is_long(p) ? p.long_length[row] : digit_count(short_row(p, row));
}

int16_t row_digit(const drill_problem& p, int row, int column) {
    if (!is_long(p)) return digit_at(short_row(p, row), column);
    return column < p.long_length[row] ? p.long_digit[row][column] : 0;
}

// Whether a row has a digit in the column: the columns left of its first
// digit are empty on paper.
bool row_reaches(const drill_problem& p, int row, int column) {
    return column < row_length(p, row);
}

// The one digit a product is multiplied by.
int16_t multiplier(const drill_problem& p) {
    return is_long(p) ? p.long_digit[1][0] : static_cast<int16_t>(p.b);
}

int answer_length(const drill_problem& p) {
    return p.answer_length > 0 ? p.answer_length : digit_count(p.answer[0].value);
}

int16_t answer_digit_at(const drill_problem& p, int column) {
    if (p.answer_length == 0) return digit_at(p.answer[0].value, column);
    return column < p.answer_length ? p.answer_digit[column] : 0;
}

bool is_sub(const drill_problem& p) {
    return find_drill(p.module)->family == fam_column_sub;
}

// ---- the columns of a sum and of a product ----

int32_t column_total(const drill_problem& p, int column);

// The carry written above the column: the tens of the column to its right.
int16_t carry_into(const drill_problem& p, int column) {
    if (column == 0 || column > p.columns) return 0;
    return static_cast<int16_t>(column_total(p, column - 1) / 10);
}

// What a column of a sum adds up to, or a column of a product comes to,
// its carry included.
int32_t column_total(const drill_problem& p, int column) {
    int32_t carry = carry_into(p, column);
    if (is_times(p)) return multiplier(p) * row_digit(p, 0, column) + carry;
    for (int row = 0; row < row_count(p); row++)
        carry += row_digit(p, row, column);
    return carry;
}

// A column of the long numbers that comes to 9 without its carry and to 10
// with it: the carry goes on from it again, the step a run of 9s loses.
bool carried_again(const drill_problem& p, int column) {
    if (find_drill(p.module)->family != fam_long_digits || column >= p.columns) return false;
    return carry_into(p, column) == 1 && column_total(p, column) == 10;
}

// A column's carry of 2 or more, where carrying just one is the mistake.
bool carry_of_tens(const drill_problem& p, int column) {
    return find_drill(p.module)->family == fam_column_many && column > 0 &&
           carry_into(p, column) >= 2;
}

// The numbers a column works, as a child says them: "1 + 5 + 7" (the carry
// first), "6 x 4 + 4"; with_carry 0 leaves the carry out.
void column_terms(const drill_problem& p, int column, bool with_carry, char* out, int size) {
    int16_t carry = with_carry ? carry_into(p, column) : 0;
    if (is_times(p)) {
        if (carry > 0)
            say_text(out, size, "%d x %d + %d", multiplier(p), row_digit(p, 0, column), carry);
        else
            say_text(out, size, "%d x %d", multiplier(p), row_digit(p, 0, column));
        return;
    }
    out[0] = '\0';
    int at = 0;
    auto term = [&](int value) {
        at += std::snprintf(out + at, static_cast<size_t>(size - at), "%s%d", at ? " + " : "",
                            value);
    };
    if (carry > 0) term(carry);
    for (int row = 0; row < row_count(p) && at < size; row++)
        if (row_reaches(p, row, column)) term(row_digit(p, row, column));
}

// How many numbers of a sum have a digit in the column, its carry counted.
int terms_in(const drill_problem& p, int column) {
    int n = carry_into(p, column) > 0;
    for (int row = 0; row < row_count(p); row++)
        n += row_reaches(p, row, column);
    return n;
}

// A column that carries again, as a child says it, the carry last:
// "9 + 0 + 1 = 10: carry again.", "3 x 3 + 1 = 10: carry again."
void carry_again_hint(const drill_problem& p, int column, char* out, int size) {
    char terms[64];
    int at = 0;
    terms[0] = '\0';
    if (is_times(p)) {
        at = std::snprintf(terms, sizeof terms, "%d x %d", multiplier(p), row_digit(p, 0, column));
    } else {
        for (int row = 0; row < row_count(p) && at < 60; row++)
            if (row_reaches(p, row, column))
                at += std::snprintf(terms + at, sizeof terms - static_cast<size_t>(at), "%s%d",
                                    at ? " + " : "", row_digit(p, row, column));
    }
    say_text(out, size, "%s + %d = %d: carry again.", terms, carry_into(p, column),
             column_total(p, column));
}

// ---- the regrouping of a subtraction ----

// The top digits of a subtraction once the columns 0..done were worked,
// each regrouped where the digit under it was bigger: a ten taken from the
// next column, through its 0s.
void regroup(const drill_problem& p, int done, int16_t* top) {
    for (int i = 0; i < p.columns; i++)
        top[i] = digit_at(p.a, i);
    for (int i = 0; i <= done && i < p.columns; i++) {
        if (top[i] >= digit_at(p.b, i)) continue;
        int j = i + 1;
        while (j < p.columns && top[j] == 0)
            j++;
        if (j >= p.columns) return; // never: the top number is the bigger
        top[j]--;
        for (int k = i + 1; k < j; k++)
            top[k] = 9;
        top[i] = static_cast<int16_t>(top[i] + 10);
    }
}

// The top digit of a column as it stands before the column is worked.
int16_t top_before(const drill_problem& p, int column) {
    int16_t top[12];
    regroup(p, column - 1, top);
    return top[column];
}

// ---- the problems ----

// A number of `digits` digits, the first 1..9, the others lo..hi.
int32_t number_of(drill_rng& r, int digits) {
    return rand_between(r, power_of_ten(digits - 1), power_of_ten(digits) - 1);
}

int column_width(const drill_problem& p) {
    return column_spacing(p) * p.columns + 1;
}

// A column line: the row's digits column_spacing apart, its ones at the
// right of a line as wide as the columns, the sign at its left.
void column_line(drill_problem& p, int row, char sign) {
    char text[drill_line_size];
    int width = column_width(p), step = column_spacing(p);
    std::memset(text, ' ', static_cast<size_t>(width));
    text[width] = '\0';
    if (sign != ' ') text[0] = sign;
    for (int i = 0; i < row_length(p, row); i++)
        text[width - 1 - step * i] = static_cast<char>('0' + row_digit(p, row, i));
    add_line(p, "%s", text);
}

bool has_carry(const drill_problem& p) {
    for (int i = 1; i < p.columns; i++)
        if (carry_into(p, i) > 0) return true;
    return false;
}

// 181 and 182: two numbers (three at 182's level 5); 181 never regroups,
// 182 always does somewhere.
void make_column_add(drill_problem& p, const drill_info& d, drill_rng& r) {
    static const int top_digits[] = {2, 2, 3, 4, 3}, bottom_digits[] = {1, 2, 3, 4, 3};
    int da = top_digits[p.level - 1], db = bottom_digits[p.level - 1];
    p.d = p.level == 5 ? 3 : 2;
    p.columns = static_cast<int16_t>(da);
    p.carries = d.k;
    if (d.k == 0) {
        // Digit by digit, no column over 9, every digit of the second
        // number below the top one's.
        int32_t a = 0, b = 0;
        for (int i = da - 1; i >= 0; i--) {
            int lead_b = i == db - 1;
            int32_t ai = rand_between(r, i == da - 1 ? 1 : 0, i < db ? 9 - lead_b : 9);
            int32_t bi = i < db ? rand_between(r, lead_b, 9 - ai) : 0;
            a = a * 10 + ai;
            b = b * 10 + bi;
        }
        p.a = a;
        p.b = b;
    } else {
        for (int attempt = 0; attempt < 100; attempt++) {
            p.a = number_of(r, da);
            p.b = number_of(r, db);
            p.c = p.d == 3 ? number_of(r, db) : 0;
            if (has_carry(p) || column_total(p, p.columns - 1) >= 10) break;
        }
    }
    write_column_lines(p, '+');
    add_answer(p, p.a + p.b + p.c);
}

// 183 and 184: the top number the bigger; 183 takes a smaller digit from
// each, 184 regroups somewhere, at its level 4 across a 0 of the tens.
void make_column_sub(drill_problem& p, const drill_info& d, drill_rng& r) {
    // The digits of the two numbers at each level of 183 and of 184.
    static const int top_digits[2][5] = {{2, 2, 3, 4, 0}, {2, 2, 3, 3, 4}};
    static const int bottom_digits[2][5] = {{1, 2, 3, 4, 0}, {1, 2, 3, 3, 4}};
    int da = top_digits[d.k][p.level - 1], db = bottom_digits[d.k][p.level - 1];
    p.d = 2;
    p.columns = static_cast<int16_t>(da);
    p.carries = 0;
    if (d.k == 0) {
        int32_t a = 0, b = 0;
        for (int i = da - 1; i >= 0; i--) {
            int lead_b = i == db - 1;
            int32_t ai = rand_between(r, i == da - 1 ? 1 + (da == db) : lead_b, 9);
            int32_t bi = i < db ? rand_between(r, lead_b, ai - (i == da - 1 && da == db)) : 0;
            a = a * 10 + ai;
            b = b * 10 + bi;
        }
        p.a = a;
        p.b = b;
    } else if (p.level == 4) {
        int32_t h = rand_between(r, 2, 9), o = rand_between(r, 0, 8);
        p.a = h * 100 + o;
        p.b = rand_between(r, 1, h - 1) * 100 + rand_between(r, 1, 9) * 10 + rand_between(r, o + 1, 9);
    } else {
        for (int attempt = 0; attempt < 200; attempt++) {
            p.a = number_of(r, da);
            p.b = number_of(r, db);
            if (p.a <= p.b) continue;
            bool borrow = false;
            for (int i = 0; i < db; i++)
                borrow = borrow || top_before(p, i) < digit_at(p.b, i);
            if (borrow) break;
        }
    }
    write_column_lines(p, '-');
    add_answer(p, p.a - p.b);
}

// 185: a number times one digit, typed with its carries; level 1 carries
// nothing.
void make_column_times(drill_problem& p, drill_rng& r) {
    static const int top_digits[] = {2, 2, 3, 4};
    int da = top_digits[p.level - 1];
    p.d = 2;
    p.columns = static_cast<int16_t>(da);
    p.carries = 1;
    if (p.level == 1) {
        p.b = rand_between(r, 2, 4);
        int32_t a = 0;
        for (int i = 0; i < da; i++)
            a = a * 10 + rand_between(r, 1, 9 / p.b);
        p.a = a;
    } else {
        for (int attempt = 0; attempt < 100; attempt++) {
            p.a = number_of(r, da);
            p.b = rand_between(r, 2, 9);
            if (has_carry(p)) break;
        }
    }
    write_column_lines(p, 'x');
    add_answer(p, p.a * p.b);
}

// 186: a division with its remainder, on one line.
void make_column_divide(drill_problem& p, drill_rng& r) {
    int32_t divisor = rand_between(r, 2, 9), quotient = 1, remainder = 0;
    if (p.level <= 2) {
        quotient = rand_between(r, (10 + divisor - 1) / divisor, (99 - divisor + 1) / divisor);
        if (p.level == 2) remainder = rand_between(r, 1, divisor - 1);
    } else if (p.level == 3) {
        // No 0 in the quotient: that is level 4's.
        for (int attempt = 0; attempt < 100; attempt++) {
            quotient = rand_between(r, (100 + divisor - 1) / divisor, (999 - divisor + 1) / divisor);
            if (quotient % 10 != 0 && (quotient < 100 || quotient / 10 % 10 != 0)) break;
        }
        remainder = rand_between(r, 0, divisor - 1);
    } else {
        // A 0 inside the quotient: 102 for 612 / 6, 20 for 123 / 6.
        for (int attempt = 0; attempt < 100; attempt++) {
            int32_t top = (999 - divisor + 1) / divisor;
            quotient = rand_between(r, 0, 1) ? 100 * rand_between(r, 1, 9) + rand_between(r, 0, 9)
                                  : 10 * rand_between(r, 1, 9);
            if (quotient <= top && quotient * divisor >= 100) break;
        }
        remainder = rand_between(r, 0, divisor - 1);
    }
    p.a = quotient * divisor + remainder;
    p.b = divisor;
    p.form = form_remainder;
    add_line(p, "%s / %d = __", comma_text(p.a).s, divisor);
    add_answer(p, quotient, remainder);
}

// ---- the mistakes ----

// A sum with its carries lost: each column's ones digit alone, the last
// column whole.
int32_t carries_lost(const drill_problem& p) {
    int32_t value = 0;
    for (int i = 0; i < p.columns; i++) {
        int32_t total = column_total(p, i) - carry_into(p, i);
        value += (i == p.columns - 1 ? total : total % 10) * power_of_ten(i);
    }
    return value;
}

// 181: the shorter number put under the left digits of the longer: 92 for
// 42 + 5.
int32_t shifted_left(const drill_problem& p) {
    return p.a + p.b * power_of_ten(digit_count(p.a) - digit_count(p.b));
}

// 184: in each column the smaller digit taken from the larger: 35 for
// 52 - 27.
int32_t smaller_from_larger(const drill_problem& p) {
    int32_t value = 0;
    for (int i = p.columns - 1; i >= 0; i--) {
        int32_t t = digit_at(p.a, i), b = digit_at(p.b, i);
        value = value * 10 + (t > b ? t - b : b - t);
    }
    return value;
}

// 186: the quotient with its 0s left out (12 for 102), or a 0 too many.
void quotient_zero_slips(candidates& c, int32_t q) {
    int32_t without = 0, place = 1;
    for (int32_t n = q; n > 0; n /= 10)
        if (n % 10 != 0) {
            without += n % 10 * place;
            place *= 10;
        }
    if (without != q) add_whole(c, without);
    add_whole(c, q * 10);
}

// Whether a digit typed into the digit cell of a column is the module's
// typical mistake there.
bool typical_digit(const drill_problem& p, int column, int16_t digit) {
    candidates c{};
    column_mistakes(p, 0, c);
    for (int i = 0; i < c.count; i++)
        if (c.value[i] != p.answer[0].value && digit_at(c.value[i], column) == digit) return true;
    const drill_info& d = *find_drill(p.module);
    if ((d.family == fam_column_add && d.k == 1) || d.family == fam_column_many) {
        int32_t total = column_total(p, column);
        if (column < p.columns && total >= 10 && digit == total / 10 % 10)
            return true; // 1 written for 8 + 6
    }
    if (carried_again(p, column) && digit == 9)
        return true; // the carry into a 9 lost
    if (d.family == fam_column_sub && column < p.columns && reaches(p.b, column)) {
        int16_t now = top_before(p, column), first = digit_at(p.a, column);
        int16_t b = digit_at(p.b, column);
        if (now != first && first >= b && digit == first - b) return true; // the ten given kept
    }
    return false;
}

// ---- the hints ----

void add_digit_hint(const drill_problem& p, int column, char* out, int size) {
    const drill_info& d = *find_drill(p.module);
    if (column >= p.columns) {
        say_text(out, size, "The carry of the %s goes down in front: it is the answer's first digit.",
                 plural(column - 1));
        return;
    }
    if (carried_again(p, column)) {
        carry_again_hint(p, column, out, size);
        return;
    }
    char terms[64];
    column_terms(p, column, true, terms, sizeof terms);
    int32_t total = column_total(p, column);
    bool alone = terms_in(p, column) == 1;
    if (d.k == 0)
        say_text(out, size, "Ones under ones: start at the right. %s: %s.", title(column),
                 alone ? "nothing is under the top digit" : terms);
    else if (total >= 10)
        say_text(out, size, "%s is over 9: write its ones digit, carry the %s.", terms,
                 total >= 20 ? "tens" : "ten");
    else if (alone)
        say_text(out, size, "%s: nothing is added to the top digit.", title(column));
    else
        say_text(out, size, "%s is not over 9: write it whole.", terms);
}

void carry_hint(const drill_problem& p, int column, char* out, int size) {
    if (carried_again(p, column - 1)) {
        carry_again_hint(p, column - 1, out, size);
        return;
    }
    char terms[64];
    column_terms(p, column - 1, true, terms, sizeof terms);
    int32_t total = column_total(p, column - 1);
    if (carry_of_tens(p, column))
        say_text(out, size, "%s: %s. Carry every ten of the column sum, not just one.",
                 title(column - 1), terms);
    else if (total >= 10)
        say_text(out, size, "%s is over 9: write its ones digit, carry the %s.", terms,
                 total >= 20 ? "tens" : "ten");
    else
        say_text(out, size, "%s is not over 9: nothing to carry, press Space.", terms);
}

void sub_digit_hint(const drill_problem& p, int column, char* out, int size) {
    const drill_info& d = *find_drill(p.module);
    int16_t now = top_before(p, column), first = digit_at(p.a, column);
    bool has_bottom = reaches(p.b, column);
    int16_t b = digit_at(p.b, column);
    if (d.k == 0) {
        if (has_bottom)
            say_text(out, size, "Take the bottom from the top: %d - %d.", now, b);
        else
            say_text(out, size, "Nothing is under the top digit: it comes down as it is.");
        return;
    }
    if (has_bottom && now < b) {
        int16_t top[12];
        regroup(p, column - 1, top);
        int j = column + 1;
        while (j < p.columns && top[j] == 0)
            j++;
        if (j == column + 1)
            say_text(out, size, "%d - %d: not enough %s. Regroup a %s: %d - %d.", now, b,
                     plural(column), single(column + 1), now + 10, b);
        else
            say_text(out, size,
                     "%d - %d: not enough %s, and 0 %s. Regroup from the %s, through the 0: "
                     "%d - %d.",
                     now, b, plural(column), plural(column + 1), plural(j), now + 10, b);
    } else if (now != first && has_bottom) {
        say_text(out, size, "The %d of the %s is %d now: it gave one to the %s. Then %d - %d.",
                 first, plural(column), now, plural(column - 1), now, b);
    } else if (now != first) {
        say_text(out, size, "The %d of the %s gave one to the %s, and nothing is under it.", first,
                 plural(column), plural(column - 1));
    } else if (has_bottom) {
        say_text(out, size, "Take the bottom from the top: %d - %d.", now, b);
    } else {
        say_text(out, size, "Nothing is under the top digit: it comes down as it is.");
    }
}

void times_digit_hint(const drill_problem& p, int column, char* out, int size) {
    if (column >= p.columns) {
        say_text(out, size, "The last carry goes down in front: it is the answer's first digit.");
        return;
    }
    if (carried_again(p, column)) {
        carry_again_hint(p, column, out, size);
        return;
    }
    int16_t carry = carry_into(p, column), digit = row_digit(p, 0, column), by = multiplier(p);
    if (carry > 0)
        say_text(out, size, "%d x %d = %d, plus the carry %d.", by, digit, by * digit, carry);
    else
        say_text(out, size, "%d x %d, and no carry to add.", by, digit);
}

// The hint of one cell of column work.
void cell_hint(const drill_problem& p, int cell, char* out, int size) {
    column_cell c = column_cell_at(p, cell);
    if (c.carry)
        carry_hint(p, c.column, out, size);
    else if (is_times(p))
        times_digit_hint(p, c.column, out, size);
    else if (is_sub(p))
        sub_digit_hint(p, c.column, out, size);
    else
        add_digit_hint(p, c.column, out, size);
}

} // namespace

// ---- the cells ----

int16_t column_cell_count(const drill_problem& p) {
    if (p.columns == 0 || p.fields < 1) return 0;
    int digits = answer_length(p);
    int carries = p.carries ? (digits < p.columns ? digits : p.columns - 1) : 0;
    return static_cast<int16_t>(digits + carries);
}

column_cell column_cell_at(const drill_problem& p, int cell) {
    int column = 0;
    bool carry = false;
    for (int at = 0; at < cell; at++) {
        // After a digit comes the carry of the next column, while the
        // numbers have one; after a carry, the digit of its column.
        if (!carry && p.carries && column + 1 < p.columns) {
            carry = true;
            column++;
        } else if (carry) {
            carry = false;
        } else {
            column++;
        }
    }
    int16_t value = carry ? carry_into(p, column) : answer_digit_at(p, column);
    return {static_cast<int16_t>(column), static_cast<int16_t>(carry), value};
}

int16_t regrouped_top(const drill_problem& p, int column, int done) {
    if (column < 0 || column >= p.columns || column >= 12) return -1;
    int16_t top[12];
    regroup(p, done, top);
    return top[column] == digit_at(p.a, column) ? -1 : top[column];
}

void column_guide(const drill_problem& p, int cell, char* out, int size) {
    out[0] = '\0';
    if (p.columns == 0 || cell < 0 || cell >= column_cell_count(p)) return;
    column_cell c = column_cell_at(p, cell);
    int i = c.column;
    if (c.carry) {
        say_text(out, size, "The carry for the %s: the tens of the %s %s, or Space for none.",
                 plural(i), plural(i - 1), is_times(p) ? "product" : "sum");
        return;
    }
    if (i >= p.columns) {
        say_text(out, size, "The carry of the %s goes in front: type it here.", plural(i - 1));
        return;
    }
    char terms[64];
    column_terms(p, i, true, terms, sizeof terms);
    bool last = i == p.columns - 1;
    if (is_sub(p)) {
        if (reaches(p.b, i))
            say_text(out, size, "%s: %d - %d. Type the difference here%s.", title(i),
                     top_before(p, i), digit_at(p.b, i),
                     find_drill(p.module)->k ? "; regroup first if the top digit is too small"
                                             : "");
        else
            say_text(out, size, "%s: nothing is taken away here. Type the top digit here.",
                     title(i));
        return;
    }
    const char* what = is_times(p) ? "product" : "sum";
    if (!is_times(p) && terms_in(p, i) == 1)
        say_text(out, size, "%s: only the top digit. Type it here.", title(i));
    else if (!p.carries)
        say_text(out, size, "%s: %s. Type the sum here.", title(i), terms);
    else if (last)
        say_text(out, size, "%s: %s. Type the ones digit of the %s here; its tens go in front.",
                 title(i), terms, what);
    else
        say_text(out, size, "%s: %s. Type the ones digit of the %s here, then the carry for the %s.",
                 title(i), terms, what, plural(i + 1));
}

int16_t column_spacing(const drill_problem& p) {
    return p.columns > 6 ? 2 : 4;
}

// ---- inside the engine ----

// The lines of column work: the row of the carries, the numbers, the rule,
// and the answer's field ending under the ones.
void write_column_lines(drill_problem& p, char sign) {
    int width = column_width(p);
    add_line(p, "%s", "");
    for (int row = 0; row < row_count(p); row++)
        column_line(p, row, row == row_count(p) - 1 ? sign : ' ');
    char rule[drill_line_size];
    std::memset(rule, '-', static_cast<size_t>(width));
    rule[width] = '\0';
    add_line(p, "%s", rule);
    add_line(p, "%*s", width, "__");
}

void make_column_problem(drill_problem& p, const drill_info& d, drill_rng& r) {
    p.form = form_digits;
    switch (d.family) {
    case fam_column_add:
        make_column_add(p, d, r);
        break;
    case fam_column_sub:
        make_column_sub(p, d, r);
        break;
    case fam_column_times:
        make_column_times(p, r);
        break;
    default:
        make_column_divide(p, r);
        break;
    }
}

void column_mistakes(const drill_problem& p, int f, candidates& c) {
    (void)f;
    const drill_info& d = *find_drill(p.module);
    switch (d.family) {
    case fam_column_add:
        if (d.k == 0 && digit_count(p.b) < digit_count(p.a)) add_whole(c, shifted_left(p));
        if (d.k == 1) add_whole(c, carries_lost(p));
        break;
    case fam_column_sub:
        if (d.k == 0) add_whole(c, p.a + p.b);
        if (d.k == 1) add_whole(c, smaller_from_larger(p));
        break;
    case fam_column_times:
        add_whole(c, carries_lost(p));
        break;
    case fam_column_many:
    case fam_long_digits:
        long_column_mistakes(p, f, c);
        break;
    default:
        quotient_zero_slips(c, p.answer[0].value);
        break;
    }
}

void column_hint(const drill_problem& p, int f, const drill_answer& typed, char* out, int size) {
    (void)f;
    if (p.columns == 0) {
        say_text(out, size,
                 "Remainder less than %d. Every digit brought down gives a quotient digit.", p.b);
        return;
    }
    // The first digit typed that is not the answer's, in the order of the cells.
    int cells = column_cell_count(p);
    for (int cell = 0; cell < cells; cell++) {
        column_cell c = column_cell_at(p, cell);
        if (!c.carry && digit_at(typed.value, c.column) != c.value) {
            cell_hint(p, cell, out, size);
            return;
        }
    }
    cell_hint(p, 0, out, size);
}

int16_t check_column_cell(const drill_problem& p, int cell, int16_t digit, int16_t try_number,
                          char* say, int size) {
    say[0] = '\0';
    if (cell < 0 || cell >= column_cell_count(p)) return try_none;
    column_cell c = column_cell_at(p, cell);
    if (digit == c.value) return try_right;
    if (try_number >= 3) {
        cell_answer_text(p, 0, cell, say, size);
        return try_wrong;
    }
    bool carried_one = carry_of_tens(p, c.column) && digit >= 1 && digit < c.value;
    bool typical = c.carry ? digit == 0 || carried_one : typical_digit(p, c.column, digit);
    if (try_number == 2 || typical)
        cell_hint(p, cell, say, size);
    else
        say_text(say, size, "Not yet - look again.");
    return try_wrong;
}
