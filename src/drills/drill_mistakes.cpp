// The typical mistakes of the drills: for a field of a
// problem, the wrong values a child typically types, family by family, and
// whether a typed value is one of them.
#include "drills/drills.h"
#include "drills/drill_check_parts.h"

#include <algorithm>

namespace {

// The value of field f as it should be typed.
int32_t right_value(const drill_problem& p, int f) {
    return p.answer[f].value;
}

void add(candidates& c, int32_t v) {
    if (c.count < 12) c.value[c.count++] = v;
}

// One too few or one too many: a miscount, or a neighbour of the answer.
void one_off(candidates& c, int32_t v) {
    add(c, v - 1);
    add(c, v + 1);
}

// x + o with the new ten of the ones lost: 31 for 38 + 3.
int32_t ten_lost(int32_t x, int32_t o) {
    return x / 10 * 10 + (x % 10 + o) % 10;
}

// x - o done in the ones alone: where the ones of x are fewer than o, the
// smaller taken from the larger (42 for 41 - 3), else the start counted as
// the first one back (12 for 13 - 2).
void ones_taken_wrong(candidates& c, int32_t x, int32_t o, int32_t v) {
    if (x % 10 < o)
        add(c, x / 10 * 10 + (o - x % 10));
    else
        add(c, v + 1);
}

// The tens of b added to the ones of a (35 for 34 + 10), or taken from them
// (53 for 54 - 10).
void tens_added_as_ones(candidates& c, int32_t a, int32_t b) {
    add(c, a + b / 10);
}

void tens_taken_as_ones(candidates& c, int32_t a, int32_t b) {
    add(c, a - b / 10);
}

// A 0 too few or a 0 too many.
void zeros_miscounted(candidates& c, int32_t v) {
    add(c, v / 10);
    add(c, v * 10);
}

// 2: the number itself or the one before it; after a 9, the new ten written
// after the tens or forgotten.
void ten_missed_after(candidates& c, const drill_problem& p) {
    int32_t a = p.a;
    add(c, a);
    add(c, a - 1);
    if (a % 10 == 9) {
        add(c, a / 10 * 100 + 10); // 310 for 39: "3" and then "10"
        add(c, a - 9);             // 30: the ten forgotten
    }
}

// 3: the number itself or the one after it; before a ten, the ten not taken.
void ten_missed_before(candidates& c, const drill_problem& p) {
    int32_t a = p.a;
    add(c, a);
    add(c, a + 1);
    if (a % 10 == 0) add(c, a + 9); // 49 for 40: the ten not taken
}

// 4: a neighbour on the line, or counted by 1s where the step is bigger.
void step_miscounted(candidates& c, const drill_problem& p, int32_t v) {
    int32_t b = p.b;
    add(c, v - b);
    add(c, v + b);
    if (b > 1) {
        add(c, v - b + 1);
        add(c, v + b - 1);
    }
}

// 5, 25 and 27: the number before repeated, or the wrong digit counted on:
// by 1s a new ten written out (910 after 99) or forgotten, a hundred and one
// with a 0 too many (1001); by 10s the ones changed; by 100s the tens.
void wrong_digit_counted_on(candidates& c, const drill_problem& p, int f, int32_t v) {
    int32_t before = count_before(p, f);
    add(c, before);
    if (p.b == 1) {
        if (v % 10 == 0) {
            add(c, (v / 10 - 1) * 100 + 10); // 910 after 99
            add(c, v - 10);
        }
        if (v >= 100 && v % 100 < 10) add(c, v / 100 * 1000 + v % 100); // 1001 for 101
    } else if (p.b == 10) {
        add(c, before + 1);
        add(c, p.a + 1); // 14 after 13, 23: counted by ones
    } else {
        add(c, before + 10);
    }
}

// 6, 26 and 28: the number before repeated, or the wrong digit counted back:
// by 1s across a ten, the 9 ones without the ten taken or the ten without the
// 9 ones; by 10s the ones changed; by 100s the tens, or a thousand not broken
// (1,905 after 1,005).
void wrong_digit_counted_back(candidates& c, const drill_problem& p, int f, int32_t v) {
    int32_t before = count_before(p, f);
    add(c, before);
    if (p.b == 1) {
        if (v % 10 == 9) {
            add(c, v - 9);  // 40 after 50
            add(c, v + 10); // 59 after 50
        }
    } else if (p.b == 10) {
        add(c, before - 1);
    } else {
        add(c, before - 10);
        if (before / 100 % 10 == 0) add(c, v + 1000);
    }
}

// 7: the counter's stop itself, or its rollover written out or forgotten.
void rollover_missed(candidates& c, const drill_problem& p) {
    int32_t a = p.a;
    add(c, a);
    add(c, a / 10 * 100 + 10); // 1910 after 199
    add(c, a - 9);             // 190 after 199
}

// 8, 9 and 10: the digit instead of its value; for the ones, the last two
// digits or the first one.
void digit_for_value(candidates& c, const drill_problem& p) {
    int32_t a = p.a, b = p.b;
    if (b == 1) {
        add(c, a % 100);
        int32_t lead = a;
        while (lead >= 10)
            lead /= 10;
        add(c, lead);
    } else {
        add(c, a / b % 10);
    }
}

// 11: the top taken for a branch or a branch for the top (the parts taken
// apart, or added), or a miscount.
void whole_and_part_confused(candidates& c, const drill_problem& p, int32_t v) {
    if (p.d == 0)
        add(c, std::max(p.b, p.c) - std::min(p.b, p.c));
    else
        add(c, p.a + (p.d == 1 ? p.c : p.b)); // 13 for 8 and 5
    one_off(c, v);
}

// 22: one of the numbers shown typed back.
void shown_number_typed(candidates& c, const drill_problem& p) {
    add(c, p.a);
    add(c, p.b);
}

// 23: a miscount, or a line of the table too far or too near.
void table_line_slipped(candidates& c, const drill_problem& p, int32_t v) {
    one_off(c, v);
    add(c, v - p.b);
    add(c, v + p.b);
}

// 24: the divisor taken away once instead of divided (9 for 12 / 3), or a
// miscount.
void subtracted_not_divided(candidates& c, const drill_problem& p, int32_t v) {
    add(c, p.a * p.b - p.b);
    one_off(c, v);
}

// 41..50: a miscount; where the ones cross a ten, the new ten written after
// the tens or lost.
void new_ten_lost(candidates& c, const drill_problem& p, int32_t v) {
    int32_t a = p.a, b = p.b;
    one_off(c, v);
    if (a % 10 + b >= 10) {
        add(c, a / 10 * 100 + a % 10 + b); // 311 for 38 + 3
        add(c, ten_lost(a, b));            // 31: the new ten lost
    }
}

// 61..69: the tens added to the ones; past 100, the new hundred lost.
void tens_as_ones_or_hundred_lost(candidates& c, const drill_problem& p, int32_t v) {
    tens_added_as_ones(c, p.a, p.b);
    if (p.a % 100 + p.b >= 100) add(c, v - 100);
}

// 70: the tens added to the ones in the first step; the new ten lost, or a
// miscount, in the second.
void two_step_add_slips(candidates& c, const drill_problem& p, int f, int32_t v) {
    int32_t a = p.a, b = p.b;
    if (f == 0) {
        tens_added_as_ones(c, a, b);
        return;
    }
    add(c, ten_lost(a + (b - b % 10), b % 10)); // 73 for 78 + 5
    one_off(c, v);
}

// 81..89: the ones taken the wrong way; 85 also one 5 too many.
void ones_taken_wrong_or_five_more(candidates& c, const drill_problem& p, int32_t v) {
    ones_taken_wrong(c, p.a, p.b, v); // 42 for 41 - 3, 12 for 13 - 2
    if (p.module == 85) add(c, v - 5);
}

// 110: the tens taken from the ones in the first step; the ones taken the
// wrong way in the second (44 for 43 - 7).
void two_step_sub_slips(candidates& c, const drill_problem& p, int f, int32_t v) {
    int32_t a = p.a, b = p.b;
    if (f == 0)
        tens_taken_as_ones(c, a, b);
    else
        ones_taken_wrong(c, a - (b - b % 10), b % 10, v);
}

// 121..131 and 132: the factors added, or a neighbour fact, either factor one
// more or less.
void added_or_neighbour_fact(candidates& c, const drill_problem& p) {
    int32_t a = p.a, b = p.b;
    add(c, a + b);
    add(c, (a - 1) * b);
    add(c, (a + 1) * b);
    add(c, a * (b - 1));
    add(c, a * (b + 1));
}

// 123..131 with a factor missing: a neighbouring product typed for the
// factor, or the factor one off.
void product_for_factor(candidates& c, const drill_problem& p, int32_t v) {
    add(c, p.a * p.b - p.b);
    add(c, p.a * p.b + p.b);
    one_off(c, v);
}

// 141..150: the factors added, or a 0 too few or too many.
void added_or_zero_slipped(candidates& c, const drill_problem& p) {
    int32_t a = p.a, b = p.b;
    add(c, a + b);
    add(c, a * b / 10);
    add(c, a * b * 10);
}

// 152: a 0 too few or too many in a part; in the sum, one part added before
// it was multiplied (184 for 180 + 4).
void part_not_multiplied(candidates& c, const drill_problem& p, int f, int32_t v) {
    if (f != 2) {
        zeros_miscounted(c, v);
        return;
    }
    int32_t a = p.a, b = p.b;
    int32_t first = p.answer[0].value, second = p.answer[1].value;
    int32_t part = p.level == 3 ? b % 10 : a % 10;
    int32_t tens = p.level == 3 ? b - b % 10 : a - a % 10;
    add(c, first + part);
    add(c, tens + second);
}

// 153: a row after the first without its zeros; the total of the rows
// added without shifting them.
void row_not_shifted(candidates& c, const drill_problem& p, int f, int32_t v) {
    int rows = p.fields > 1 ? p.fields - 1 : 0;
    if (f < rows) {
        int32_t place = 1;
        for (int i = 0; i < f; i++)
            place *= 10;
        if (f > 0) add(c, v / place); // the row without its zeros
    } else {
        int32_t unshifted = 0;
        for (int32_t m = p.b; m > 0; m /= 10)
            unshifted += p.a * (m % 10);
        add(c, unshifted);
    }
}

// 161..170: dividing by 1 as if it gave 1; else the divisor taken away (12
// for 14 / 2), the numbers multiplied, or a miscount.
void subtracted_or_multiplied(candidates& c, const drill_problem& p, int32_t v) {
    int32_t a = p.a, b = p.b;
    if (b == 1) {
        add(c, 1);
        return;
    }
    if (a >= b) add(c, a - b);
    add(c, a * b);
    one_off(c, v);
}

// 172: the 0s not taken off both, a 0 too many (40 for 240 / 60), or a 0 of
// the quotient dropped.
void zero_not_taken_off(candidates& c, int32_t v) {
    add(c, v * 10);
    if (v % 10 == 0) add(c, v / 10);
}

} // namespace

