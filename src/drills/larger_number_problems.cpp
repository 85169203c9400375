// The drills of larger numbers and decimals, 201 to 209: the four operations
// on larger numbers and decimals, comparing numbers of every kind, expanded
// form, rounding and powers. For each, the problems of its levels, the
// typical wrong values of a field and the hint for them, filled with the
// problem's own numbers.
//
// A decimal of a problem is kept as a whole number of hundredths or
// thousandths with its places: 12.5 in a sum with 3.75 is a = 1250, c = 1.
#include "drills/drills.h"
#include "drills/drill_check_parts.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace {

// Zero has one digit, since the loop never runs for it, and a minus sign isn't counted. parts_of
// takes its topmost place from this count.
int digits_of(int64_t n) {
    int d = 1;
    for (n = n < 0 ? -n : n; n >= 10; n /= 10)
        d++;
    return d;
}

// A number of exactly n digits.
int32_t n_digits(drill_rng& r, int n) {
    // The low end is a power of ten, so the first digit is never 0: 3 gives 100 to 999, and 1
    // gives 1 to 9 without the 0.
    return rand_between(r, static_cast<int32_t>(pow10_of(n - 1)),
                        static_cast<int32_t>(pow10_of(n) - 1));
}

// A decimal of the problem as the child reads it: (1250, 2, 1) is "12.5",
// the hundredths shown to one place.
struct decimal_text {
    char s[24];
};

// Cuts the unwanted places by whole-number division, so the digits dropped must be zeros for the
// text to be exact, and places may not exceed scale_places. The text comes back by value, which
// keeps its .s valid until the end of the call it is passed to.
decimal_text shown(int64_t scaled, int scale_places, int places) {
    decimal_text t;
    format_fixed(scaled / pow10_of(scale_places - places), places, t.s, sizeof t.s);
    return t;
}

// Ones, tens, ... digit by digit: whether a + b carries anywhere.
bool carries(int64_t a, int64_t b) {
    // Only the digits themselves are added, with no carry coming in. That is enough, because the
    // first carry of a sum must come from a pair that makes ten alone: in 4,586 + 2,739 the 6 + 9.
    // add_sub_hint counts on such a pair being there.
    for (; a > 0 || b > 0; a /= 10, b /= 10)
        if (a % 10 + b % 10 >= 10) return true;
    return false;
}

// Whether a - b (a > b) regroups anywhere.
bool regroups(int64_t a, int64_t b) {
    // The loop may stop at the top digit of b, as nothing is taken from the places of a beyond it.
    // As with a carry, the first regrouping needs a pair whose own digits call for it, so none has
    // to be passed along.
    for (; b > 0; a /= 10, b /= 10)
        if (a % 10 < b % 10) return true;
    return false;
}

// Place by place without carrying: the ones digits summed apart, and so on
// (4,586 + 2,739 -> 6,215); or the smaller digit taken from the larger.
int64_t place_by_place(int64_t a, int64_t b, bool subtract) {
    // For 523 - 187 the pairs give 4, 6 and 4, so 464 instead of 336. In an addition the ten of
    // the top place is lost as well: 900 + 300 gives 200. The digits are rebuilt from the right,
    // with place growing tenfold each round.
    int64_t out = 0, place = 1;
    for (; a > 0 || b > 0; a /= 10, b /= 10, place *= 10) {
        int64_t x = a % 10, y = b % 10;
        out += place * (subtract ? (x > y ? x - y : y - x) : (x + y) % 10);
    }
    return out;
}

// ---- 201, 202: adding and taking away ----

// Two decimals of different places, the larger first where it is a taking
// away: hundredths in a and b, their places in c and d.
void decimal_pair(drill_problem& p, drill_rng& r, bool larger_first) {
    // x is a number of tenths written in hundredths and y a true number of hundredths. They can't
    // be equal, as x ends in 0 and y does not, so a taking away never gives 0. An unsuitable order
    // is drawn again, not swapped, which leaves both orders of places possible.
    for (;;) {
        int32_t x = rand_between(r, 11, 999) * 10, y = rand_between(r, 101, 999);
        // 1200 would be 12.0 and 370 would be 3.70; either would have fewer real places than c and
        // d say.
        if (x % 100 == 0 || y % 10 == 0) continue;
        bool swap = coin(r);
        p.a = swap ? y : x;
        p.b = swap ? x : y;
        p.c = swap ? 2 : 1;
        p.d = swap ? 1 : 2;
        if (!larger_first || p.a > p.b) return;
    }
}

