// The long columns of modules 265 and 266: a column of four to six numbers
// added with carries of any size, and two numbers of up to 30 digits added,
// or one of them multiplied by a single digit. The numbers and the answer
// are kept as digits, ones first, and worked digit by digit: no machine
// integer could hold a 31-digit sum, and none is used for one. Here are the
// problems, their short names for the list of misses and when two ask the
// same fact; their cells, checks and hints are those of all column work.
#include "drills/drills.h"
#include "drills/drill_check_parts.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

// The levels of 265: how many numbers, and the digits of each.
const int16_t many_rows[] = {4, 4, 5, 6};
const int16_t many_digits[] = {1, 2, 3, 4};
// The levels of 266: the digits of the numbers, and at 4 and 5 the range of
// the one-digit multiplier.
const int16_t long_digits[] = {10, 20, 30, 30, 30};
const int16_t multiplier_lo[] = {0, 0, 0, 2, 6};
const int16_t multiplier_hi[] = {0, 0, 0, 5, 9};

bool long_times(const drill_problem& p) {
    return find_drill(p.module)->family == fam_long_digits && p.level >= 4;
}

// A row of `digits` digits, the first of them 1 to 9; one of a single
// digit from lo to hi.
void draw_row(drill_problem& p, int row, int digits, int lo, int hi, drill_rng& r) {
    p.long_length[row] = static_cast<int16_t>(digits);
    for (int i = 0; i < digits; i++) {
        int first = i == digits - 1;
        p.long_digit[row][i] = static_cast<int8_t>(rand_between(r, first ? lo : 0, hi));
    }
}

// Every long sum carries through a run of 9s somewhere, the step a child
// loses most: a column that carries, then 2 to 4 columns whose digits make
// 9, below the first digits.
void plant_nines(drill_problem& p, drill_rng& r) {
    int run = rand_between(r, 2, 4);
    int start = rand_between(r, 1, p.long_length[0] - 1 - run);
    int top = rand_between(r, 5, 9);
    p.long_digit[0][start - 1] = static_cast<int8_t>(top);
    p.long_digit[1][start - 1] = static_cast<int8_t>(rand_between(r, 10 - top, 9));
    for (int column = start; column < start + run; column++) {
        int digit = rand_between(r, 0, 9);
        p.long_digit[0][column] = static_cast<int8_t>(digit);
        p.long_digit[1][column] = static_cast<int8_t>(9 - digit);
    }
}

// The answer worked column by column from the ones, each column's carry
// taken on to the next, the last carry written in front.
void work_answer(drill_problem& p) {
    int carry = 0, at = 0;
    bool times = long_times(p);
    for (int column = 0; column < p.columns; column++) {
        int total = carry;
        if (times) {
            total += p.long_digit[0][column] * p.long_digit[1][0];
        } else {
            for (int row = 0; row < p.long_rows; row++)
                if (column < p.long_length[row]) total += p.long_digit[row][column];
        }
        p.answer_digit[at++] = static_cast<int8_t>(total % 10);
        carry = total / 10;
    }
    for (; carry > 0 && at < long_digits_most; carry /= 10)
        p.answer_digit[at++] = static_cast<int8_t>(carry % 10);
    p.answer_length = static_cast<int16_t>(at);
}

// A row that fits a whole number (265's of up to 4 digits).
int32_t row_value(const drill_problem& p, int row) {
    int32_t n = 0;
    for (int i = p.long_length[row] - 1; i >= 0; i--)
        n = n * 10 + p.long_digit[row][i];
    return n;
}

// A row's digits as they are read, the first digit first.
void row_text(const drill_problem& p, int row, char* out) {
    int n = p.long_length[row];
    for (int i = 0; i < n; i++)
        out[i] = static_cast<char>('0' + p.long_digit[row][n - 1 - i]);
    out[n] = '\0';
}

