// The drills of measures to one unit, 241 to 246: time to seconds and to
// minutes, weight to ounces and to pounds, volume to fluid ounces (US units:
// 1 ton = 2,000 lb, 1 cup = 8 oz, 1 pint = 2 cups, 1 quart = 2 pints), and
// metric lengths to metres. For each, the problems of its levels, the
// typical wrong values and the hint, filled with the problem's own numbers.
#include "drills/drills.h"
#include "drills/drill_check_parts.h"

#include <cstdio>
#include <cstring>

namespace {

// The units of a measure, the largest first: its name for one and for more,
// and its size in the smallest unit, which is the unit of the answer.
struct unit {
    const char* one;
    const char* many;
    int32_t size;
};

struct measure {
    int16_t kind;
    unit units[4];
    int count;
};

const measure measures[] = {
    {measure_seconds, {{"hr", "hr", 3600}, {"min", "min", 60}, {"sec", "sec", 1}}, 3},
    {measure_minutes, {{"day", "days", 1440}, {"hr", "hr", 60}, {"min", "min", 1}}, 3},
    {measure_ounces, {{"lb", "lb", 16}, {"oz", "oz", 1}}, 2},
    {measure_pounds, {{"ton", "tons", 2000}, {"lb", "lb", 1}}, 2},
    {measure_cup_oz, {{"qt", "qt", 32}, {"pt", "pt", 16}, {"cup", "cups", 8}, {"oz", "oz", 1}}, 4},
};

const measure& measure_of(int16_t kind) {
    for (const measure& m : measures)
        if (m.kind == kind) return m;
    return measures[0];
}

// How many of each unit a problem shows: a, b, c, d for units 0 to 3.
int32_t amount(const drill_problem& p, int i) {
    const int32_t v[] = {p.a, p.b, p.c, p.d};
    return v[i];
}

void set_amount(drill_problem& p, int i, int32_t n) {
    int32_t* v[] = {&p.a, &p.b, &p.c, &p.d};
    *v[i] = n;
}

// The units a level uses, from first to the last of the measure, and the
// range of the first of them.
struct measure_level {
    int first;
    int32_t lo, hi;
    bool whole; // only the first unit, the smaller ones 0
};

measure_level level_of(int16_t kind, int16_t level) {
    // For 241 and 242: whole, to 10 with the smaller, to 60 (24), the
    // largest unit too. For 243 to 245: whole, to 10 with the smaller, and
    // the third level. A whole 1 of a unit is its size, the fact itself:
    // the whole levels start at 2.
    switch (kind) {
    case measure_seconds:
    case measure_minutes: {
        int32_t top = kind == measure_seconds ? 60 : 24;
        if (level == 1) return {1, 2, 10, true};
        if (level == 2) return {1, 1, 10, false};
        if (level == 3) return {1, 11, top, false};
        return {0, 1, 3, false};
    }
    case measure_cup_oz:
        if (level == 1) return {2, 2, 10, true};
        if (level == 2) return {2, 1, 10, false};
        return {0, 1, 3, false};
    default:
        if (level == 1) return {0, 2, 10, true};
        if (level == 2) return {0, 1, 10, false};
        return {0, 11, 50, false};
    }
}

void make_units(drill_problem& p, const drill_info& d, drill_rng& r) {
    const measure& m = measure_of(d.k);
    measure_level l = level_of(d.k, p.level);
    for (;;) {
        p.a = p.b = p.c = p.d = 0;
        set_amount(p, l.first, rand_between(r, l.lo, l.hi));
        bool some = false;
        for (int i = l.first + 1; i < m.count && !l.whole; i++) {
            int32_t below = m.units[i - 1].size / m.units[i].size - 1;
            // Each smaller unit stays below one of the larger; the level that
            // brings the largest unit may leave a middle one out.
            int32_t n = l.first == 0 && p.level >= 3 && coin(r) ? 0 : rand_between(r, 1, below);
            set_amount(p, i, n);
            some = some || n > 0;
        }
        if (l.whole || some) break;
    }
    char text[drill_line_size] = "";
    for (int i = 0; i < m.count; i++) {
        int32_t n = amount(p, i);
        if (n == 0) continue;
        size_t at = std::strlen(text);
        std::snprintf(text + at, sizeof text - at, "%s %s ", comma_text(n).s,
                      n == 1 ? m.units[i].one : m.units[i].many);
    }
    add_line(p, "%s= __ %s", text, m.units[m.count - 1].many);
    int32_t total = 0;
    for (int i = 0; i < m.count; i++)
        total += amount(p, i) * m.units[i].size;
    add_answer(p, total);
}

// The numbers written one after the other: 3 min 25 sec as 325, 2 cups 3 oz
// as 23.
int64_t run_together(const drill_problem& p, int count) {
    char text[48] = "";
    for (int i = 0; i < count; i++)
        if (amount(p, i) != 0) {
            size_t at = std::strlen(text);
            std::snprintf(text + at, sizeof text - at, "%d", amount(p, i));
        }
    if (std::strlen(text) > 9) return -1;
    int64_t n = 0;
    for (const char* t = text; *t; t++)
        n = n * 10 + (*t - '0');
    return n;
}

void unit_mistakes(const drill_problem& p, const drill_info& d, candidates& c) {
    const measure& m = measure_of(d.k);
    int64_t together = run_together(p, m.count);
    if (together >= 0) add_whole(c, together);
    // Each larger unit taken as 100 (2 tons 500 lb as 2,500: as 1,000), or
    // the numbers only added.
    int64_t hundreds = 0, thousands = 0, added = 0;
    for (int i = 0; i < m.count; i++) {
        hundreds = hundreds * 100 + amount(p, i);
        thousands = thousands * 1000 + amount(p, i);
        added += amount(p, i);
    }
    add_whole(c, hundreds);
    if (thousands < 1000000000) add_whole(c, thousands);
    add_whole(c, added);
}

// "1 min = 60 sec: 3 x 60 + 25."
void unit_hint(const drill_problem& p, const drill_info& d, char* out, int size) {
    const measure& m = measure_of(d.k);
    const char* small = m.units[m.count - 1].many;
    char sizes[hint_size] = "", sum[hint_size] = "";
    for (int i = 0; i < m.count; i++) {
        int32_t n = amount(p, i);
        if (n == 0) continue;
        size_t at = std::strlen(sum);
        if (i == m.count - 1) {
            std::snprintf(sum + at, sizeof sum - at, "%s%s", at ? " + " : "", comma_text(n).s);
            continue;
        }
        std::snprintf(sum + at, sizeof sum - at, "%s%s x %s", at ? " + " : "", comma_text(n).s,
                      comma_text(m.units[i].size).s);
        at = std::strlen(sizes);
        std::snprintf(sizes + at, sizeof sizes - at, "%s1 %s = %s %s", at ? ", " : "",
                      m.units[i].one, comma_text(m.units[i].size).s, small);
    }
    say_text(out, size, "%s: %s.", sizes, sum);
}

// ---- 246: metric lengths to metres ----
// a the length, b its unit: 1000 km, 100 cm, 1 mm (in metres: b / 1000 ...);
// for km and m together, a the km and c the m.

constexpr int32_t unit_km = 1, unit_cm = 2, unit_mm = 3, unit_km_m = 4;

void make_metric(drill_problem& p, drill_rng& r) {
    switch (p.level) {
    case 1:
        p.b = unit_km;
        p.a = rand_between(r, 2, 20);
        add_line(p, "%s km = __ m", comma_text(p.a).s);
        add_answer(p, p.a * 1000);
        return;
    case 2:
        p.b = unit_cm;
        p.a = rand_between(r, 2, 30) * 100;
        add_line(p, "%s cm = __ m", comma_text(p.a).s);
        add_answer(p, p.a / 100);
        return;
    case 3:
        p.form = form_decimal;
        p.b = coin(r) ? unit_cm : unit_mm;
        for (;;) {
            p.a = p.b == unit_cm ? rand_between(r, 101, 999) : rand_between(r, 1001, 9999);
            if (p.a % (p.b == unit_cm ? 100 : 1000) != 0) break;
        }
        add_line(p, "%s %s = __ m", comma_text(p.a).s, p.b == unit_cm ? "cm" : "mm");
        add_exact(p, exact_value(p.a, p.b == unit_cm ? 100 : 1000));
        return;
    default:
        p.b = unit_km_m;
        p.a = rand_between(r, 1, 9);
        p.c = rand_between(r, 1, 999);
        add_line(p, "%d km %s m = __ m", p.a, comma_text(p.c).s);
        add_answer(p, p.a * 1000 + p.c);
        return;
    }
}

void metric_mistakes(const drill_problem& p, candidates& c) {
    switch (p.b) {
    case unit_km:
        add_whole(c, p.a * 100);
        add_whole(c, p.a * 10);
        break;
    case unit_cm:
        add_candidate(c, exact_value(p.a, 10)); // 250 cm as 25
        add_candidate(c, exact_value(p.a, 1000));
        add_whole(c, p.a * 100);
        break;
    case unit_mm:
        add_candidate(c, exact_value(p.a, 100));
        add_candidate(c, exact_value(p.a, 10));
        break;
    default:
        add_whole(c, run_together(p, 1) * (p.c < 10 ? 10 : p.c < 100 ? 100 : 1000) + p.c);
        add_whole(c, p.a * 100 + p.c);
        add_whole(c, p.a + p.c);
        break;
    }
}

void metric_hint(const drill_problem& p, char* out, int size) {
    switch (p.b) {
    case unit_km:
        say_text(out, size, "1 km = 1,000 m.");
        return;
    case unit_cm:
        say_text(out, size, "100 cm = 1 m.");
        return;
    case unit_mm:
        say_text(out, size, "1,000 mm = 1 m.");
        return;
    default:
        say_text(out, size, "1 km = 1,000 m: %d x 1,000 + %s.", p.a, comma_text(p.c).s);
        return;
    }
}

} // namespace

void make_measure(drill_problem& p, const drill_info& d, drill_rng& r) {
    if (d.family == fam_metric)
        make_metric(p, r);
    else
        make_units(p, d, r);
}

void measure_mistakes(const drill_problem& p, int f, candidates& c) {
    (void)f;
    const drill_info& d = *find_drill(p.module);
    if (d.family == fam_metric)
        metric_mistakes(p, c);
    else
        unit_mistakes(p, d, c);
}

void measure_hint(const drill_problem& p, int f, const drill_answer& typed, char* out, int size) {
    (void)f;
    (void)typed;
    const drill_info& d = *find_drill(p.module);
    if (d.family == fam_metric)
        metric_hint(p, out, size);
    else
        unit_hint(p, d, out, size);
}