void add_candidate(candidates& c, const drill_answer& v) {
    if (c.count >= 12) return;
    c.below[c.count] = v.below;
    c.value[c.count++] = v.value;
}

int32_t count_before(const drill_problem& p, int f) {
    const drill_info* d = find_drill(p.module);
    int direction = d != nullptr && d->family == fam_count_back ? -1 : 1;
    return p.a + direction * (f + 1) * p.b;
}

candidates mistakes_of(const drill_problem& p, int f) {
    candidates c{};
    int32_t v = right_value(p, f);
    switch (find_drill(p.module)->family) {
    case fam_how_many:
    case fam_add_count:
    case fam_divide_test:
        one_off(c, v);
        break;
    case fam_after:
        ten_missed_after(c, p);
        break;
    case fam_before:
        ten_missed_before(c, p);
        break;
    case fam_number_line:
        step_miscounted(c, p, v);
        break;
    case fam_count_on:
        wrong_digit_counted_on(c, p, f, v);
        break;
    case fam_count_back:
        wrong_digit_counted_back(c, p, f, v);
        break;
    case fam_watch:
        rollover_missed(c, p);
        break;
    case fam_place:
        digit_for_value(c, p);
        break;
    case fam_tree:
        whole_and_part_confused(c, p, v);
        break;
    case fam_sub_count:
        shown_number_typed(c, p);
        break;
    case fam_table_times:
        table_line_slipped(c, p, v);
        break;
    case fam_table_divide:
        subtracted_not_divided(c, p, v);
        break;
    case fam_add_k:
        new_ten_lost(c, p, v);
        break;
    case fam_add_tens:
        tens_as_ones_or_hundred_lost(c, p, v);
        break;
    case fam_two_step_add:
        two_step_add_slips(c, p, f, v);
        break;
    case fam_sub_k:
        ones_taken_wrong_or_five_more(c, p, v);
        break;
    case fam_sub_tens:
        tens_taken_as_ones(c, p.a, p.b);
        break;
    case fam_two_step_sub:
        two_step_sub_slips(c, p, f, v);
        break;
    case fam_times_k:
        if (p.d)
            product_for_factor(c, p, v);
        else
            added_or_neighbour_fact(c, p);
        break;
    case fam_times_test:
        added_or_neighbour_fact(c, p);
        break;
    case fam_times_tens:
        added_or_zero_slipped(c, p);
        break;
    case fam_n0_by_n0:
        zeros_miscounted(c, v);
        break;
    case fam_three_step:
        part_not_multiplied(c, p, f, v);
        break;
    case fam_long_times:
        row_not_shifted(c, p, f, v);
        break;
    case fam_divide_k:
        subtracted_or_multiplied(c, p, v);
        break;
    case fam_divide_n0:
        zero_not_taken_off(c, v);
        break;
    case fam_column_add:
    case fam_column_sub:
    case fam_column_times:
    case fam_column_divide:
        column_mistakes(p, f, c);
        break;
    case fam_compare:
    case fam_order_three:
        compare_mistakes(p, f, c);
        break;
    case fam_side_by_side:
    case fam_count_signed:
    case fam_add_signed:
    case fam_sub_signed:
    case fam_times_signed:
    case fam_divide_signed:
        signed_mistakes(p, f, c);
        break;
    default:
        if (const family_parts* parts = parts_of_family(find_drill(p.module)->family))
            parts->mistakes(p, f, c);
        break;
    }
    return c;
}

