// The drills of comparing and of sets, modules 187 to 191: the greater or
// the less of two numbers, three numbers put in order, and the intersection
// and the union of two or three small sets; their problems, the check of a
// set typed, and their mistakes and hints.
#include "drills/drills.h"
#include "drills/drill_check_parts.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

// The numbers of each level of 187 to 189 go up to these; 189's level 5
// orders numbers to 1,000, greatest first.
const int32_t compare_tops[] = {20, 100, 1000, 100000, 1000};

int32_t first_digit(int32_t n) {
    while (n >= 10)
        n /= 10;
    return n;
}

// Two numbers that are easy to take for one another: the digits turned
// round (47 and 74), fewer digits with a bigger first digit (9 and 12),
// the same first digit (305 and 350); or any two.
void close_pair(drill_rng& r, int32_t top, int32_t& x, int32_t& y) {
    for (int attempt = 0; attempt < 50; attempt++) {
        x = rand_between(r, 1, top);
        int kind = rand_between(r, 0, 3);
        if (kind == 0 && x >= 10) {
            int32_t turned = 0;
            for (int32_t n = x; n > 0; n /= 10)
                turned = turned * 10 + n % 10;
            y = turned;
        } else if (kind == 1 && x >= 10 && first_digit(x) < 9) {
            int32_t rest = power_of_ten(digit_count(x) - 2);
            y = rand_between(r, first_digit(x) + 1, 9) * rest + rand_between(r, 0, rest - 1);
        } else if (kind == 2 && x >= 100) {
            int32_t lead = power_of_ten(digit_count(x) - 1);
            y = x / lead * lead + rand_between(r, 0, lead - 1);
        } else {
            y = rand_between(r, 1, top);
        }
        if (y != x && y >= 1 && y <= top) return;
    }
    y = x == top ? x - 1 : x + 1;
}

// 187 and 188: which of two is the greater (the less).
void make_compare(drill_problem& p, const drill_info& d, drill_rng& r) {
    int32_t x = 0, y = 0;
    close_pair(r, compare_tops[p.level - 1], x, y);
    p.a = x;
    p.b = y;
    add_line(p, "Which is %s?   %s    %s    __", d.k ? "greater" : "less", comma_text(x).s,
             comma_text(y).s);
    add_answer(p, d.k ? std::max(x, y) : std::min(x, y));
}

// The three numbers in the order of their texts, as a child ordering by
// the first digits alone puts them: 305, 350, 53.
void text_order(const int32_t* n, int32_t* out, bool greatest_first) {
    char text[3][16];
    int order[3] = {0, 1, 2};
    for (int i = 0; i < 3; i++)
        std::snprintf(text[i], sizeof text[i], "%d", n[i]);
    std::sort(order, order + 3, [&](int i, int j) {
        int c = std::strcmp(text[i], text[j]);
        return greatest_first ? c > 0 : c < 0;
    });
    for (int i = 0; i < 3; i++)
        out[i] = n[order[i]];
}

// 189: three numbers, least (at level 5 greatest) first; mostly three whose
// order by the first digits alone is wrong.
void make_order_three(drill_problem& p, drill_rng& r) {
    int32_t top = compare_tops[p.level - 1];
    bool greatest = p.level == 5;
    int32_t n[3] = {0, 0, 0};
    for (int attempt = 0; attempt < 40; attempt++) {
        int32_t other = 0;
        close_pair(r, top, n[0], n[1]);
        close_pair(r, top, other, n[2]);
        if (n[2] == n[0] || n[2] == n[1]) continue;
        int32_t by_text[3], sorted[3] = {n[0], n[1], n[2]};
        text_order(n, by_text, greatest);
        std::sort(sorted, sorted + 3);
        if (greatest) std::swap(sorted[0], sorted[2]);
        if (!std::equal(by_text, by_text + 3, sorted)) break;
    }
    while (n[2] == n[0] || n[2] == n[1]) // never three distinct in 40 draws: one more
        n[2] = n[2] % top + 1;
    p.a = n[0];
    p.b = n[1];
    p.c = n[2];
    p.d = greatest;
    add_line(p, "%s  %s   %s   %s   -> __  __  __", greatest ? "Greatest first:" : "Least first:",
             comma_text(n[0]).s, comma_text(n[1]).s, comma_text(n[2]).s);
    int32_t sorted[3] = {n[0], n[1], n[2]};
    std::sort(sorted, sorted + 3);
    for (int i = 0; i < 3; i++)
        add_answer(p, sorted[greatest ? 2 - i : i]);
}