// 265's sum with every carry of 2 or more carried as 1.
int32_t carried_as_one(const drill_problem& p) {
    int32_t value = 0, place = 1;
    int carry = 0;
    for (int column = 0; column < p.columns; column++) {
        int total = std::min(carry, 1);
        for (int row = 0; row < p.long_rows; row++)
            total += p.long_digit[row][column];
        value += total % 10 * place;
        place *= 10;
        carry = total / 10;
    }
    return value + std::min(carry, 1) * place;
}

int compare_rows(const drill_problem& x, int i, const drill_problem& y, int j) {
    if (x.long_length[i] != y.long_length[j]) return x.long_length[i] < y.long_length[j] ? -1 : 1;
    for (int k = x.long_length[i] - 1; k >= 0; k--)
        if (x.long_digit[i][k] != y.long_digit[j][k])
            return x.long_digit[i][k] < y.long_digit[j][k] ? -1 : 1;
    return 0;
}

// The rows of a problem in rising order, by their place in it.
void sorted_rows(const drill_problem& p, int* order) {
    for (int i = 0; i < p.long_rows; i++)
        order[i] = i;
    std::sort(order, order + p.long_rows,
              [&](int a, int b) { return compare_rows(p, a, p, b) < 0; });
}

} // namespace

void make_long_column(drill_problem& p, const drill_info& d, drill_rng& r) {
    int at = p.level - 1;
    p.form = form_digits;
    p.carries = 1;
    if (d.family == fam_column_many) {
        p.long_rows = many_rows[at];
        for (int row = 0; row < p.long_rows; row++)
            draw_row(p, row, many_digits[at], 1, 9, r);
    } else {
        p.long_rows = 2;
        draw_row(p, 0, long_digits[at], 1, 9, r);
        if (long_times(p)) {
            draw_row(p, 1, 1, multiplier_lo[at], multiplier_hi[at], r);
        } else {
            draw_row(p, 1, long_digits[at], 1, 9, r);
            plant_nines(p, r);
        }
    }
    p.columns = p.long_length[0];
    work_answer(p);
    write_column_lines(p, long_times(p) ? 'x' : '+');
    int32_t value = 0;
    if (d.family == fam_column_many)
        for (int i = p.answer_length - 1; i >= 0; i--)
            value = value * 10 + p.answer_digit[i];
    add_answer(p, value);
}

void long_column_mistakes(const drill_problem& p, int f, candidates& c) {
    (void)f;
    if (find_drill(p.module)->family == fam_column_many) add_whole(c, carried_as_one(p));
}

void long_column_text(const drill_problem& p, char* out, int size) {
    out[0] = '\0';
    int at = 0;
    if (find_drill(p.module)->family == fam_column_many) {
        for (int row = 0; row < p.long_rows && at < size; row++)
            at += std::snprintf(out + at, static_cast<size_t>(size - at), "%s%s",
                                row ? " + " : "", comma_text(row_value(p, row)).s);
        if (at < size) std::snprintf(out + at, static_cast<size_t>(size - at), " in columns");
        return;
    }
    char top[long_digits_most + 1], bottom[long_digits_most + 1];
    row_text(p, 0, top);
    row_text(p, 1, bottom);
    std::snprintf(out, static_cast<size_t>(size), "%s %c %s", top, long_times(p) ? 'x' : '+',
                  bottom);
}

void long_answer_text(const drill_problem& p, char* out, int size) {
    int n = std::min<int>(p.answer_length, size - 1);
    for (int i = 0; i < n; i++)
        out[i] = static_cast<char>('0' + p.answer_digit[p.answer_length - 1 - i]);
    out[n < 0 ? 0 : n] = '\0';
}

bool same_long_column(const drill_problem& x, const drill_problem& y) {
    if (x.long_rows != y.long_rows || x.level != y.level) return false;
    // A product's two rows are a number and its multiplier: in their order.
    int xs[long_rows_most], ys[long_rows_most];
    if (long_times(x)) {
        for (int i = 0; i < x.long_rows; i++)
            xs[i] = ys[i] = i;
    } else {
        sorted_rows(x, xs);
        sorted_rows(y, ys);
    }
    for (int i = 0; i < x.long_rows; i++)
        if (compare_rows(x, xs[i], y, ys[i]) != 0) return false;
    return true;
}
