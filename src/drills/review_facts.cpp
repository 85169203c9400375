// The facts a module keeps for review: a problem missed at the first try is
// kept by its seed and level, the most recent miss first, and comes back in
// later sets until it has been right at the first try on three different
// days. Each kept fact fits in one double of the profile; this file owns that
// layout and the rule, and draws nothing.
#include "drills/drills.h"

#include <cmath>

namespace {

constexpr uint64_t level_shift = 32, days_shift = 35, day_shift = 37;
constexpr uint64_t stored_limit = uint64_t{1} << 53; // every whole number below it is exact

// Days from 0000-03-01 to the date: months from March, so that the leap day
// is the last of its year.
int64_t days_from_civil(int64_t y, int64_t m, int64_t d) {
    y -= m <= 2;
    int64_t era = (y >= 0 ? y : y - 399) / 400;
    int64_t year_of_era = y - era * 400;
    int64_t day_of_year = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    int64_t day_of_era = year_of_era * 365 + year_of_era / 4 - year_of_era / 100 + day_of_year;
    return era * 146097 + day_of_era;
}

void remove_fact(kept_list& list, int at) {
    for (int i = at; i + 1 < list.count; i++)
        list.fact[i] = list.fact[i + 1];
    list.count--;
}

// The place in the list of a fact that asks what p asks, or -1.
int find_fact(const kept_list& list, const drill_problem& p) {
    for (int i = 0; i < list.count; i++) {
        drill_problem kept;
        if (make_fact(p.module, list.fact[i].level, list.fact[i].seed, kept) &&
            same_drill_fact(kept, p))
            return i;
    }
    return -1;
}

} // namespace

int32_t day_number(int32_t yyyymmdd) {
    int64_t days = days_from_civil(yyyymmdd / 10000, yyyymmdd / 100 % 100, yyyymmdd % 100) -
                   days_from_civil(2000, 1, 1);
    if (days < 0) return 0;
    return days > last_day_number ? last_day_number : static_cast<int32_t>(days);
}

double encode_kept(const kept_fact& f) {
    uint64_t v = f.seed | uint64_t(f.level & 7) << level_shift |
                 uint64_t(f.right_days & 3) << days_shift |
                 uint64_t(f.right_day & last_day_number) << day_shift;
    return static_cast<double>(v);
}

int16_t decode_kept(double stored, kept_fact& f) {
    if (!(stored >= 1.0 && stored < static_cast<double>(stored_limit)) ||
        stored != std::floor(stored))
        return 0;
    uint64_t v = static_cast<uint64_t>(stored);
    f.seed = static_cast<uint32_t>(v);
    f.level = static_cast<int16_t>(v >> level_shift & 7);
    f.right_days = static_cast<int16_t>(v >> days_shift & 3);
    f.right_day = static_cast<int32_t>(v >> day_shift);
    return f.level >= 1 && f.level <= drill_max_levels && f.right_days < review_days_to_drop;
}

kept_list read_kept(int16_t module, const double (&stored)[kept_facts_most]) {
    kept_list list{};
    for (double value : stored) {
        kept_fact f;
        drill_problem p;
        if (decode_kept(value, f) && make_fact(module, f.level, f.seed, p))
            list.fact[list.count++] = f;
    }
    return list;
}

void write_kept(const kept_list& list, double (&stored)[kept_facts_most]) {
    for (int i = 0; i < kept_facts_most; i++)
        stored[i] = i < list.count ? encode_kept(list.fact[i]) : 0.0;
}

int16_t review_due(const kept_fact& f, int32_t day) {
    return f.right_days == 0 || f.right_day != day;
}

int16_t review_problems(int16_t module, const kept_list& list, int32_t day, drill_problem* out,
                        int max) {
    int16_t n = 0;
    for (int i = 0; i < list.count && n < max; i++)
        if (review_due(list.fact[i], day) &&
            make_fact(module, list.fact[i].level, list.fact[i].seed, out[n]))
            n++;
    return n;
}

void note_answer(kept_list& list, const drill_problem& p, int16_t right_at_first_try, int32_t day) {
    if (!drill_keeps_facts(p.module)) return;
    int at = find_fact(list, p);
    if (right_at_first_try) {
        if (at < 0 || !review_due(list.fact[at], day)) return;
        kept_fact& f = list.fact[at];
        f.right_days++;
        f.right_day = day;
        if (f.right_days >= review_days_to_drop) remove_fact(list, at);
        return;
    }
    if (at >= 0) remove_fact(list, at);
    if (list.count == kept_facts_most) list.count--;
    for (int i = list.count; i > 0; i--)
        list.fact[i] = list.fact[i - 1];
    list.fact[0] = {p.seed, p.level, 0, 0};
    list.count++;
}