// Levels 1 to 3 use whole numbers and keep drawing until the sum carries or the difference
// regroups, for the hints and typical mistakes rest on that. Level 4 uses decimals, which need not
// carry.
void make_add_sub(drill_problem& p, drill_rng& r, bool subtract) {
    const char* sign = subtract ? "-" : "+";
    if (p.level == 4) {
        decimal_pair(p, r, subtract);
        p.form = form_decimal;
        add_line(p, "%s %s %s = __", shown(p.a, 2, p.c).s, sign, shown(p.b, 2, p.d).s);
        // Both numbers are in hundredths here whatever places they show, so they can be added
        // directly: 1250 + 375 = 1625, over 100, is 16.25.
        add_exact(p, exact_value(subtract ? p.a - p.b : p.a + p.b, 100));
        return;
    }
    static const int add_digits[3][2] = {{3, 3}, {4, 4}, {5, 4}};
    for (;;) {
        int32_t a = 0, b = 0;
        if (subtract && p.level == 2) {
            // A 4-digit number with a 0 among its tens and hundreds, whose
            // ones are fewer than those taken away: the regrouping crosses it.
            int32_t h = coin(r) ? 0 : rand_between(r, 1, 9), t = h == 0 && coin(r) ? rand_between(r, 1, 9) : 0;
            // At least one of h and t is 0: a hundreds digit other than 0 forces t to 0. The ones
            // stop at 8 so that a larger ones digit is left for b; 3,054 needs a b ending in 5 to
            // 9.
            a = rand_between(r, 2, 9) * 1000 + h * 100 + t * 10 + rand_between(r, 0, 8);
            b = rand_between(r, 1000, a - 1);
            // Ones that are equal or fewer in b would need no regrouping in the ones place. This
            // test also means add_sub_hint can name the regrouped ten for every problem of this
            // level.
            if (b % 10 <= a % 10) continue;
        } else if (subtract) {
            int n = p.level == 1 ? 3 : 5;
            a = n_digits(r, n);
            // b may have one digit fewer than a but no less: 10 and up at level 1, 1,000 and up at
            // level 3. The upper end a - 1 keeps the answer above 0.
            b = rand_between(r, static_cast<int32_t>(pow10_of(n - 2)), a - 1);
            if (!regroups(a, b)) continue;
        } else {
            a = n_digits(r, add_digits[p.level - 1][0]);
            b = n_digits(r, add_digits[p.level - 1][1]);
            if (!carries(a, b)) continue;
        }
        p.a = a;
        p.b = b;
        break;
    }
    add_line(p, "%s %s %s = __", comma_text(p.a).s, sign, comma_text(p.b).s);
    add_answer(p, subtract ? p.a - p.b : p.a + p.b);
}

// The decimals of a sum lined up at the right instead of at the point:
// 12.5 + 3.75 taken as 125 + 375 hundredths (5.00), or as tenths (50.0).
void points_not_lined_up(const drill_problem& p, candidates& c, bool subtract) {
    // Takes each number back to the digits as written: 1250 with 1 place becomes 125, while 375
    // with 2 places stays 375.
    int64_t x = p.a / pow10_of(2 - p.c), y = p.b / pow10_of(2 - p.d);
    int64_t misplaced = subtract ? x - y : x + y;
    add_candidate(c, exact_value(misplaced, 100));
    add_candidate(c, exact_value(misplaced, 10));
}

void add_sub_hint(const drill_problem& p, bool subtract, char* out, int size) {
    const char* sign = subtract ? "-" : "+";
    if (p.level == 4) {
        // Both numbers are written to 2 places, so the shorter one gains a 0 and the points stand
        // under each other: 12.50 + 3.75.
        say_text(out, size, "Line up the points: %s %s %s.", shown(p.a, 2, 2).s, sign,
                 shown(p.b, 2, 2).s);
        return;
    }
    if (!subtract) {
        // The first place from the right whose digits make a ten or more.
        static const char* const places[] = {"ones", "tens", "hundreds", "thousands"};
        int32_t a = p.a, b = p.b;
        int place = 0;
        // This ends only because make_add_sub keeps pairs that carry; without such a pair both
        // numbers would run down to 0 and the loop would go on for ever. No carry comes into the
        // place it stops at, so the sum said is the whole sum of that column.
        while (a % 10 + b % 10 < 10) {
            a /= 10;
            b /= 10;
            place++;
        }
        int32_t sum = a % 10 + b % 10;
        say_text(out, size, "Carry each ten: in the %s, %d + %d = %d, write the %d and carry the 1.",
                 places[place < 4 ? place : 3], a % 10, b % 10, sum, sum % 10);
        return;
    }
    // The ones need no regrouping, so it happens further left and a general rule is given. The
    // worked text below is only right where the ones digit of the top is the smaller.
    if (p.a % 10 >= p.b % 10) {
        say_text(out, size,
                 "Take each digit of the bottom from the top; where the top digit is less, "
                 "regroup from the next place.");
        return;
    }
    // One ten is moved to the ones and the value stays the same: 3,004 is 299 tens + 14. Taking it
    // from all the tens at once, not from the tens digit, is what makes this work across zeros.
    int32_t tens = p.a / 10 - 1, ones = p.a % 10 + 10;
    const char* how = p.a / 10 % 10 != 0 ? "Regroup a ten" : "Regroup across the zeros";
    // In 120 - 109 the tens left are 11, and so is the answer.
    if (tens == p.a - p.b)
        // The tens left would be the answer itself: said without their number.
        say_text(out, size, "%s: one ten of %s becomes 10 ones, so the ones are %d.", how,
                 comma_text(p.a).s, ones);
    else
        say_text(out, size, "%s: %s = %s tens + %d.", how, comma_text(p.a).s, comma_text(tens).s,
                 ones);
}

// ---- 203: multiplying ----

