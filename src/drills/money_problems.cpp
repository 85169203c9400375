// The drills of money, 221 to 224, in dollars and cents: how much money the
// coins and bills drawn are worth, cashing a check whose amount is written in
// words, the change from a purchase, and a price with its sales tax rounded
// to the cent. For each, the problems of its levels, the typical wrong values
// and the hint, filled with the problem's own numbers. Amounts are whole
// numbers of cents.
#include "drills/drills.h"
#include "drills/drill_check_parts.h"

#include <cstdio>
#include <cstring>

// Makes the money problems, gives the wrong values a child may reach, and writes hints and short
// texts. make_money picks a maker by family; the maker draws the numbers, keeps them in a, b and
// c, sets the form, and adds the lines and the exact answer. money_mistakes, money_hint and
// money_problem_text later rebuild what they need from those numbers alone, so each maker and its
// readers must agree on what a, b and c hold. The one shared state is check_page, read while a
// check's lines are made, so it must be filled before that.
check_details check_page;

namespace {

// ---- 221: how much money ----

// The pieces, the largest first, with the label of each box.
struct money_piece {
    int32_t cents;
    const char* label;
    bool bill;
};

// The order matters beyond display: keep_purse and purse_of take entries 0 to 3 as the bills and 4
// to 8 as the coins, and the hint counts on in this order. A piece added or moved here means
// changing piece_kinds and those loops too.
const money_piece pieces[] = {
    {2000, "$20", true}, {1000, "$10", true}, {500, "$5", true},   {100, "$1", true},
    {50, "50c", false},  {25, "25c", false},  {10, "10c", false}, {5, "5c", false},
    {1, "1c", false},
};
constexpr int piece_kinds = 9;

// The pieces of each level, and the piece that is new at it; the most the
// pieces may be worth.
bool piece_of_level(int16_t level, int32_t cents) {
    switch (level) {
    case 1:
        return cents == 10 || cents == 5 || cents == 1;
    case 2:
        return cents <= 25 && cents != 50;
    case 3:
        return cents <= 500 && cents != 50;
    default:
        return true;
    }
}

// At level 1 every piece counts as new, so there the test in make_money_count holds as soon as one
// piece is drawn.
bool new_at_level(int16_t level, int32_t cents) {
    if (level == 2) return cents == 25;
    if (level == 3) return cents == 100 || cents == 500;
    if (level == 4) return cents == 50 || cents == 1000 || cents == 2000;
    return true;
}

// Indexed by level - 1, in cents, and the worth must stay below it. Only level 2 can reach its
// limit: nine quarters are 225, while nine $20 bills are 18,000, far below 100,000.
constexpr int32_t level_limit[] = {100, 200, 100000, 100000};
constexpr int box_row_width = 76;
// Nine at most in all, so no single count passes 9 and each fits the one decimal digit that
// keep_purse gives it.
constexpr int most_pieces = 9;

// How many of each kind: count[i] of pieces[i].
struct purse {
    int count[piece_kinds];
};

int32_t worth(const purse& w) {
    int32_t total = 0;
    for (int i = 0; i < piece_kinds; i++)
        total += w.count[i] * pieces[i].cents;
    return total;
}

int piece_count(const purse& w) {
    int n = 0;
    for (int i = 0; i < piece_kinds; i++)
        n += w.count[i];
    return n;
}

// The purse kept in the problem's numbers: two decimal digits a kind, a the
// bills ($20, $10, $5, $1), b the coins (50c .. 1c); c the total in cents.
void keep_purse(drill_problem& p, const purse& w) {
    // Each step shifts the earlier counts one decimal place left and adds the next count as the
    // last digit. Two $10 bills and a $1 bill are the counts 0, 2, 0, 1 and give a = 201.
    p.a = p.b = 0;
    for (int i = 0; i < 4; i++)
        p.a = p.a * 10 + w.count[i];
    for (int i = 4; i < piece_kinds; i++)
        p.b = p.b * 10 + w.count[i];
    p.c = worth(w);
}

// The reverse of keep_purse: digits come off the right end, so both loops run from the last kind
// to the first. From a = 201 the $1 count is 1, the $5 count 0, the $10 count 2 and the $20 count
// 0.
purse purse_of(const drill_problem& p) {
    purse w{};
    int32_t bills = p.a, coins = p.b;
    for (int i = 3; i >= 0; i--, bills /= 10)
        w.count[i] = bills % 10;
    for (int i = piece_kinds - 1; i >= 4; i--, coins /= 10)
        w.count[i] = coins % 10;
    return w;
}

// The boxes of the pieces in rows: a coin "( 25c )", a bill "[  $5  ]", each
// three rows high, a blank between two of a kind and three between kinds.
void draw_boxes(drill_problem& p, const purse& w) {
    char row[3][drill_line_size] = {"", "", ""};
    int width = 0;
    for (int i = 0; i < piece_kinds; i++) {
        for (int n = 0; n < w.count[i]; n++) {
            const money_piece& m = pieces[i];
            int box = m.bill ? 9 : 7;
            int gap = width == 0 ? 0 : n == 0 ? 3 : 1;
            // A box that would pass the row width sends the three finished text rows out first and
            // starts new ones at the left edge, without a gap. Seven bills of one kind take 7 x 9
            // + 6 = 69 columns; an eighth would need 79, over 76, and wraps.
            if (width + gap + box > box_row_width) {
                for (int k = 0; k < 3; k++) {
                    add_line(p, "%s", row[k]);
                    row[k][0] = '\0';
                }
                width = 0;
                gap = 0;
            }
            char top[16], middle[16];
            if (m.bill) {
                std::snprintf(top, sizeof top, "+-------+");
                std::snprintf(middle, sizeof middle, "| %4s  |", m.label);
            } else {
                std::snprintf(top, sizeof top, "/-----\\");
                std::snprintf(middle, sizeof middle, "|%4s |", m.label);
            }
            const char* bottom = m.bill ? "+-------+" : "\\-----/";
            const char* parts[3] = {top, middle, bottom};
            for (int k = 0; k < 3; k++) {
                // All three rows get the same gap and a part of equal width, which keeps the top,
                // middle and bottom of each box aligned.
                size_t at = std::strlen(row[k]);
                std::snprintf(row[k] + at, sizeof row[k] - at, "%*s%s", gap, "", parts[k]);
            }
            width += gap + box;
        }
    }
    // The loop above sends rows out only when a box does not fit, so the last rows are still
    // waiting here.
    for (int k = 0; k < 3; k++)
        add_line(p, "%s", row[k]);
}

void make_money_count(drill_problem& p, drill_rng& r) {
    purse w{};
    // Draws whole purses until one has a piece that is new at the level and is worth less than the
    // limit. Trimming a purse instead could take away the very piece the level is about.
    for (;;) {
        w = purse{};
        int n = rand_between(r, 3, p.level == 1 ? 7 : most_pieces);
        bool has_new = false;
        for (int k = 0; k < n; k++) {
            int i = rand_between(r, 0, piece_kinds - 1);
            if (!piece_of_level(p.level, pieces[i].cents)) {
                // A piece the level does not use is drawn again without counting, so the purse
                // still ends with exactly n pieces.
                k--;
                continue;
            }
            w.count[i]++;
            has_new = has_new || new_at_level(p.level, pieces[i].cents);
        }
        if (has_new && worth(w) < level_limit[p.level - 1]) break;
    }
    keep_purse(p, w);
    p.form = form_money;
    draw_boxes(p, w);
    add_line(p, "%s", "");
    add_line(p, "Total: __");
    add_exact(p, exact_value(p.c, 100));
}

void money_count_mistakes(const drill_problem& p, candidates& c) {
    purse w = purse_of(p);
    int n = piece_count(w);
    add_candidate(c, exact_value(n, 100)); // the pieces counted as cents
    add_whole(c, n);
    // The dollars and the cents side by side: $5 + $1 and 62c as 662.
    int32_t dollars = p.c / 100, cents = p.c % 100;
    // The factor follows the digits of the cents as written without a leading 0: $6.62 gives 6 x
    // 100 + 62 = 662, but $6.05 gives 6 x 10 + 5 = 65. With no dollars or no cents there is
    // nothing to join.
    if (dollars > 0 && cents > 0) add_whole(c, dollars * (cents < 10 ? 10 : 100) + cents);
}

// "count on the dollars ($5, $1), then the cents (25, 25, 10, 1, 1)".
void money_count_hint(const drill_problem& p, char* out, int size) {
    purse w = purse_of(p);
    char dollars[hint_size] = "", cents[hint_size] = "";
    for (int i = 0; i < piece_kinds; i++)
        for (int n = 0; n < w.count[i]; n++) {
            char* list = pieces[i].bill ? dollars : cents;
            size_t at = std::strlen(list);
            if (pieces[i].bill)
                std::snprintf(list + at, hint_size - at, "%s$%d", at ? ", " : "",
                              pieces[i].cents / 100);
            else
                std::snprintf(list + at, hint_size - at, "%s%d", at ? ", " : "", pieces[i].cents);
        }
    if (dollars[0] != '\0' && cents[0] != '\0')
        say_text(out, size, "Biggest first: count on the dollars (%s), then the cents (%s).",
                 dollars, cents);
    else if (dollars[0] != '\0')
        say_text(out, size, "Biggest first: count on the dollars (%s).", dollars);
    else
        say_text(out, size, "Biggest first: count on the cents (%s).", cents);
}

// ---- 222: cash a check ----

const char* const ones_words[] = {"",        "one",     "two",       "three",    "four",
                                  "five",    "six",     "seven",     "eight",    "nine",
                                  "ten",     "eleven",  "twelve",    "thirteen", "fourteen",
                                  "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
// Indexed by the tens digit. Entries 0 and 1 only hold the places, since below_hundred takes
// everything under 20 from ones_words.
const char* const tens_words[] = {"",      "",      "twenty",  "thirty", "forty",
                                  "fifty", "sixty", "seventy", "eighty", "ninety"};

// Adds a word, with a space before it unless the text is still empty. The buffer must already be a
// terminated string; a word that does not fit is cut at size.
void append(char* out, int size, const char* text) {
    size_t at = std::strlen(out);
    std::snprintf(out + at, static_cast<size_t>(size) - at, "%s%s", at ? " " : "", text);
}

// 0 to 99 in words: "forty-five".
void below_hundred(int32_t n, char* out, int size) {
    if (n < 20) {
        append(out, size, ones_words[n]);
        return;
    }
    char word[24];
    if (n % 10 == 0)
        std::snprintf(word, sizeof word, "%s", tens_words[n / 10]);
    else
        std::snprintf(word, sizeof word, "%s-%s", tens_words[n / 10], ones_words[n % 10]);
    append(out, size, word);
}

// The parts in which a check's words say an amount: thousands, hundreds, the
// rest (2,305 is 2,000, 300 and 5).
struct spoken_parts {
    int32_t part[3];
    int count;
};

// Parts that are zero are left out, so count runs from 0 to 3: 2,305 gives 2000, 300 and 5, while
// 2,005 gives only 2000 and 5. The thousands stay one part, however many there are.
spoken_parts parts_spoken(int32_t dollars) {
    spoken_parts s{};
    if (dollars >= 1000) s.part[s.count++] = dollars / 1000 * 1000;
    if (dollars / 100 % 10 != 0) s.part[s.count++] = dollars / 100 % 10 * 100;
    if (dollars % 100 != 0) s.part[s.count++] = dollars % 100;
    return s;
}

// The amount of a check in words: "Two hundred five and 40/100".
void check_words(int32_t cents, char* out, int size) {
    dollars_in_words(cents / 100, out, size);
    size_t at = std::strlen(out);
    // The cents always take two digits, so 5 cents read 05/100 and no cents 00/100.
    std::snprintf(out + at, static_cast<size_t>(size) - at, " and %02d/100", cents % 100);
}

constexpr int check_inside = 70;

void make_check(drill_problem& p, drill_rng& r) {
    static const int32_t tops[] = {20, 100, 1000, 10000};
    static const int32_t bottoms[] = {1, 1, 101, 1001};
    int32_t dollars = rand_between(r, bottoms[p.level - 1], tops[p.level - 1] - 1);
    int32_t cents = p.level == 1 ? 0 : rand_between(r, 0, 99);
    // The amounts that are easy to misread come often: a 0 in the middle,
    // cents below 10.
    if (p.level >= 3 && coin(r)) dollars -= dollars / 10 % 10 * 10;
    if (p.level >= 2 && coin(r)) cents %= 10;
    p.a = dollars * 100 + cents;
    p.form = form_money;
    char words[drill_line_size];
    check_words(p.a, words, sizeof words);
    char dashes[drill_line_size];
    // The 13 columns taken off are the fixed text of the words line: two spaces before, one
    // between words and dashes, and " DOLLARS  " after. "Two hundred five and 40/100" has 27
    // characters, so 30 dashes fill the 70. The longest words drawn here have 53 and still leave
    // 4.
    int fill = check_inside - 4 - static_cast<int>(std::strlen(words)) - 9;
    if (fill < 3) fill = 3;
    std::snprintf(dashes, sizeof dashes, "%.*s", fill,
                  "----------------------------------------------------------------------");
    char border[drill_line_size];
    std::snprintf(border, sizeof border, "+%.*s+", check_inside,
                  "----------------------------------------------------------------------");
    add_line(p, "%s", border);
    // In this and the next lines the number taken from check_inside is the width of the other
    // text, here 7 + 10 + 1 = 18. Change a label and its number must change too, or the right
    // border moves. A date over 10 characters also pushes it out.
    add_line(p, "|%*s  Date %-10s |", check_inside - 18, "", check_page.date);
    add_line(p, "|  Pay to the order of  %-*s|", check_inside - 23, check_page.payee);
    add_line(p, "|%*s|", check_inside, "");
    add_line(p, "|  %s %s DOLLARS  |", words, dashes);
    add_line(p, "|%*s|", check_inside, "");
    add_line(p, "|  For: arithmetic%*s|", check_inside - 17, "");
    add_line(p, "%s", border);
    add_line(p, "%s", "");
    add_line(p, "Write the amount in figures:  $ __");
    add_exact(p, exact_value(p.a, 100));
}

void check_mistakes(const drill_problem& p, candidates& c) {
    int32_t dollars = p.a / 100, cents = p.a % 100;
    // The parts written one after the other: two hundred five as 200 then 5.
    spoken_parts s = parts_spoken(dollars);
    // With a single part the joined number would be the right amount itself.
    if (s.count > 1) {
        char text[32] = "";
        for (int i = 0; i < s.count; i++) {
            size_t at = std::strlen(text);
            std::snprintf(text + at, sizeof text - at, "%d", s.part[i]);
        }
        // Two hundred five joins to 2005 and 2,300 to 2000300, but 2,305 would be the eight digits
        // 20003005 and is not offered.
        if (std::strlen(text) <= 7) {
            int64_t together = 0;
            for (const char* t = text; *t; t++)
                together = together * 10 + (*t - '0');
            add_candidate(c, exact_value(together * 100 + cents, 100));
        }
    }
    // 5/100 read as 50 cents.
    if (cents > 0 && cents < 10) add_candidate(c, exact_value(dollars * 100LL + cents * 10, 100));
}

void check_hint(const drill_problem& p, char* out, int size) {
    int32_t dollars = p.a / 100;
    spoken_parts s = parts_spoken(dollars);
    // An amount of one part, such as 300 dollars, has no sum to set against the parts in a row, so
    // it gets the general hint.
    if (s.count < 2) {
        say_text(out, size,
                 "Read the words as one number. The /100 part is the cents, 2 digits.");
        return;
    }
    char words[hint_size], sum[48] = "", then[48] = "";
    dollars_in_words(dollars, words, sizeof words);
    for (int i = 0; i < s.count; i++) {
        size_t at = std::strlen(sum);
        std::snprintf(sum + at, sizeof sum - at, "%s%s", i ? " + " : "", comma_text(s.part[i]).s);
        at = std::strlen(then);
        std::snprintf(then + at, sizeof then - at, "%s%s", i ? " then " : "",
                      comma_text(s.part[i]).s);
    }
    say_text(out, size, "%s is %s, not %s. The /100 part is the cents, 2 digits.", words, sum,
             then);
}

// ---- 223: making change; the price in a, the amount paid in b ----

void make_make_change(drill_problem& p, drill_rng& r) {
    static const int32_t paid[4][2] = {{100, 100}, {500, 500}, {1000, 2000}, {5000, 10000}};
    // In cents. Levels 1 and 2 always pay $1 and $5; level 3 pays $10 or $20 and level 4 $50 or
    // $100.
    p.b = paid[p.level - 1][coin(r)];
    int32_t lowest = p.level == 1 ? 5 : p.b / 5;
    for (;;) {
        p.a = rand_between(r, lowest, p.b - 1);
        // About half of the prices not ending in 0 drop to a multiple of 5, 367 to 365. This can
        // land on a whole dollar, 302 to 300, so the test for one comes after it and draws again.
        if (p.a % 100 != 0 && p.a % 10 != 0 && coin(r)) p.a -= p.a % 5;
        if (p.a % 100 != 0) break;
    }
    p.form = form_money;
    char price[24], pay[24];
    format_money(p.a, price, sizeof price);
    format_money(p.b, pay, sizeof pay);
    add_line(p, "Price %s   You pay %s   Change: __", price, pay);
    add_exact(p, exact_value(p.b - p.a, 100));
}

// Each place the smaller digit from the larger: $5.00 - $3.65 as $2.65.
int32_t smaller_from_larger(int32_t x, int32_t y) {
    int32_t out = 0, place = 1;
    // Goes on until both numbers run out of digits. 500 and 365 give 5, 6 and 2 from the ones up,
    // so 265, where the true change is 135.
    for (; x > 0 || y > 0; x /= 10, y /= 10, place *= 10) {
        int32_t a = x % 10, b = y % 10;
        out += place * (a > b ? a - b : b - a);
    }
    return out;
}

void make_change_hint(const drill_problem& p, char* out, int size) {
    char steps[hint_size] = "";
    int32_t at = p.a;
    auto step = [&](int32_t to) {
        char money[24];
        format_money(to, money, sizeof money);
        size_t n = std::strlen(steps);
        std::snprintf(steps + n, sizeof steps - n, "%s%s", n ? ", " : "", money);
        at = to;
    };
    // Each step moves at, and the next test reads the new value, so the order must stay: to the
    // next ten cents, the next dollar, then the amount paid. From 365 to 500 it goes 370, 400,
    // 500; from 95 to 100 one step is enough. The amount paid is whole dollars, so rounding up
    // never passes it.
    if (at % 10 != 0) step(at + 10 - at % 10);
    if (at % 100 != 0) step(at + 100 - at % 100);
    if (at != p.b) step(p.b);
    say_text(out, size, "Count up: %s.", steps);
}

// ---- 224: price and sales tax; the price in a, the tax in hundredths of a
// percent in b ----

int32_t tax_of(const drill_problem& p) {
    // Cents times hundredths of a percent, divided by 100 x 100, is cents again: 1999 at 825
    // (8.25%) is 1,649,175 / 10,000, so 165 cents after rounding.
    return static_cast<int32_t>(round_half_up(static_cast<int64_t>(p.a) * p.b, 10000));
}

void make_sales_tax(drill_problem& p, drill_rng& r) {
    switch (p.level) {
    case 1:
        p.b = 1000;
        p.a = rand_between(r, 1, 99) * 100;
        break;
    case 2:
        p.b = 500;
        // Whole dollars at 10% or 5% give a tax of whole cents, so rounding first comes in at
        // level 3.
        p.a = rand_between(r, 1, 99) * 100;
        break;
    case 3:
        p.b = rand_between(r, 5, 8) * 100;
        p.a = rand_between(r, 101, 9999);
        break;
    default:
        p.b = coin(r) ? 650 : 825;
        p.a = rand_between(r, 101, 9999);
        break;
    }
    p.form = form_money;
    char price[24], rate[16];
    format_money(p.a, price, sizeof price);
    format_decimal(p.b, 2, rate, sizeof rate);
    add_line(p, "Price %s   Tax %s%%   Total: __", price, rate);
    add_exact(p, exact_value(p.a + tax_of(p), 100));
}

void sales_tax_hint(const drill_problem& p, char* out, int size) {
    char price[24], rate[16];
    format_fixed(p.a, 2, price, sizeof price);
    format_decimal(p.b, 2, rate, sizeof rate);
    // The rule for rounding is shown only where it is needed: 2000 at 500 divides evenly by
    // 10,000, but 1999 at 500 leaves 9,500.
    bool exact = static_cast<int64_t>(p.a) * p.b % 10000 == 0;
    say_text(out, size, "Tax = %s x %s / 100%s. Total = price + tax.", price, rate,
             exact ? "" : ", to the cent: half a cent or more rounds up");
}

} // namespace

// Works for 0 to 99,999: the thousands go through below_hundred, whose tables end at 99. The words
// are added in small letters to a text emptied first, and only the first letter is made a capital
// at the end, so 2305 becomes "Two thousand three hundred five".
void dollars_in_words(int32_t dollars, char* out, int size) {
    out[0] = '\0';
    if (dollars == 0) {
        std::snprintf(out, static_cast<size_t>(size), "Zero");
        return;
    }
    if (dollars >= 1000) {
        below_hundred(dollars / 1000, out, size);
        append(out, size, "thousand");
    }
    if (dollars / 100 % 10 != 0) {
        append(out, size, ones_words[dollars / 100 % 10]);
        append(out, size, "hundred");
    }
    if (dollars % 100 != 0) below_hundred(dollars % 100, out, size);
    if (out[0] >= 'a' && out[0] <= 'z') out[0] = static_cast<char>(out[0] - 'a' + 'A');
}

void make_money(drill_problem& p, const drill_info& d, drill_rng& r) {
    switch (d.family) {
    case fam_money_count:
        make_money_count(p, r);
        break;
    case fam_check:
        make_check(p, r);
        break;
    case fam_make_change:
        make_make_change(p, r);
        break;
    default:
        make_sales_tax(p, r);
        break;
    }
}

void money_mistakes(const drill_problem& p, int f, candidates& c) {
    (void)f;
    // The family comes from the problem's module, as no drill_info is passed in; it must lead to
    // the same case as in make_money, or a, b and c would be read with another meaning.
    switch (find_drill(p.module)->family) {
    case fam_money_count:
        money_count_mistakes(p, c);
        break;
    case fam_check:
        check_mistakes(p, c);
        break;
    case fam_make_change:
        add_candidate(c, exact_value(smaller_from_larger(p.b, p.a), 100));
        break;
    default:
        add_candidate(c, exact_value(tax_of(p), 100)); // the tax alone
        break;
    }
}

void money_hint(const drill_problem& p, int f, const drill_answer& typed, char* out, int size) {
    (void)f;
    (void)typed;
    switch (find_drill(p.module)->family) {
    case fam_money_count:
        money_count_hint(p, out, size);
        return;
    case fam_check:
        check_hint(p, out, size);
        return;
    case fam_make_change:
        make_change_hint(p, out, size);
        return;
    default:
        sales_tax_hint(p, out, size);
        return;
    }
}

// Anything but a check is read as a purse, so the text has meaning only for checks and counted
// money. Kinds with no piece are skipped and a single piece has no count: "2 x $10, $1".
void money_problem_text(const drill_problem& p, char* out, int size) {
    if (find_drill(p.module)->family == fam_check) {
        char words[drill_line_size];
        check_words(p.a, words, sizeof words);
        std::snprintf(out, static_cast<size_t>(size), "Check: %s", words);
        return;
    }
    purse w = purse_of(p);
    out[0] = '\0';
    for (int i = 0; i < piece_kinds; i++) {
        if (w.count[i] == 0) continue;
        char item[16];
        if (w.count[i] == 1)
            std::snprintf(item, sizeof item, "%s", pieces[i].label);
        else
            std::snprintf(item, sizeof item, "%d x %s", w.count[i], pieces[i].label);
        size_t at = std::strlen(out);
        std::snprintf(out + at, static_cast<size_t>(size) - at, "%s%s", at ? ", " : "", item);
    }
}
