// The drills of percent, 210 to 212: the percent of a number, a fraction as
// a percent and the percent change from an old number to a new one. For each,
// the problems of its levels, the typical wrong values and the hint, filled
// with the problem's own numbers.
#include "drills/drills.h"
#include "drills/drill_check_parts.h"

#include <cstdio>

namespace {

// ---- 210: the percent of a number, a percent in a, the number in b ----

void make_percent_of(drill_problem& p, drill_rng& r) {
    for (;;) {
        switch (p.level) {
        case 1: {
            static const int32_t percents[] = {10, 25, 50};
            p.a = percents[rand_between(r, 0, 2)];
            p.b = rand_between(r, 2, 40) * (p.a == 25 ? 4 : p.a == 10 ? 10 : 2);
            break;
        }
        case 2:
            p.a = 5 * rand_between(r, 1, 19);
            p.b = rand_between(r, 2, 400);
            break;
        case 3:
            p.a = rand_between(r, 1, 99);
            p.b = rand_between(r, 2, 200);
            break;
        default:
            p.a = 5 * rand_between(r, 21, 60);
            p.b = rand_between(r, 2, 200);
            break;
        }
        bool whole = p.a * p.b % 100 == 0;
        // Whole answers where the level asks them; at level 3 decimals.
        if (p.level <= 2 && !whole) continue;
        if (p.level == 3 && whole) continue;
        if (p.a == 50 && p.level == 2) continue;
        break;
    }
    p.form = form_decimal;
    add_line(p, "%d%% of %s = __", p.a, comma_text(p.b).s);
    add_exact(p, exact_value(static_cast<int64_t>(p.a) * p.b, 100));
}

// ---- 211: a fraction as a percent, a / b ----

void make_to_percent(drill_problem& p, drill_rng& r) {
    static const int32_t bottoms[4][4] = {{2, 4, 10, 10}, {5, 20, 25, 50}, {8, 8, 8, 8}, {3, 6, 3, 6}};
    for (;;) {
        p.b = bottoms[p.level - 1][rand_between(r, 0, 3)];
        p.a = rand_between(r, 1, p.b - 1);
        // In lowest terms, save the quarters, where 2/4 is asked too.
        if (exact_value(p.a, p.b).below == p.b || p.b == 4) break;
    }
    p.form = form_percent;
    if (p.level == 4) p.round_places = 1;
    add_line(p, "%d/%d = __ %%", p.a, p.b);
    add_exact(p, p.level == 4 ? exact_value(round_half_up(p.a * 1000LL, p.b), 10)
                              : exact_value(p.a * 100LL, p.b));
}

// ---- 212: the percent change, the old number in a, the new in b ----

void make_change(drill_problem& p, drill_rng& r) {
    for (;;) {
        p.a = rand_between(r, 2, 40) * 5;
        bool down = p.level >= 2 && coin(r);
        if (p.level <= 2) {
            static const int32_t changes[] = {5, 10, 20, 25, 40, 50, 60, 75, 100, 150, 200};
            int32_t change = changes[rand_between(r, 0, down ? 7 : 10)];
            if (p.a * change % 100 != 0) continue;
            p.b = p.a + (down ? -1 : 1) * p.a * change / 100;
        } else {
            p.a = rand_between(r, 12, 400);
            p.b = p.a + (down ? -1 : 1) * rand_between(r, 1, p.a - 1);
            if ((p.b - p.a) * 100 % p.a == 0) continue;
        }
        // From 100 the change is the percent itself: nothing to work out.
        if (p.a == 100) continue;
        break;
    }
    p.form = form_percent;
    if (p.level == 3) p.round_places = 1;
    add_line(p, "Was %s, now %s. Change = __ %%", comma_text(p.a).s, comma_text(p.b).s);
    int64_t change = static_cast<int64_t>(p.b - p.a);
    add_exact(p, p.level == 3 ? exact_value(round_half_up(change * 1000, p.a), 10)
                              : exact_value(change * 100, p.a));
}

// A percent as a child would round it to the places of the problem.
drill_answer percent_rounded(const drill_problem& p, int64_t top, int64_t bottom) {
    if (p.round_places > 0) return exact_value(round_half_up(top * 10, bottom), 10);
    if ((top % bottom) == 0) return exact_value(top, bottom);
    return exact_value(round_half_up(top, bottom), 1);
}

} // namespace

void make_percent(drill_problem& p, const drill_info& d, drill_rng& r) {
    if (d.family == fam_percent_of)
        make_percent_of(p, r);
    else if (d.family == fam_to_percent)
        make_to_percent(p, r);
    else
        make_change(p, r);
}

void percent_mistakes(const drill_problem& p, int f, candidates& c) {
    (void)f;
    switch (find_drill(p.module)->family) {
    case fam_percent_of:
        add_whole(c, p.b - p.a);                  // 80 - 25 = 55
        add_candidate(c, exact_value(p.b, p.a)); // 80 / 25 = 3.2
        add_whole(c, static_cast<int64_t>(p.a) * p.b);
        break;
    case fam_to_percent: {
        char together[16];
        std::snprintf(together, sizeof together, "%d%d", p.a, p.b); // 3/4 -> 34
        drill_answer v{};
        const char* message = nullptr;
        if (parse_decimal(together, v, message) == 0) add_candidate(c, v);
        add_candidate(c, exact_value(p.a, p.b)); // 0.75
        add_candidate(c, exact_value(round_half_up(p.a * 100LL, p.b), 100));
        break;
    }
    default: {
        int64_t change = p.b - p.a;
        add_candidate(c, percent_rounded(p, change * 100, p.b)); // by the new
        add_whole(c, change);                                    // the change alone
        drill_answer sign_lost = p.answer[0];
        sign_lost.value = -sign_lost.value;
        add_candidate(c, sign_lost);
        break;
    }
    }
}

void percent_hint(const drill_problem& p, int f, const drill_answer& typed, char* out, int size) {
    (void)f;
    switch (find_drill(p.module)->family) {
    case fam_percent_of:
        say_text(out, size, "%d%% = %d/100: %s x %d / 100.", p.a, p.a, comma_text(p.b).s, p.a);
        return;
    case fam_to_percent:
        if (100 % p.b == 0)
            say_text(out, size, "Make the bottom 100: %d/%d = __/100, and the top is the percent.",
                     p.a, p.b);
        else if (p.level == 3)
            say_text(out, size,
                     "Make the bottom 1,000: %d/%d = __/1,000, and the top / 10 is the percent.",
                     p.a, p.b);
        else
            say_text(out, size, "Divide %d by %d to 3 places, then x 100; round to 1 place.", p.a,
                     p.b);
        return;
    default: {
        int32_t change = p.b - p.a;
        if (change < 0 && typed.value > 0)
            say_text(out, size, "It went down: a decrease has a minus. Change / OLD x 100: %d / %s x 100.",
                     change, comma_text(p.a).s);
        else
            say_text(out, size, "Change / OLD x 100: %d / %s x 100.", change, comma_text(p.a).s);
        return;
    }
    }
}