void make_times(drill_problem& p, drill_rng& r) {
    if (p.level >= 4) {
        // a in tenths; b whole 2 to 9, or tenths too.
        p.form = form_decimal;
        for (;;) {
            p.a = p.level == 4 ? rand_between(r, 2, 99) : rand_between(r, 2, 19);
            p.b = p.level == 4 ? rand_between(r, 2, 9) : rand_between(r, 2, 9);
            // 20 tenths would be shown as 2.0, a whole number with no decimal place to count.
            if (p.a % 10 != 0) break;
        }
        p.c = 1;
        // d says how b is to be read: 0 for a whole number, 1 for tenths. The line, the answer,
        // the mistakes and the hint all go by it.
        p.d = p.level == 4 ? 0 : 1;
        add_line(p, "%s x %s = __", shown(p.a, 1, 1).s, shown(p.b, p.d, p.d).s);
        // The places of the factors add up: 12 x 3 is 36, over 10 for 1.2 x 3 = 3.6, or over 100
        // for 1.2 x 0.3 = 0.36.
        add_exact(p, exact_value(static_cast<int64_t>(p.a) * p.b, pow10_of(p.c + p.d)));
        return;
    }
    static const int digits[3][2] = {{2, 1}, {2, 2}, {3, 2}};
    for (;;) {
        p.a = n_digits(r, digits[p.level - 1][0]);
        p.b = n_digits(r, digits[p.level - 1][1]);
        // A factor ending in 0 would leave no ones to multiply, and so no carry at level 1 and a
        // ones row of zeros at the others. Multiplying by 1 would be no exercise.
        if (p.a % 10 == 0 || p.b % 10 == 0 || p.b == 1) continue;
        // The single-digit ones carry: 47 x 6, whose 42 carries 4.
        if (p.level == 1 && p.a % 10 * p.b < 10) continue;
        break;
    }
    add_line(p, "%s x %s = __", comma_text(p.a).s, comma_text(p.b).s);
    add_answer(p, p.a * p.b);
}

void times_mistakes(const drill_problem& p, candidates& c) {
    if (p.level >= 4) {
        int64_t product = static_cast<int64_t>(p.a) * p.b;
        int places = p.c + p.d;
        // The point one place too far right, then one too far left: for 1.2 x 0.3 these are 3.6
        // and 0.036. There is at least 1 place, so the power of ten never goes below 0.
        add_candidate(c, exact_value(product, pow10_of(places - 1)));
        add_candidate(c, exact_value(product, pow10_of(places + 1)));
        return;
    }
    if (p.level == 1) {
        // The carry of the ones lost: 47 x 6 = 242.
        add_whole(c, p.a / 10 * p.b * 10 + p.a % 10 * p.b % 10);
        return;
    }
    // The rows added as they stand, the tens row not shifted: 47 x 36 = 423.
    add_whole(c, p.a * (p.b % 10) + p.a * (p.b / 10));
}

void times_hint(const drill_problem& p, char* out, int size) {
    if (p.level >= 4) {
        if (p.d == 0)
            say_text(out, size, "Multiply as whole numbers, then count the decimal places: 1 in %s.",
                     shown(p.a, 1, 1).s);
        else
            say_text(out, size,
                     "Multiply as whole numbers, then count the decimal places: 1 in %s, 1 in "
                     "%s, so 2 in the product.",
                     shown(p.a, 1, 1).s, shown(p.b, 1, 1).s);
        return;
    }
    if (p.level == 1) {
        // For 47 x 6 this is 42: write 2, carry 4, then 6 x 4 = 24 plus the carry 4. The carry is
        // at least 1, as make_times draws again where the ones product is below 10.
        int32_t ones = p.a % 10 * p.b;
        say_text(out, size, "%d x %d = %d: write the %d, carry the %d. Then %d x %d = %d, plus the carry %d.",
                 p.b, p.a % 10, ones, ones % 10, ones / 10, p.b, p.a / 10, p.b * (p.a / 10),
                 ones / 10);
        return;
    }
    // The tens of b as a number, not a digit: 36 gives 30, and 47 x 30 = 1,410 is the second row
    // in full.
    int32_t tens = p.b / 10 * 10;
    say_text(out, size, "The tens row ends in 0: %s x %d = %s.", comma_text(p.a).s, tens,
             comma_text(p.a * tens).s);
}

// ---- 204: dividing ----

bool has_zero_digit(int32_t n) {
    // Stops before the first digit, which can't be 0 in a positive number. A plain 0 therefore
    // counts as having no zero digit.
    for (; n >= 10; n /= 10)
        if (n % 10 == 0) return true;
    return false;
}

// Closes the gaps by moving place on only when a digit is kept: 105 becomes 15. It serves both the
// skipped 0 of a quotient and the parts of expanded form run together.
int32_t zeros_dropped(int32_t n) {
    int32_t out = 0, place = 1;
    for (; n > 0; n /= 10)
        if (n % 10 != 0) {
            out += place * (n % 10);
            place *= 10;
        }
    return out;
}