// ---- sets ----

// The sets of each level: how many, their numbers from 1 to top, and how
// many numbers each holds. A union is kept to nine numbers, so that it fits
// its field and the summary's column.
struct set_level {
    int16_t sets;
    int16_t top, least, most;
};
const set_level set_levels[] = {{2, 10, 3, 4}, {2, 20, 4, 6}, {2, 50, 5, 8}, {3, 20, 3, 5}};
constexpr int union_most = 9;

bool in_set(const drill_problem& p, int s, int16_t n) {
    for (int i = 0; i < p.set_size[s]; i++)
        if (p.set_element[s][i] == n) return true;
    return false;
}

// The numbers in every set (both) or in any (either), in rising order.
int set_answer(const drill_problem& p, bool every, int16_t* out) {
    int16_t all[3 * set_max_elements];
    int n = 0;
    for (int s = 0; s < p.sets; s++)
        for (int i = 0; i < p.set_size[s]; i++)
            all[n++] = p.set_element[s][i];
    std::sort(all, all + n);
    int count = 0;
    for (int i = 0; i < n; i++) {
        if (i > 0 && all[i] == all[i - 1]) continue;
        bool keep = true;
        for (int s = 0; s < p.sets && every; s++)
            keep = keep && in_set(p, s, all[i]);
        if (keep && count < set_max_elements) out[count++] = all[i];
    }
    return count;
}

void set_line(drill_problem& p, int s) {
    char text[drill_line_size];
    format_set(p.set_element[s], p.set_size[s], text, sizeof text);
    add_line(p, "%c = %s", "ABC"[s], text);
}

// 190 and 191: each number drawn belongs to one set or more; the
// intersection asks mostly for one to three numbers, now and then none.
void make_sets(drill_problem& p, const drill_info& d, drill_rng& r) {
    const set_level& level = set_levels[p.level - 1];
    bool both = d.family == fam_set_both;
    int full = (1 << level.sets) - 1;
    for (int attempt = 0; attempt < 500; attempt++) {
        int most = both ? set_max_elements : union_most;
        int count = rand_between(r, level.least, std::min<int>(most, level.top));
        int in_all = rand_between(r, 0, 7) == 0 ? 0 : rand_between(r, 1, 3);
        int16_t pool[set_max_elements];
        for (int i = 0; i < count; i++) {
            int16_t n;
            bool seen;
            do {
                n = static_cast<int16_t>(rand_between(r, 1, level.top));
                seen = std::find(pool, pool + i, n) != pool + i;
            } while (seen);
            pool[i] = n;
        }
        p.sets = level.sets;
        for (int s = 0; s < p.sets; s++)
            p.set_size[s] = 0;
        for (int i = 0; i < count; i++) {
            int mask = i < in_all ? full : rand_between(r, 1, full - 1);
            for (int s = 0; s < p.sets; s++)
                if (mask & (1 << s)) p.set_element[s][p.set_size[s]++] = pool[i];
        }
        bool fits = true;
        for (int s = 0; s < p.sets; s++)
            fits = fits && p.set_size[s] >= level.least && p.set_size[s] <= level.most;
        if (fits) break;
    }
    for (int s = 0; s < p.sets; s++)
        std::sort(p.set_element[s], p.set_element[s] + p.set_size[s]);
    p.answer_size = static_cast<int16_t>(set_answer(p, both, p.answer_element));
    p.form = form_set;
    for (int s = 0; s < p.sets; s++)
        set_line(p, s);
    if (p.sets == 3)
        add_line(p, "%s", both ? "In all of A, B and C: __" : "In A, B or C: __");
    else
        add_line(p, "%s", both ? "In both A and B: __" : "In A or B or both: __");
    add_answer(p, p.answer_size);
}

// The same as one of the sets shown, or as the answer of the other drill.
bool same_elements(const typed_set& t, const int16_t* element, int count) {
    return t.count == count && std::equal(element, element + count, t.element);
}

bool typical_set(const drill_problem& p, const typed_set& t) {
    int16_t twice = 0;
    if (repeated_element(t, twice)) return true;
    if (find_drill(p.module)->family == fam_set_both) {
        int16_t all[set_max_elements];
        int n = set_answer(p, false, all);
        return same_elements(t, all, n);
    }
    for (int s = 0; s < p.sets; s++)
        if (same_elements(t, p.set_element[s], p.set_size[s])) return true;
    return false;
}

