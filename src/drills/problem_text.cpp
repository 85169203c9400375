// A problem of the drills of groups 1 to 10 in one short line, as the list of
// missed problems shows it to a parent: every number of the problem whole, a
// "__" where the child typed, and short enough for its column. A problem
// whose screen says more (a count, a number split into its places, the steps
// of a sum) is named by its own numbers.
#include "drills/drills.h"
#include "drills/drill_check_parts.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace {

void put(char* out, int size, const char* format, ...) __attribute__((format(printf, 3, 4)));

void put(char* out, int size, const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::vsnprintf(out, static_cast<size_t>(size), format, args);
    va_end(args);
}

// The line of field 0, its trailing " = __" left off where the field ends
// the line ("7 x 2", "__ x 2 = 14", "15 / 2").
void field_line(const drill_problem& p, char* out, int size) {
    const char* text = p.line[p.field_line[0]];
    while (*text == ' ')
        text++;
    int length = static_cast<int>(std::strlen(text));
    if (length >= 5 && std::strcmp(text + length - 5, " = __") == 0) length -= 5;
    put(out, size, "%.*s", length, text);
}

// 5, 6 and 25 to 28: the two numbers shown, then one "__" for the three to
// type.
void count_text(const drill_problem& p, const drill_info& d, char* out, int size) {
    bool back = d.family == fam_count_back;
    const char* name = p.b == 1    ? (back ? "Count back" : "Count on")
                       : p.b == 10 ? (back ? "Back by 10s" : "Count by 10s")
                                   : (back ? "Back by 100s" : "Count by 100s");
    int32_t next = p.a + (back ? -p.b : p.b);
    put(out, size, "%s: %s, %s, __", name, comma_text(p.a).s, comma_text(next).s);
}

void number_line_text(const drill_problem& p, char* out, int size) {
    char marks[5][16];
    for (int i = 0; i < 5; i++)
        put(marks[i], sizeof marks[i], "%s", i == p.c ? "__" : comma_text(p.a + i * p.b).s);
    put(out, size, "Line: %s, %s, %s, %s, %s", marks[0], marks[1], marks[2], marks[3], marks[4]);
}

// 8, 9 and 10: the line as shown where it fits, else the place asked of the
// number.
void place_text(const drill_problem& p, char* out, int size) {
    const char* text = p.line[0];
    if (static_cast<int>(std::strlen(text)) <= problem_text_width) {
        put(out, size, "%s", text);
        return;
    }
    const char* place = p.b == 1 ? "Ones" : p.b == 10 ? "Tens" : "Hundreds";
    put(out, size, "%s portion of %s", place, comma_text(p.a).s);
}

void tree_text(const drill_problem& p, char* out, int size) {
    char top[16], left[16], right[16];
    put(top, sizeof top, "%s", p.d == 0 ? "__" : comma_text(p.a).s);
    put(left, sizeof left, "%s", p.d == 1 ? "__" : comma_text(p.b).s);
    put(right, sizeof right, "%s", p.d == 2 ? "__" : comma_text(p.c).s);
    put(out, size, "Tree: %s = %s + %s", top, left, right);
}

// "Change from $5.00 for $3.65".
void price_text(const char* first, int32_t x, const char* second, int32_t y, char* out,
                int size) {
    char mx[24], my[24];
    format_money(x, mx, sizeof mx);
    format_money(y, my, sizeof my);
    put(out, size, "%s %s %s %s", first, mx, second, my);
}

// "$12.00 plus 5% tax".
void tax_text(const drill_problem& p, char* out, int size) {
    char price[24], rate[16];
    format_money(p.a, price, sizeof price);
    format_decimal(p.b, 2, rate, sizeof rate);
    put(out, size, "%s plus %s%% tax", price, rate);
}

// 181 to 185: the numbers one under the other, named in a row.
void column_text(const drill_problem& p, const drill_info& d, char* out, int size) {
    char op = d.family == fam_column_add ? '+' : d.family == fam_column_sub ? '-' : 'x';
    num_text a = comma_text(p.a), b = comma_text(p.b), c = comma_text(p.c);
    if (p.d == 3)
        put(out, size, "%s %c %s %c %s in columns", a.s, op, b.s, op, c.s);
    else
        put(out, size, "%s %c %s in columns", a.s, op, b.s);
}