void make_divide(drill_problem& p, drill_rng& r) {
    if (p.level == 4) {
        p.form = form_decimal;
        p.round_places = 2;
        for (;;) {
            // A quotient with more than 2 places, to be rounded.
            p.b = rand_between(r, 3, 9);
            p.a = rand_between(r, 10, 999);
            // 50 / 4 is exactly 12.5 and is drawn again, while 50 / 3 stays. A divisor of 4 or 5
            // never passes, since both go into 100.
            if (p.a * 100 % p.b != 0) break;
        }
        add_line(p, "%s / %d = __   to 2 places", comma_text(p.a).s, p.b);
        // The dividend is turned into hundredths before dividing, so rounding to a whole number
        // rounds to 2 places: 5000 / 3 gives 1667, which is 16.67.
        add_exact(p, exact_value(round_half_up(p.a * 100LL, p.b), 100));
        return;
    }
    static const int32_t lo[] = {100, 1000, 1000}, hi[] = {999, 9999, 9999};
    // Chosen once, outside the loop: half the problems look for a quotient with a 0 in it, such as
    // 832 / 8 = 104. Chosen anew for each attempt, it would let the commoner quotients without a 0
    // in more often.
    bool want_zero = coin(r);
    for (int attempt = 0;; attempt++) {
        p.b = p.level == 3 ? rand_between(r, 11, 99) : rand_between(r, 2, 9);
        p.a = rand_between(r, lo[p.level - 1], hi[p.level - 1]);
        int32_t q = p.a / p.b;
        // Comes before the test that can end the loop, so even when the search for a 0 is given up
        // after 200 attempts the quotient still has two digits or more.
        if (q < 10) continue;
        if (!want_zero || has_zero_digit(q) || attempt > 200) break;
    }
    p.form = form_remainder;
    add_line(p, "%s / %d = __", comma_text(p.a).s, p.b);
    add_answer(p, p.a / p.b, p.a % p.b);
}

void divide_mistakes(const drill_problem& p, candidates& c) {
    if (p.level == 4) {
        // Cut off at 2 places, not rounded; the remainder written as decimals.
        add_candidate(c, exact_value(p.a * 100LL / p.b, 100));
        char text[24];
        // 50 / 3 is 16 remainder 2, here written as 16.2. It is passed through the parser to
        // become a candidate in the same way as a typed number, and is added only where the parser
        // returns 0.
        std::snprintf(text, sizeof text, "%d.%d", p.a / p.b, p.a % p.b);
        drill_answer as_typed{};
        const char* message = nullptr;
        if (parse_decimal(text, as_typed, message) == 0) add_candidate(c, as_typed);
        return;
    }
    int32_t q = p.a / p.b;
    // Without a 0 in the quotient there is nothing to skip, and dropping zeros would give the
    // right answer back.
    if (has_zero_digit(q)) add_whole(c, zeros_dropped(q));
}

void divide_hint(const drill_problem& p, const drill_answer& typed, char* out, int size) {
    if (p.level == 4) {
        say_text(out, size,
                 "Divide on to a third place, then round: 5 or more in the third place rounds up.");
        return;
    }
    // Tested first because it speaks of what was typed, while the hints below depend on the
    // problem alone. For 100 / 7, typing 13 remainder 9 brings this one, as another 7 fits in the
    // 9.
    if (typed.remainder >= p.b) {
        say_text(out, size, "The remainder must be less than %d: one more %d fits.", p.b, p.b);
        return;
    }
    if (has_zero_digit(p.a / p.b)) {
        say_text(out, size, "Each digit brought down gives a quotient digit, even 0.");
        return;
    }
    int32_t part = p.a;
    // Finds the shortest run of leading digits that the divisor fits into: 1,234 / 56 gives 123,
    // since 12 is too small. The quotient has at least two digits, so there is always a digit left
    // to bring down.
    while (part / 10 >= p.b)
        part /= 10;
    say_text(out, size, "From the left: how many %ds fit in %s? Then bring down the next digit.",
             p.b, comma_text(part).s);
}

// ---- 205, 206: which is greater, which is less ----

// Whether a number of the level with this bottom is shown as a fraction:
// all of level 3, and of level 5 those whose bottom is no 10 or 100.
bool shown_as_fraction(int16_t level, int32_t bottom) {
    // At level 5 the bottom alone tells a decimal from a fraction. This holds because make_compare
    // never keeps a fraction whose bottom is 10 there.
    return level == 3 || (level == 5 && bottom != 10 && bottom != 100);
}

// top / bottom as the problem shows it: "2/3", "0.45", "-7", "1,205".
void number_as_shown(int16_t level, int32_t top, int32_t bottom, char* out, int size) {
    if (shown_as_fraction(level, bottom)) {
        std::snprintf(out, static_cast<size_t>(size), "%d/%d", top, bottom);
        return;
    }
    int places = bottom == 100 ? 2 : bottom == 10 ? 1 : 0;
    format_fixed(top, places, out, size);
}