bool in_answer(const drill_problem& p, int16_t n) {
    return std::find(p.answer_element, p.answer_element + p.answer_size, n) !=
           p.answer_element + p.answer_size;
}

} // namespace

void make_compare_problem(drill_problem& p, const drill_info& d, drill_rng& r) {
    if (d.family == fam_compare)
        make_compare(p, d, r);
    else if (d.family == fam_order_three)
        make_order_three(p, r);
    else
        make_sets(p, d, r);
}

void compare_mistakes(const drill_problem& p, int f, candidates& c) {
    if (find_drill(p.module)->family == fam_compare) {
        add_whole(c, p.answer[0].value == p.a ? p.b : p.a);
        return;
    }
    int32_t n[3] = {p.a, p.b, p.c}, by_text[3];
    text_order(n, by_text, p.d != 0);
    add_whole(c, by_text[f]);
}

void compare_hint(const drill_problem& p, int f, const drill_answer& typed, char* out, int size) {
    (void)typed;
    const drill_info& d = *find_drill(p.module);
    if (d.family == fam_set_both || d.family == fam_set_either) {
        typed_set none{};
        set_hint(p, none, out, size);
        return;
    }
    if (d.family == fam_order_three) {
        (void)f;
        say_text(out, size,
                 "Count the digits first: fewer digits is less. Then compare from the left.");
        return;
    }
    int da = digit_count(p.a), db = digit_count(p.b);
    if (da != db) {
        say_text(out, size, "More digits is bigger: %s has %d digits, %s has %d.", comma_text(p.a).s,
                 da, comma_text(p.b).s, db);
        return;
    }
    int column = da - 1;
    while (column > 0 && p.a / power_of_ten(column) % 10 == p.b / power_of_ten(column) % 10)
        column--;
    static const char* const places[] = {"ones", "tens", "hundreds", "thousands", "ten thousands",
                                         "hundred thousands"};
    say_text(out, size,
             "Both have %d digit%s: compare from the left. The first digits that differ are the "
             "%s.",
             da, da == 1 ? "" : "s", places[column]);
}

bool same_set_problem(const drill_problem& x, const drill_problem& y) {
    if (x.sets != y.sets) return false;
    for (int s = 0; s < x.sets; s++)
        if (x.set_size[s] != y.set_size[s] ||
            !std::equal(x.set_element[s], x.set_element[s] + x.set_size[s], y.set_element[s]))
            return false;
    return true;
}

void set_hint(const drill_problem& p, const typed_set& typed, char* out, int size) {
    int16_t twice = 0;
    if (repeated_element(typed, twice) && in_answer(p, twice)) {
        say_text(out, size, "Every number once: write %d one time.", twice);
        return;
    }
    bool both = find_drill(p.module)->family == fam_set_both;
    if (both)
        say_text(out, size, "%s",
                 p.sets == 3 ? "Only numbers in A AND in B AND in C." : "Only numbers in A AND in B.");
    else
        say_text(out, size, "%s",
                 p.sets == 3 ? "Every number of A, of B and of C, each once."
                             : "Every number of A and of B, each once.");
}

int16_t check_set_try(const drill_problem& p, const char* text, int16_t try_number, char* say,
                      int size) {
    typed_set typed{};
    const char* message = nullptr;
    if (parse_set(text, typed, message) != 0) {
        if (message != nullptr) say_text(say, size, "%s", message);
        return try_none;
    }
    if (same_elements(typed, p.answer_element, p.answer_size)) return try_right;
    if (try_number >= 3) {
        char answer[answer_text_size];
        format_set(p.answer_element, p.answer_size, answer, sizeof answer);
        say_text(say, size, "The answer is %s. Type it to go on.", answer);
    } else if (try_number == 2 || typical_set(p, typed)) {
        set_hint(p, typed, say, size);
    } else {
        say_text(say, size, "Not yet - look again.");
    }
    return try_wrong;
}

bool set_trivial(const drill_problem& p) {
    if (p.answer_size == 0) return true;
    for (int s = 0; s < p.sets; s++)
        if (p.set_size[s] == p.answer_size &&
            std::equal(p.answer_element, p.answer_element + p.answer_size, p.set_element[s]))
            return true;
    return false;
}

bool compare_within_level(const drill_problem& p, int level) {
    int32_t top = compare_tops[level - 1];
    bool numbers = p.a <= top && p.b <= top && p.c <= top;
    if (find_drill(p.module)->family == fam_compare) return numbers;
    return numbers && (p.d != 0) == (level == 5);
}
