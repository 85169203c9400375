// The typical mistakes of every drill of groups 1 to 9: for a field of a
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

} // namespace

int32_t count_before(const drill_problem& p, int f) {
    int direction = p.module == 6 || p.module == 26 || p.module == 28 ? -1 : 1;
    return p.a + direction * (f + 1) * p.b;
}

candidates mistakes_of(const drill_problem& p, int f) {
    candidates c{};
    const drill_info* d = find_drill(p.module);
    int32_t v = right_value(p, f);
    int32_t a = p.a, b = p.b;
    switch (d->family) {
    case fam_how_many:
    case fam_add_count:
        add(c, v - 1);
        add(c, v + 1);
        break;
    case fam_after:
        add(c, a);
        add(c, a - 1);
        if (a % 10 == 9) {
            add(c, a / 10 * 100 + 10); // 310 for 39: "3" and then "10"
            add(c, a - 9);             // 30: the ten forgotten
        }
        break;
    case fam_before:
        add(c, a);
        add(c, a + 1);
        if (a % 10 == 0) add(c, a + 9); // 49 for 40: the ten not taken
        break;
    case fam_number_line:
        add(c, v - b);
        add(c, v + b);
        if (b > 1) {
            add(c, v - b + 1);
            add(c, v + b - 1);
        }
        break;
    case fam_count_on:
    case fam_count_back: {
        int32_t before = count_before(p, f);
        add(c, before);
        if (b == 1 && d->family == fam_count_on) {
            if (v % 10 == 0) {
                add(c, (v / 10 - 1) * 100 + 10); // 910 after 99
                add(c, v - 10);
            }
            if (v >= 100 && v % 100 < 10) add(c, v / 100 * 1000 + v % 100); // 1001 for 101
        } else if (b == 1) {
            if (v % 10 == 9) {
                add(c, v - 9);  // 40 after 50
                add(c, v + 10); // 59 after 50
            }
        } else if (b == 10) {
            add(c, d->family == fam_count_on ? before + 1 : before - 1);
            if (d->family == fam_count_on) add(c, a + 1); // 14 after 13, 23: counted by ones
        } else {
            add(c, d->family == fam_count_on ? before + 10 : before - 10);
            if (d->family == fam_count_back && before / 100 % 10 == 0) add(c, v + 1000);
        }
        break;
    }
    case fam_watch:
        add(c, a);
        add(c, a / 10 * 100 + 10); // 1910 after 199
        add(c, a - 9);             // 190 after 199
        break;
    case fam_place: {
        int32_t digit = a / b % 10;
        if (b == 1) {
            add(c, a % 100);
            int32_t lead = a;
            while (lead >= 10)
                lead /= 10;
            add(c, lead);
        } else {
            add(c, digit);
        }
        break;
    }
    case fam_tree:
        if (p.d == 0)
            add(c, std::max(p.b, p.c) - std::min(p.b, p.c));
        else
            add(c, p.a + (p.d == 1 ? p.c : p.b)); // 13 for 8 and 5
        add(c, v - 1);
        add(c, v + 1);
        break;
    case fam_sub_count:
        add(c, a);
        add(c, b);
        break;
    case fam_table_times:
        add(c, v - 1);
        add(c, v + 1);
        add(c, v - b);
        add(c, v + b);
        break;
    case fam_table_divide:
        add(c, a * b - b); // 9 for 12 / 3
        add(c, v - 1);
        add(c, v + 1);
        break;
    case fam_add_k:
        add(c, v - 1);
        add(c, v + 1);
        if (a % 10 + b >= 10) {
            add(c, a / 10 * 100 + a % 10 + b);       // 311 for 38 + 3
            add(c, a / 10 * 10 + (a % 10 + b) % 10); // 31: the new ten lost
        }
        break;
    case fam_add_tens:
        add(c, a + b / 10); // 35 for 34 + 10
        if (a % 100 + b >= 100) add(c, v - 100);
        break;
    case fam_two_step_add:
        if (f == 0) {
            add(c, a + b / 10);
        } else {
            int32_t x = a + (b - b % 10), o = b % 10;
            add(c, x / 10 * 10 + (x % 10 + o) % 10); // 73 for 78 + 5
            add(c, v - 1);
            add(c, v + 1);
        }
        break;
    case fam_sub_k:
        if (a % 10 < b)
            add(c, a / 10 * 10 + (b - a % 10)); // 42 for 41 - 3
        else
            add(c, v + 1); // 12 for 13 - 2: the start counted
        if (p.module == 85) add(c, v - 5);
        break;
    case fam_sub_tens:
        add(c, a - b / 10); // 53 for 54 - 10
        break;
    case fam_two_step_sub:
        if (f == 0) {
            add(c, a - b / 10);
        } else {
            int32_t x = a - (b - b % 10), o = b % 10;
            if (x % 10 < o)
                add(c, x / 10 * 10 + (o - x % 10)); // 44 for 43 - 7
            else
                add(c, v + 1);
        }
        break;
    case fam_times_k:
        if (p.d) {
            add(c, a * b - b);
            add(c, a * b + b);
            add(c, v - 1);
            add(c, v + 1);
            break;
        }
        [[fallthrough]];
    case fam_times_test:
        add(c, a + b);
        add(c, (a - 1) * b);
        add(c, (a + 1) * b);
        add(c, a * (b - 1));
        add(c, a * (b + 1));
        break;
    case fam_times_tens:
        add(c, a + b);
        add(c, a * b / 10);
        add(c, a * b * 10);
        break;
    case fam_n0_by_n0:
        add(c, v / 10);
        add(c, v * 10);
        break;
    case fam_three_step:
        if (f == 2) {
            int32_t first = p.answer[0].value, second = p.answer[1].value;
            int32_t part = p.level == 3 ? b % 10 : a % 10;
            int32_t tens = p.level == 3 ? b - b % 10 : a - a % 10;
            add(c, first + part); // 184 for 180 + 4
            add(c, tens + second);
        } else {
            add(c, v / 10);
            add(c, v * 10);
        }
        break;
    case fam_long_times: {
        int rows = p.fields > 1 ? p.fields - 1 : 0;
        if (f < rows) {
            int32_t place = 1;
            for (int i = 0; i < f; i++)
                place *= 10;
            if (f > 0) add(c, v / place); // the row without its zeros
        } else {
            int32_t unshifted = 0;
            for (int32_t m = b; m > 0; m /= 10)
                unshifted += a * (m % 10);
            add(c, unshifted);
        }
        break;
    }
    case fam_divide_k:
        if (b == 1) {
            add(c, 1);
            break;
        }
        if (a >= b) add(c, a - b); // 12 for 14 / 2
        add(c, a * b);
        add(c, v - 1);
        add(c, v + 1);
        break;
    case fam_divide_test:
        add(c, v - 1);
        add(c, v + 1);
        break;
    case fam_divide_n0:
        add(c, v * 10);
        if (v % 10 == 0) add(c, v / 10);
        break;
    default:
        break;
    }
    return c;
}

int16_t typical_mistake(const drill_problem& p, int f, const drill_answer& typed) {
    if (f < 0 || f >= p.fields || find_drill(p.module) == nullptr) return 0;
    if (is_right(p, f, typed)) return 0;
    if (remainder_too_big(p, typed)) return 1;
    candidates c = mistakes_of(p, f);
    for (int i = 0; i < c.count; i++)
        if (c.value[i] == typed.value && c.value[i] != p.answer[f].value) return 1;
    return 0;
}