// The two numbers are a / b and c / d.
void make_compare(drill_problem& p, drill_rng& r, bool greater) {
    // Inside the switch, continue draws a whole new pair, while break only leaves the switch and
    // goes on to the checks shared by all levels.
    for (;;) {
        switch (p.level) {
        case 1: {
            int n = rand_between(r, 2, 6);
            p.a = n_digits(r, n);
            // Half the pairs have the same number of digits.
            p.c = coin(r) ? n_digits(r, n) : n_digits(r, rand_between(r, 1, 6));
            p.b = p.d = 1;
            break;
        }
        case 2: {
            // One place against two, the whole parts the same: 0.5 and 0.45.
            int32_t whole = rand_between(r, 0, 9);
            p.a = whole * 10 + rand_between(r, 1, 9);
            p.b = 10;
            p.c = whole * 100 + rand_between(r, 1, 99);
            p.d = 100;
            // 0.40 is really a number of one place, and the pair is meant to have one place
            // against two.
            if (p.c % 10 == 0) continue;
            if (coin(r)) {
                std::swap(p.a, p.c);
                std::swap(p.b, p.d);
            }
            break;
        }
        case 3:
        case 5: {
            p.b = rand_between(r, 2, 12);
            p.a = rand_between(r, 1, p.b - 1);
            if (p.level == 3) {
                p.d = rand_between(r, 2, 12);
                p.c = rand_between(r, 1, p.d - 1);
            } else {
                // A decimal against a fraction whose bottom is no 2, 5 or 10.
                p.d = coin(r) ? 10 : 100;
                p.c = rand_between(r, 1, p.d - 1);
                // With these bottoms gone, a bottom of 10 can only mean the decimal. The last test
                // drops hundredths such as 0.30, which need only one place.
                if (p.b == 10 || p.b == 5 || p.b == 2 || p.c % 10 == 0) continue;
                if (coin(r)) {
                    std::swap(p.a, p.c);
                    std::swap(p.b, p.d);
                }
            }
            break;
        }
        default: {
            // One of the two is always negative; the other may be negative, 0 or positive. The
            // swap lets either stand first.
            p.a = rand_between(r, -20, 20);
            p.c = rand_between(r, -20, -1);
            if (coin(r)) std::swap(p.a, p.c);
            p.b = p.d = 1;
            break;
        }
        }
        // No equal pair, and every fraction in lowest terms.
        if (static_cast<int64_t>(p.a) * p.d == static_cast<int64_t>(p.c) * p.b) continue;
        // exact_value reduces, so 4/6 comes back with 3 below and is drawn again. Decimals are
        // exempt, since 5/10 is to be shown as 0.5.
        if (shown_as_fraction(p.level, p.b) && exact_value(p.a, p.b).below != p.b) continue;
        if (shown_as_fraction(p.level, p.d) && exact_value(p.c, p.d).below != p.d) continue;
        break;
    }
    p.form = form_as_shown;
    char x[24], y[24];
    bool fraction_a = shown_as_fraction(p.level, p.b);
    bool fraction_c = shown_as_fraction(p.level, p.d);
    drill_answer va = exact_value(p.a, p.b), vc = exact_value(p.c, p.d);
    // The flag is set on both numbers before one is chosen, so the answer carries the way its own
    // number was shown, as a fraction or not.
    va.written = fraction_a;
    vc.written = fraction_c;
    number_as_shown(p.level, p.a, p.b, x, sizeof x);
    number_as_shown(p.level, p.c, p.d, y, sizeof y);
    add_line(p, "Which is %s?   %s    %s    __", greater ? "greater" : "less", x, y);
    bool a_greater = static_cast<int64_t>(p.a) * p.d > static_cast<int64_t>(p.c) * p.b;
    // Equal flags mean the first number is the one asked for. With 0.5 and 0.45 the products are
    // 500 and 450, so a_greater is true: asked for the greater the answer is 0.5, for the less
    // 0.45.
    add_exact(p, a_greater == greater ? va : vc);
}

void compare_mistakes(const drill_problem& p, candidates& c) {
    drill_answer va = exact_value(p.a, p.b), vc = exact_value(p.c, p.d);
    add_candidate(c, va);
    add_candidate(c, vc);
}

// The loop leaves the greatest common divisor in a. Dividing before multiplying keeps the step
// small: 8 and 12 give 8 / 4 * 12 = 24. The bottoms must be above 0.
int32_t lcm(int32_t x, int32_t y) {
    int32_t a = x, b = y;
    while (b != 0) {
        int32_t t = a % b;
        a = b;
        b = t;
    }
    return x / a * y;
}

void compare_hint(const drill_problem& p, bool greater, char* out, int size) {
    const char* side = greater ? "Right on the number line is greater" : "Left on the number line is less";
    switch (p.level) {
    case 1:
        say_text(out, size, "More digits is bigger; else compare from the left.");
        return;
    case 2: {
        // Both are brought to hundredths: 5 over 10 becomes 50 and reads 0.50, to stand beside
        // 0.45.
        decimal_text x = shown(p.a * (100 / p.b), 2, 2), y = shown(p.c * (100 / p.d), 2, 2);
        say_text(out, size, "Line up the points: %s and %s. %s.", x.s, y.s, side);
        return;
    }
    case 3:
    case 5: {
        int32_t bottom = lcm(p.b, p.d);
        char x[24], y[24];
        number_as_shown(p.level, p.a, p.b, x, sizeof x);
        number_as_shown(p.level, p.c, p.d, y, sizeof y);
        // A number whose bottom is the common one already stays as it is.
        char first[48] = "", second[48] = "";
        // For 0.45 and 1/4 the common bottom is 100. The decimal has that bottom already but is
        // still rewritten as 45/100, because the problem doesn't show it as a fraction.
        if (p.b != bottom || !shown_as_fraction(p.level, p.b))
            std::snprintf(first, sizeof first, "%s = %d/%d", x, p.a * (bottom / p.b), bottom);
        if (p.d != bottom || !shown_as_fraction(p.level, p.d))
            std::snprintf(second, sizeof second, "%s = %d/%d", y, p.c * (bottom / p.d), bottom);
        say_text(out, size, "Make the bottoms the same: %s%s%s. %s.", first,
                 first[0] && second[0] ? ", " : "", second, side);
        return;
    }
    default:
        say_text(out, size, "%s: a negative is left of 0, and the bigger its digits the further left.", side);
        return;
    }
}