int16_t typical_mistake(const drill_problem& p, int f, const drill_answer& typed) {
    if (f < 0 || f >= p.fields || find_drill(p.module) == nullptr) return 0;
    if (is_right(p, f, typed)) return 0;
    if (remainder_too_big(p, typed)) return 1;
    if (equal_not_lowest(p, f, typed)) return 1;
    if (factor_not_prime(p, typed)) return 1;
    if (radical_mistake(p, f, typed)) return 1;
    candidates c = mistakes_of(p, f);
    for (int i = 0; i < c.count; i++)
        if (c.value[i] == typed.value && c.below[i] == typed.below &&
            (c.value[i] != p.answer[f].value || c.below[i] != p.answer[f].below))
            return 1;
    return 0;
}

int16_t typical_values(const drill_problem& p, int f, int32_t* out, int max) {
    if (f < 0 || f >= p.fields || find_drill(p.module) == nullptr) return 0;
    candidates c = mistakes_of(p, f);
    int16_t n = 0;
    for (int i = 0; i < c.count && n < max; i++) {
        bool seen = c.value[i] == p.answer[f].value;
        for (int j = 0; j < n && !seen; j++)
            seen = out[j] == c.value[i];
        if (!seen) out[n++] = c.value[i];
    }
    return n;
}