// 189: the three numbers and the way they are ordered.
void order_text(const drill_problem& p, char* out, int size) {
    const char* way = p.d ? "Order down:" : "Order up:";
    num_text a = comma_text(p.a), b = comma_text(p.b), c = comma_text(p.c);
    put(out, size, "%s %s, %s, %s", way, a.s, b.s, c.s);
    if (static_cast<int>(std::strlen(out)) > problem_text_width)
        put(out, size, "%s %s %s %s", way, a.s, b.s, c.s);
}

// 190 and 191: the sets, and what is asked of them. The only problem text
// longer than its column: the summary goes on with it in the rows below.
void sets_text(const drill_problem& p, const drill_info& d, char* out, int size) {
    char sets[3][drill_line_size];
    for (int s = 0; s < p.sets && s < 3; s++)
        format_set(p.set_element[s], p.set_size[s], sets[s], sizeof sets[s]);
    bool both = d.family == fam_set_both;
    if (p.sets == 3)
        put(out, size, "%s, %s and %s: in %s", sets[0], sets[1], sets[2], both ? "all" : "any");
    else
        put(out, size, "%s and %s: in %s", sets[0], sets[1], both ? "both" : "either");
}

// 192 and 199: one pair under the four operations.
void side_text(const drill_problem& p, char* out, int size) {
    put(out, size, "%s and %s: + - x /", comma_text(p.a).s, comma_text(p.b).s);
}

} // namespace

void problem_text(const drill_problem& p, char* out, int size) {
    out[0] = '\0';
    const drill_info* d = find_drill(p.module);
    if (d == nullptr || p.fields < 1) return;
    num_text a = comma_text(p.a), b = comma_text(p.b);
    switch (d->family) {
    case fam_how_many:
        put(out, size, "%d star%s: how many?", p.a, p.a == 1 ? "" : "s");
        return;
    case fam_after:
        put(out, size, "What comes after %s?", a.s);
        return;
    case fam_before:
        put(out, size, "What comes just before %s?", a.s);
        return;
    case fam_number_line:
        number_line_text(p, out, size);
        return;
    case fam_count_on:
    case fam_count_back:
        count_text(p, *d, out, size);
        return;
    case fam_watch:
        put(out, size, "Counter: %s -> __", a.s);
        return;
    case fam_place:
        place_text(p, out, size);
        return;
    case fam_tree:
        tree_text(p, out, size);
        return;
    case fam_two_step_add:
        put(out, size, "%s + %s in two steps", a.s, b.s);
        return;
    case fam_two_step_sub:
        put(out, size, "%s - %s in two steps", a.s, b.s);
        return;
    case fam_three_step:
        put(out, size, "%s x %s in three steps", a.s, b.s);
        return;
    case fam_long_times:
        put(out, size, "%s x %s in columns", a.s, b.s);
        return;
    case fam_money_count:
    case fam_check:
        money_problem_text(p, out, size);
        return;
    case fam_make_change:
        price_text("Change from", p.b, "for", p.a, out, size);
        return;
    case fam_sales_tax:
        tax_text(p, out, size);
        return;
    case fam_change_pct:
        put(out, size, "%s to %s: change in %%", a.s, b.s);
        return;
    case fam_column_add:
    case fam_column_sub:
    case fam_column_times:
        column_text(p, *d, out, size);
        return;
    case fam_compare:
        put(out, size, "%s: %s or %s", d->k ? "Greater" : "Less", a.s, b.s);
        return;
    case fam_order_three:
        order_text(p, out, size);
        return;
    case fam_set_both:
    case fam_set_either:
        sets_text(p, *d, out, size);
        return;
    case fam_side_by_side:
        side_text(p, out, size);
        return;
    case fam_count_signed: // the line up to its first blank
        put(out, size, "%.*s", static_cast<int>(std::strstr(p.line[0], "__") - p.line[0]) + 2,
            p.line[0]);
        return;
    case fam_formula:
    case fam_distribute:
        formula_problem_text(p, out, size);
        return;
    case fam_shape:
        shape_problem_text(p, out, size);
        return;
    case fam_prime_factors: // the number alone would not say what was asked
        put(out, size, "Prime factors of %s", a.s);
        return;
    case fam_column_many:
    case fam_long_digits:
        long_column_text(p, out, size);
        return;
    case fam_square_root:
    case fam_cube_root:
    case fam_root_over_number:
    case fam_number_over_root:
    case fam_root_over_root:
        radical_problem_text(p, out, size);
        return;
    default:
        field_line(p, out, size);
        return;
    }
}