// ---- 207: expanded form ----

// The parts of a number, the largest first: each digit times its place.
// n is in hundredths where places is 2. How many parts.
int parts_of(int64_t n, int64_t* part) {
    // Zeros give no part: 4,070 becomes 4,000 and 70. The array needs room for drill_max_fields
    // parts, where the filling stops; a number of 0 has no parts at all.
    int count = 0;
    int digits = digits_of(n);
    for (int i = digits - 1; i >= 0; i--) {
        int64_t place = pow10_of(i);
        int64_t digit = n / place % 10;
        if (digit != 0 && count < drill_max_fields) part[count++] = digit * place;
    }
    return count;
}

int nonzero_digits(int64_t n) {
    int count = 0;
    for (; n > 0; n /= 10)
        count += n % 10 != 0;
    return count;
}

void make_expanded(drill_problem& p, drill_rng& r) {
    // Levels: 3 digits, 4 with a 0, 6 with no more parts than boxes,
    // decimals, and the parts put back into the number.
    for (;;) {
        static const int level_digits[] = {3, 4, 6, 3, 5};
        int digits = level_digits[p.level - 1] + (p.level >= 4 ? rand_between(r, 0, 1) : 0);
        int64_t n = rand_between(r, 1, 9);
        // Each digit after the first is 0 a third of the time, which gives the levels that need a
        // 0 a fair chance of one.
        for (int i = 1; i < digits; i++)
            n = n * 10 + (rand_between(r, 0, 2) == 0 ? 0 : rand_between(r, 1, 9));
        int parts = nonzero_digits(n);
        int zeros = digits - parts;
        // One part would be no expansion, and more than drill_max_fields would be cut short by
        // parts_of, leaving an answer that no longer adds up to the number.
        if (parts < 2 || parts > drill_max_fields) continue;
        if ((p.level == 2 || p.level == 3 || p.level == 5) && zeros == 0) continue;
        // At level 4 the number is in hundredths, and a last digit of 0 would show an idle place,
        // as in 4.20.
        if (p.level == 4 && n % 10 == 0) continue;
        p.a = static_cast<int32_t>(n);
        p.b = p.level == 4 ? 2 : 0;
        break;
    }
    int64_t part[drill_max_fields];
    int count = parts_of(p.a, part);
    char number[24];
    format_fixed(p.a, p.b, number, sizeof number);
    if (p.level == 5) {
        char text[drill_line_size] = "";
        for (int i = 0; i < count; i++) {
            if (i > 0) std::strcat(text, " + ");
            std::strcat(text, comma_text(static_cast<int32_t>(part[i])).s);
        }
        add_line(p, "%s = __", text);
        add_answer(p, p.a);
        return;
    }
    char text[drill_line_size];
    std::snprintf(text, sizeof text, "%s =", number);
    // One blank for each part, and below one answer for each in the same order, so field f belongs
    // to part f. expanded_mistakes splits the number again and relies on that order.
    for (int i = 0; i < count; i++)
        std::strcat(text, i == 0 ? " __" : " + __");
    add_line(p, "%s", text);
    if (p.level == 4) p.form = form_decimal;
    for (int i = 0; i < count; i++)
        add_exact(p, exact_value(part[i], pow10_of(p.b)));
}

void expanded_mistakes(const drill_problem& p, int f, candidates& c) {
    int64_t part[drill_max_fields];
    int count = parts_of(p.a, part);
    if (p.level == 5) {
        // The digits of the parts run together, the zeros left out: 4,000 + 7 -> 47.
        add_whole(c, zeros_dropped(p.a));
        return;
    }
    // Entries from count on were never filled in, so a field beyond the parts must not be looked
    // up.
    if (f >= count) return;
    int64_t place = 1;
    // Finds the place of the part, leaving one digit when divided: 500 gives 100 and the digit 5.
    // For the 0.2 of 4.25 the wrong values are then 2, once more 2 from ten times too much, and
    // 0.02.
    while (part[f] / place >= 10)
        place *= 10;
    add_candidate(c, exact_value(part[f] / place, 1)); // the digit alone
    add_candidate(c, exact_value(part[f] * 10, pow10_of(p.b)));
    add_candidate(c, exact_value(part[f], pow10_of(p.b) * 10));
}

// ---- 208: rounding ----

const char* const place_names[] = {"one", "ten", "hundred", "thousand"};
// Indexed by the number of places kept, 1 or 2, so the empty first entry only fills the position.
const char* const decimal_place_names[] = {"", "tenth", "hundredth"};

void make_rounding(drill_problem& p, drill_rng& r) {
    // a the number (in thousandths at level 4, with c its places), b the
    // place rounded to: a power of ten, or at level 4 the places kept.
    for (;;) {
        if (p.level == 4) {
            p.c = rand_between(r, 2, 3);
            // The number is scaled by its own places: 3.14 is 314 with c = 2, and 3.147 is 3147
            // with c = 3. The second draw starts at 1, so there is always something after the
            // point.
            p.a = rand_between(r, 1, 99) * static_cast<int32_t>(pow10_of(p.c)) +
                  rand_between(r, 1, static_cast<int32_t>(pow10_of(p.c)) - 1);
            p.b = rand_between(r, 1, p.c - 1);
            int32_t cut = static_cast<int32_t>(pow10_of(p.c - p.b));
            // cut is the size of one step of the rounding. A multiple of it is round already, and
            // a last digit of 0 would show a place that says nothing.
            if (p.a % cut == 0 || p.a % 10 == 0) continue;
        } else if (p.level == 1) {
            p.a = rand_between(r, 11, 99);
            p.b = 10;
        } else if (p.level == 2) {
            p.a = n_digits(r, rand_between(r, 3, 4));
            p.b = coin(r) ? 10 : 100;
        } else {
            p.a = n_digits(r, rand_between(r, 4, 6));
            p.b = 1000;
        }
        if (p.level < 4 && p.a % p.b == 0) continue;
        break;
    }
    if (p.level == 4) {
        p.form = form_decimal;
        p.round_places = static_cast<int16_t>(p.b);
        char number[24];
        format_fixed(p.a, p.c, number, sizeof number);
        add_line(p, "Round %s to the nearest %s: __", number, decimal_place_names[p.b]);
        int64_t cut = pow10_of(p.c - p.b);
        // For 3.147 to the nearest tenth, cut is 100: 3147 rounds to 31 steps, over 10, which is
        // 3.1.
        add_exact(p, exact_value(round_half_up(p.a, cut), pow10_of(p.b)));
        return;
    }
    int place = p.b == 10 ? 1 : p.b == 100 ? 2 : 3;
    add_line(p, "Round %s to the nearest %s: __", comma_text(p.a).s, place_names[place]);
    // The rounding counts steps of b, and multiplying brings the size back: 4,586 to the nearest
    // hundred is 46 steps, so 4,600.
    add_answer(p, static_cast<int32_t>(round_half_up(p.a, p.b) * p.b));
}

void rounding_mistakes(const drill_problem& p, candidates& c) {
    if (p.level == 4) {
        int64_t cut = pow10_of(p.c - p.b);
        // The neighbours below and above. As no number drawn is already round, the right answer is
        // one of them and the other is the rounding in the wrong direction.
        add_candidate(c, exact_value(p.a / cut, pow10_of(p.b)));
        add_candidate(c, exact_value(p.a / cut + 1, pow10_of(p.b)));
        return;
    }
    add_whole(c, p.a / p.b * p.b); // cut off
    add_whole(c, (p.a / p.b + 1) * p.b);
}

void rounding_hint(const drill_problem& p, char* out, int size) {
    int32_t next;
    const char* name;
    if (p.level == 4) {
        // Divides away all that follows the first digit to be dropped: 3147 with 3 places, 1 of
        // them kept, gives 314 and so the 4 of the hundredths.
        next = static_cast<int32_t>(p.a / pow10_of(p.c - p.b - 1) % 10);
        name = p.b == 1 ? "hundredths" : "thousandths";
    } else {
        // The digit just right of the place rounded to: 4,586 to the nearest hundred gives 458 and
        // so the 8 of the tens.
        next = p.a / (p.b / 10) % 10;
        name = p.b == 10 ? "ones" : p.b == 100 ? "tens" : "hundreds";
    }
    say_text(out, size, "Look at the next digit, the %d in the %s: 5 or more rounds up.", next,
             name);
}

// ---- 209: powers ----

const char* const count_words[] = {"Zero", "One", "Two", "Three", "Four", "Five",
                                   "Six",  "Seven", "Eight", "Nine", "Ten"};

// An exponent of 0 skips the loop and gives 1. The 64 bits are needed by make_power, which works
// out a power before testing its size and can draw 9^16.
int64_t power(int32_t base, int32_t exponent) {
    int64_t v = 1;
    while (exponent-- > 0)
        v *= base;
    return v;
}

void make_power(drill_problem& p, drill_rng& r) {
    for (;;) {
        switch (p.level) {
        case 1:
            p.a = rand_between(r, 2, 12);
            p.b = 2;
            break;
        case 2: {
            // Three kinds, equally likely: a cube, a power of 2 from 2^4 to 2^10, or a power of 10
            // up to 10^6.
            int kind = rand_between(r, 0, 2);
            p.a = kind == 0 ? rand_between(r, 2, 10) : kind == 1 ? 2 : 10;
            p.b = kind == 0 ? 3 : kind == 1 ? rand_between(r, 4, 10) : rand_between(r, 2, 6);
            break;
        }
        case 3:
            p.a = rand_between(r, 2, 9);
            p.b = rand_between(r, 2, 16);
            break;
        default:
            p.a = rand_between(r, 2, 9);
            // The exponents 0 and 1 in a fifth of the problems.
            p.b = rand_between(r, 0, 4) == 0 ? rand_between(r, 0, 1) : rand_between(r, 2, 8);
            break;
        }
        // The limit of level 2 is higher so that 10^6 may pass. At the later levels it thins out
        // the high exponents of large bases: 2^16 = 65,536 stays, while 9 gets no further than 9^5
        // = 59,049.
        if (power(p.a, p.b) <= (p.level == 2 ? 1000000 : 100000)) break;
    }
    add_line(p, "%d^%d = __", p.a, p.b);
    add_answer(p, static_cast<int32_t>(power(p.a, p.b)));
}

void power_mistakes(const drill_problem& p, candidates& c) {
    // Base times exponent, as if 2^5 were 2 x 5 = 10.
    add_whole(c, p.a * p.b);
    if (p.b <= 1) {
        add_whole(c, 0);
        add_whole(c, p.b == 0 ? p.a : 1);
    } else {
        // One factor too few, then one too many: for 5^4 these are 125 and 3,125. With the limits
        // of make_power the larger one still fits in 32 bits.
        add_whole(c, static_cast<int32_t>(power(p.a, p.b - 1)));
        add_whole(c, static_cast<int32_t>(power(p.a, p.b + 1)));
    }
}

void power_hint(const drill_problem& p, char* out, int size) {
    if (p.b <= 1) {
        say_text(out, size, "One power less divides by the base: %d^%d = %d^%d / %d.", p.a, p.b,
                 p.a, p.b + 1, p.a);
        return;
    }
    char text[hint_size];
    // The index is held at 10, the last word of the table, so a higher exponent reads no further.
    // The next line then writes the text again with the exponent in digits.
    int at = std::snprintf(text, sizeof text, "%s %ds: %d", count_words[p.b <= 10 ? p.b : 10], p.a, p.a);
    if (p.b > 10) at = std::snprintf(text, sizeof text, "%d %ds: %d", p.b, p.a, p.a);
    // Stops while 8 bytes are still free. A factor takes at most 5 characters, as in " x 12", so
    // none is cut in half and at stays within the text.
    for (int i = 1; i < p.b && at < static_cast<int>(sizeof text) - 8; i++)
        at += std::snprintf(text + at, sizeof text - static_cast<size_t>(at), " x %d", p.a);
    say_text(out, size, "%s.", text);
}

} // namespace

void make_larger_number(drill_problem& p, const drill_info& d, drill_rng& r) {
    // The family alone picks the maker, and the level inside p must be set before, as the makers
    // read it. A family not named here gets a problem of powers, as in the two functions below.
    switch (d.family) {
    case fam_big_add:
        make_add_sub(p, r, false);
        break;
    case fam_big_sub:
        make_add_sub(p, r, true);
        break;
    case fam_big_times:
        make_times(p, r);
        break;
    case fam_big_divide:
        make_divide(p, r);
        break;
    case fam_greater:
        make_compare(p, r, true);
        break;
    case fam_less:
        make_compare(p, r, false);
        break;
    case fam_expanded:
        make_expanded(p, r);
        break;
    case fam_rounding:
        make_rounding(p, r);
        break;
    default:
        make_power(p, r);
        break;
    }
}

void larger_number_mistakes(const drill_problem& p, int f, candidates& c) {
    // The problem carries only its module, so the family is looked up from it. The result is used
    // without a test, so the module must be one find_drill knows. f matters only to expanded form,
    // whose fields each have their own wrong values.
    switch (find_drill(p.module)->family) {
    case fam_big_add:
    case fam_big_sub: {
        bool subtract = find_drill(p.module)->family == fam_big_sub;
        if (p.level == 4)
            points_not_lined_up(p, c, subtract);
        else
            add_whole(c, static_cast<int32_t>(place_by_place(p.a, p.b, subtract)));
        break;
    }
    case fam_big_times:
        times_mistakes(p, c);
        break;
    case fam_big_divide:
        divide_mistakes(p, c);
        break;
    case fam_greater:
    case fam_less:
        compare_mistakes(p, c);
        break;
    case fam_expanded:
        expanded_mistakes(p, f, c);
        break;
    case fam_rounding:
        rounding_mistakes(p, c);
        break;
    default:
        power_mistakes(p, c);
        break;
    }
}

void larger_number_hint(const drill_problem& p, int f, const drill_answer& typed, char* out,
                        int size) {
    // The text comes from the problem's numbers; only division also looks at what was typed, for a
    // remainder that is too large.
    switch (find_drill(p.module)->family) {
    case fam_big_add:
        add_sub_hint(p, false, out, size);
        return;
    case fam_big_sub:
        add_sub_hint(p, true, out, size);
        return;
    case fam_big_times:
        times_hint(p, out, size);
        return;
    case fam_big_divide:
        divide_hint(p, typed, out, size);
        return;
    case fam_greater:
        compare_hint(p, true, out, size);
        return;
    case fam_less:
        compare_hint(p, false, out, size);
        return;
    case fam_expanded:
        if (p.level == 5)
            say_text(out, size, "Each part fills its own place; a place with no part is a 0.");
        else
            say_text(out, size, "Write each digit times its place value; a 0 digit is left out.");
        (void)f;
        return;
    case fam_rounding:
        rounding_hint(p, out, size);
        return;
    default:
        power_hint(p, out, size);
        return;
    }
}
