// The hints of the drills of groups 1 to 10: templates filled with the
// problem's own numbers that show a way and never the answer. Each template
// says only what is true of the problem in hand: a sum that lands on a ten,
// a count that crosses a hundred or a thousand, a start with no tens, a
// factor of 0 or 1 and a dividend that is no multiple of ten have wordings of
// their own.
#include "drills/drills.h"
#include "drills/drill_check_parts.h"

#include <algorithm>

namespace {

// "1 ten", "3 tens".
const char* tens(int32_t n) {
    return n == 1 ? "ten" : "tens";
}

// The hints of the facts "x k" for k = 2..10, with the other factor n of 2
// or more.
void times_hint(int32_t k, int32_t n, char* out, int size) {
    num_text t = comma_text(n);
    const char* s = t.s;
    switch (k) {
    case 2:
        say_text(out, size, "x 2 is a double: %s + %s.", s, s);
        break;
    case 3:
        say_text(out, size, "Double %s, add one more %s: %s + %s.", s, s, comma_text(2 * n).s, s);
        break;
    case 4:
        say_text(out, size, "x 4 is double, then double again: double %s, then double that.", s);
        break;
    case 5:
        if (n == 2)
            say_text(out, size, "A double: 5 + 5.");
        else
            say_text(out, size, "Half of %s x 10: half of %s.", s, comma_text(10 * n).s);
        break;
    case 6:
        say_text(out, size, "5 x %s = %s, then add one more %s.", s, comma_text(5 * n).s, s);
        break;
    case 7:
        say_text(out, size, "5 x %s = %s, plus 2 x %s = %s: add them.", s, comma_text(5 * n).s, s,
                 comma_text(2 * n).s);
        break;
    case 8:
        say_text(out, size, "x 8 is double 3 times: double %s, double that, double again.", s);
        break;
    case 9:
        say_text(out, size, "%s x 10 = %s, then take away one %s.", s, comma_text(10 * n).s, s);
        break;
    case 10:
        say_text(out, size, "x 10: each digit moves one place left, 0 in the ones.");
        break;
    default:
        say_text(out, size, "Say the %ds table.", k);
        break;
    }
}

// A fact read as the child reads it, first x second: first groups of second.
// A factor of 0 or 1 is a way of its own; otherwise the hint of the table k,
// the other factor n.
void times_fact_hint(int32_t first, int32_t second, int32_t k, int32_t n, char* out, int size) {
    num_text f = comma_text(first), s = comma_text(second);
    if (first == 0 && second == 0)
        say_text(out, size, "No groups at all: how many in all?");
    else if (first == 0)
        say_text(out, size, "No groups of %s: how many in all?", s.s);
    else if (second == 0)
        say_text(out, size, "%s groups of nothing: how many in all?", f.s);
    else if (first == 1)
        say_text(out, size, "1 group of %s: how many are in that one group?", s.s);
    else if (second == 1)
        say_text(out, size, "%s groups of 1: how many in all?", f.s);
    else
        times_hint(k, n, out, size);
}

// "Make a ten" for x + k that crosses a ten; a sum that lands on a ten
// exactly, and one that stays in its ten (with tens or without), each in its
// own words.
void make_ten_hint(int32_t x, int32_t k, char* out, int size) {
    int32_t ones = x % 10;
    if (ones + k < 10) {
        if (x < 10)
            say_text(out, size, "Start at %d and count on %d.", x, k);
        else
            say_text(out, size, "Add %d to the ones; the tens stay.", k);
        return;
    }
    if (ones + k == 10) {
        if (x < 10)
            say_text(out, size, "%d and %d make exactly one ten.", ones, k);
        else
            say_text(out, size,
                     "%d and %d make exactly one ten: the tens of %s go up by 1, and no ones "
                     "are left.",
                     ones, k, comma_text(x).s);
        return;
    }
    int32_t fill = 10 - ones, rest = k - fill;
    if (rest == 1)
        say_text(out, size, "Make a ten: %s + %d = %s, then 1 more.", comma_text(x).s, fill,
                 comma_text(x + fill).s);
    else
        say_text(out, size, "Make a ten: %s + %d = %s, then add the %d left.", comma_text(x).s,
                 fill, comma_text(x + fill).s, rest);
}

// "Back to the ten" for x - k whose ones are fewer than k; the ones rule
// where they are enough (with tens or without); a ten taken apart where
// there are no ones. Where the steps back would name the answer itself (11 -
// 6: 5 more back) the fact is thought of as an addition.
void back_to_ten_hint(int32_t x, int32_t k, char* out, int size) {
    int32_t ones = x % 10;
    num_text tx = comma_text(x);
    if (ones >= k) {
        if (x < 10)
            say_text(out, size, "Start at %d and count back %d.", x, k);
        else
            say_text(out, size, "Take %d from the ones; the tens stay.", k);
    } else if (x == 10) {
        say_text(out, size, "Count back %d from 10.", k);
    } else if (ones == 0) {
        say_text(out, size, "%s is %s + 10: take %d from the 10.", tx.s, comma_text(x - 10).s, k);
    } else if (k - ones == x - k) {
        say_text(out, size, "Think %d + __ = %s.", k, tx.s);
    } else {
        say_text(out, size, "Back to the ten: %s - %d = %s, then %d more back.", tx.s, ones,
                 comma_text(x - ones).s, k - ones);
    }
}

void divide_hint(const drill_problem& p, const drill_answer& typed, char* out, int size) {
    int32_t a = p.a, k = p.b;
    num_text t = comma_text(a);
    const char* s = t.s;
    if (p.form == form_remainder) {
        if (remainder_too_big(p, typed))
            say_text(out, size, "The remainder must be less than %d: one more %d fits.", k, k);
        else
            say_text(out, size, "How many %ds fit in %s? What is left over is the remainder.", k,
                     s);
        return;
    }
    if (a == 0 && k > 1) {
        say_text(out, size, "0 shared into %d groups: how many in each?", k);
        return;
    }
    switch (k) {
    case 1:
        say_text(out, size, "Share %s into 1 group: how many does that one group get?", s);
        break;
    case 2:
        say_text(out, size, "Half of %s: what doubles to %s?", s, s);
        break;
    case 3:
        say_text(out, size, "3 x __ = %s: use the 3s table.", s);
        break;
    case 5:
        say_text(out, size, "Count by 5s to %s: how many 5s?", s);
        break;
    case 10:
        say_text(out, size, "/ 10: how many tens are in %s?", s);
        break;
    default:
        say_text(out, size, "%d x __ = %s.", k, s);
        break;
    }
}

// Whether a count by step, from its start through its fifth number, crosses
// a multiple of `unit` anywhere: a count by 10s crossing a hundred, by 100s a
// thousand.
bool count_crosses(const drill_problem& p, int direction, int32_t unit) {
    for (int i = 0; i < 4; i++) {
        int32_t from = p.a + direction * i * p.b, to = from + direction * p.b;
        if (from / unit != to / unit) return true;
    }
    return false;
}

// What stays of a count by 100s: "the 50 stays", "the tens and ones stay 0".
void hundreds_stay(int32_t n, char* out, int size) {
    if (n % 100 == 0)
        say_text(out, size, "the tens and ones stay 0");
    else
        say_text(out, size, "the %d stays", n % 100);
}

// 5, 25 and 27: the step from the number before field f to the field's own,
// counting on by 1, 10 or 100: the next number; a new ten, hundred or
// thousand where this step crosses one; a hundred and some ones written with
// a 0 for the tens. "Each time" only where no step of the count crosses.
void count_on_hint(const drill_problem& p, int f, int32_t k, char* out, int size) {
    int32_t before = count_before(p, f), v = p.answer[f].value;
    num_text tb = comma_text(before);
    if (k == 1) {
        int32_t rest = v % 100;
        if (v == 100 || v == 101)
            say_text(out, size,
                     "10 ones make a ten, 10 tens a hundred; a hundred and one has 3 digits.");
        else if (v % 1000 == 0)
            say_text(out, size, "10 hundreds make a thousand: after %s comes a new thousand.",
                     tb.s);
        else if (v % 100 == 0)
            say_text(out, size, "10 tens make a hundred: after %s comes a new hundred.", tb.s);
        else if (v == 10)
            say_text(out, size, "Ten ones make a ten: after 9 comes a new ten.");
        else if (v % 10 == 0)
            say_text(out, size, "10 ones make a ten: after %s comes a new ten.", tb.s);
        else if (v > 100 && v < 1000 && rest < 10)
            say_text(out, size, "%d %s and %d %s: 3 digits, a 0 for the tens.", v / 100,
                     v < 200 ? "hundred" : "hundreds", rest, rest == 1 ? "one" : "ones");
        else
            say_text(out, size, "Count on one each time: one more than %s.", tb.s);
        return;
    }
    int32_t unit = k * 10;
    bool crossing = v / unit != before / unit, each_time = !count_crosses(p, 1, unit);
    if (k == 10) {
        if (crossing)
            say_text(out, size,
                     "10 tens make a hundred: one more ten after %s makes a new hundred; the "
                     "ones stay %d.",
                     tb.s, v % 10);
        else
            say_text(out, size, "Only the tens digit grows, by 1%s; the ones stay %d.",
                     each_time ? " each time" : " here", v % 10);
        return;
    }
    char stays[48];
    hundreds_stay(before, stays, sizeof stays);
    if (crossing)
        say_text(out, size,
                 "10 hundreds make a thousand: one more hundred after %s makes a new thousand; "
                 "%s.",
                 tb.s, stays);
    else
        say_text(out, size, "Only the hundreds digit grows, by 1%s; %s.",
                 each_time ? " each time" : " here", stays);
}

// 6, 26 and 28: the step back from the number before field f, by 1, 10 or
// 100: a ten, hundred or thousand taken apart where this step crosses one.
void count_back_hint(const drill_problem& p, int f, int32_t k, char* out, int size) {
    int32_t before = count_before(p, f), v = p.answer[f].value;
    num_text tb = comma_text(before);
    if (k == 1) {
        if (before == 10)
            say_text(out, size, "Count back one from 10: the ten is taken apart into ones.");
        else if (before % 1000 == 0)
            say_text(out, size,
                     "Back across the thousand: from 0 hundreds, 0 tens and 0 ones, the "
                     "thousands go down by 1.");
        else if (before % 100 == 0)
            say_text(out, size,
                     "Back across the hundred: from 0 tens and 0 ones, the hundreds go down by "
                     "1.");
        else if (before % 10 == 0)
            say_text(out, size,
                     "Back across the ten: after 0 ones come 9 ones, and the tens go down by 1.");
        else
            say_text(out, size, "Count back one each time: one less than %s.", tb.s);
    } else if (k == 10) {
        // A count that ends below 10 ends on its ones: they are not named.
        const char* where = count_crosses(p, -1, 100) ? "here " : "";
        bool ends_on_ones = p.answer[p.fields - 1].value < 10;
        if (v / 100 != before / 100 && before % 10 == 0)
            say_text(out, size, "%s is %d tens: take one ten away.", tb.s, before / 10);
        else if (v / 100 != before / 100)
            say_text(out, size, "%s is %d tens and %d: take one ten away; the ones stay.", tb.s,
                     before / 10, before % 10);
        else if (v % 10 == 0 || ends_on_ones)
            say_text(out, size, "One ten less each time: %sonly the tens digit goes down.", where);
        else
            say_text(out, size,
                     "One ten less each time: %sonly the tens digit goes down; the ones stay %d.",
                     where, v % 10);
    } else {
        // A count that ends below 100 ends on what is left over the hundreds:
        // it is not named.
        char hundreds[24];
        if (before / 100 == 1)
            say_text(hundreds, sizeof hundreds, "one hundred");
        else
            say_text(hundreds, sizeof hundreds, "%d hundreds", before / 100);
        if (before % 100 != 0 && p.answer[p.fields - 1].value < 100)
            say_text(out, size, "%s is %s and some more: take one hundred away.", tb.s, hundreds);
        else if (before % 100 == 0)
            say_text(out, size, "%s is %s: take one hundred away.", tb.s, hundreds);
        else
            say_text(out, size, "%s is %s and %d: take one hundred away.", tb.s, hundreds,
                     before % 100);
    }
}

// 8, 9 and 10: the ones, the tens and the hundreds of a number; a place
// whose digit is 0 is looked at, not written out.
void place_hint(const drill_problem& p, int32_t k, char* out, int size) {
    int32_t digit = p.a / k % 10;
    if (k == 1)
        say_text(out, size, "The ones are the last digit.");
    else if (digit == 0)
        say_text(out, size, "Look at the %s digit of %s: how many %s does it count?",
                 k == 10 ? "tens" : "hundreds", comma_text(p.a).s, k == 10 ? "tens" : "hundreds");
    else if (k == 10)
        say_text(out, size,
                 "Write the value, not the digit: the tens digit counts tens, so "
                 "write a 0 after it.");
    else
        say_text(out, size,
                 "The hundreds digit counts hundreds: write its value, with 0 tens "
                 "and 0 ones.");
}

// 1: the stars in groups of five, or in rows of ten.
void how_many_hint(const drill_problem& p, char* out, int size) {
    int32_t n = p.a;
    if (p.level <= 3) {
        if (n <= 5)
            say_text(out, size, "Touch each star once as you count it.");
        else if (n % 5 == 0)
            say_text(out, size, "Count the groups of 5 by 5s.");
        else
            say_text(out, size, "Count the groups of 5 by 5s, then the rest.");
    } else {
        if (n % 10 == 0)
            say_text(out, size, "Count the full rows by 10s.");
        else
            say_text(out, size, "Count the full rows by 10s, then the rest.");
    }
}

// 2: one more; a new ten, hundred or thousand after the 9s.
void after_hint(int32_t a, char* out, int size) {
    if (a % 1000 == 999)
        say_text(out, size,
                 "Count on one: after 9 ones, 9 tens and 9 hundreds comes a new thousand.");
    else if (a % 100 == 99)
        say_text(out, size, "Count on one: after 9 ones and 9 tens comes a new hundred.");
    else if (a % 10 == 9)
        say_text(out, size, "Count on one: the ones go up by 1; after 9 ones comes a new ten.");
    else if (a < 10)
        say_text(out, size, "Count on one: the ones go up by 1.");
    else
        say_text(out, size, "Count on one: the ones go up by 1; the tens stay.");
}

// 3: one less; a ten, hundred or thousand taken apart from 0 ones.
void before_hint(int32_t a, char* out, int size) {
    if (a < 10)
        say_text(out, size, "Count up to %d and stop one number before it.", a);
    else if (a % 1000 == 0)
        say_text(out, size,
                 "Count back one: from 0 ones, 0 tens and 0 hundreds, the thousands go down "
                 "by 1.");
    else if (a % 100 == 0)
        say_text(out, size, "Count back one: from 0 ones and 0 tens, the hundreds go down by 1.");
    else if (a % 10 == 0)
        say_text(out, size,
                 "Count back one: the ones go down by 1; back from 0 ones, the tens "
                 "go down by 1.");
    else
        say_text(out, size, "Count back one: the ones go down by 1; the tens stay.");
}

// 7: the counter's rollover at its stop (after 9 the new ten is the answer
// itself, and is said in words).
void watch_hint(int32_t stop, char* out, int size) {
    if (stop % 1000 == 999)
        say_text(out, size,
                 "10 ones make a new ten, 10 tens a new hundred, and 10 hundreds a new thousand.");
    else if (stop % 100 == 99)
        say_text(out, size, "10 ones make a new ten, and 10 tens make a new hundred.");
    else if (stop == 9)
        say_text(out, size, "Ten ones make a new ten, and the ones start again at 0.");
    else
        say_text(out, size,
                 "10 ones make a new ten: the tens go up by 1, and the ones start again at 0.");
}

// 11, the number tree: the top from the branches, or a branch from the top.
void tree_hint(const drill_problem& p, char* out, int size) {
    if (p.d == 0)
        say_text(out, size, "The top is what the branches make together: %s and %s.",
                 comma_text(p.b).s, comma_text(p.c).s);
    else
        say_text(out, size, "The branches make the top: %s and __ make %s.",
                 comma_text(p.d == 1 ? p.c : p.b).s, comma_text(p.a).s);
}

// 61..69, adding tens: the tens of k to the tens of a, which cross into a
// new hundred when there are 10 or more.
void add_tens_hint(int32_t a, int32_t k, char* out, int size) {
    num_text ta = comma_text(a);
    int32_t t = a / 10, r = a % 10;
    if (k == 10 && a % 100 >= 90) {
        if (r == 0)
            say_text(out, size, "10 is one ten: %s is %d tens; one more ten makes %d tens.", ta.s,
                     t, t + 1);
        else
            say_text(out, size, "10 is one ten: %s is %d tens and %d; one more ten makes %d tens.",
                     ta.s, t, r, t + 1);
    } else if (k == 10) {
        say_text(out, size, "10 is one ten: the tens digit goes up by 1.");
    } else {
        say_text(out, size, "%d is %d tens: add %d tens to the %d %s; the ones stay.", k, k / 10,
                 k / 10, t, tens(t));
    }
}

// 101..109, taking tens away: from the tens of a, a hundred taken apart
// where there are fewer tens than that.
void sub_tens_hint(int32_t a, int32_t k, char* out, int size) {
    num_text ta = comma_text(a);
    int32_t t = a / 10, r = a % 10;
    if (k == 10 && a >= 100 && a % 100 < 10) {
        if (r == 0)
            say_text(out, size, "10 is one ten: %s is %d tens; take one ten away.", ta.s, t);
        else
            say_text(out, size, "10 is one ten: %s is %d tens and %d; take one ten away.", ta.s, t,
                     r);
    } else if (t == k / 10) {
        // All the tens go: the ones left are the answer, and no count of tens
        // is named beside them.
        say_text(out, size, "Take away all the tens of %s: the ones stay.", ta.s);
    } else if (k == 10) {
        say_text(out, size, "10 is one ten: the tens digit goes down by 1.");
    } else if (a - k == t) {
        say_text(out, size, "%d is %d tens: take %d tens from %s; the ones stay.", k, k / 10,
                 k / 10, ta.s);
    } else {
        say_text(out, size, "%d is %d tens: take %d tens from the %d %s; the ones stay.", k, k / 10,
                 k / 10, t, tens(t));
    }
}

// 41..50, adding 2 to 9: a few drills have a way of their own, the others
// make a ten.
void add_k_hint(const drill_problem& p, int32_t k, char* out, int size) {
    int32_t a = p.a;
    switch (p.module) {
    case 41:
        say_text(out, size, "Evens go 2 at a time: jump over the next number.");
        return;
    case 42:
        say_text(out, size, "Odd + 2 is the next odd number: jump over the even one.");
        return;
    case 45:
        say_text(out, size, "Do not count %s itself: %s is one; count on to 5.", comma_text(a).s,
                 comma_text(a + 1).s);
        return;
    case 46:
        if (a % 10 == 5)
            say_text(out, size, "Two 5s make a new ten: the tens go up by 1, the ones become 0.");
        else
            say_text(out, size, "Add 5 to the ones; the tens stay.");
        return;
    case 49:
        if (a == 7 || a == 9) {
            int32_t near = a == 7 ? 7 : 8;
            say_text(out, size, "Near double: %d is %d + 1, so %d + 8 is double %d and 1 more.",
                     a == 7 ? 8 : 9, near, a, near);
            return;
        }
        if (a == 8) {
            say_text(out, size, "A double: 8 + 8.");
            return;
        }
        break;
    case 50:
        if (a + 9 == 10) break; // "+10" would name the answer
        say_text(out, size, "+9 is +10 then -1: %s + 10 = %s, then one back.", comma_text(a).s,
                 comma_text(a + 10).s);
        return;
    default:
        break;
    }
    make_ten_hint(a, k, out, size);
}

// 81..89, subtracting 2 to 9: a few drills have a way of their own, the
// others go back to the ten.
void sub_k_hint(const drill_problem& p, int32_t k, char* out, int size) {
    int32_t a = p.a;
    num_text ta = comma_text(a);
    const char* sa = ta.s;
    switch (p.module) {
    case 81:
        if (a % 10 >= k) {
            say_text(out, size, "Count back 2 from %s: do not count %s itself.", sa, sa);
            return;
        }
        break;
    case 85:
        // From 5 the way by the ten below would name the answer, 0.
        if (a == 5)
            say_text(out, size, "Take all 5 away: how many are left?");
        else
            say_text(out, size,
                     "Back one 5: ..5 goes to ..0 of the same ten, ..0 to ..5 of the ten "
                     "below.");
        return;
    case 87:
        if (a % 10 < k) {
            say_text(out, size, "Think 7 + __ = %s.", sa);
            return;
        }
        break;
    case 88:
        if (a == 16) {
            say_text(out, size, "Think of a double: 8 + __ = 16.");
            return;
        }
        break;
    case 89:
        // From 10 and 19 the way by -10 and +1 would name the answer.
        if (a > 10 && a - 9 != 10) {
            say_text(out, size, "-9 is -10 then +1: %s - 10 = %s, then one forward.", sa,
                     comma_text(a - 10).s);
            return;
        }
        break;
    default:
        break;
    }
    back_to_ten_hint(a, k, out, size);
}

// 132, the test of the tables: a factor of 0 or 1 as it reads; a fact past
// 5 x 5 built from x 5, else the hint of the smaller table.
void times_test_hint(int32_t a, int32_t b, char* out, int size) {
    int32_t small = std::min(a, b), large = std::max(a, b);
    if (small <= 1)
        times_fact_hint(a, b, 0, 0, out, size);
    else if (small >= 6)
        say_text(out, size, "Build it: %d x 5 = %d, plus %d x %d = %d.", large, large * 5, large,
                 small - 5, large * (small - 5));
    else if (large <= 5)
        times_hint(large, small, out, size);
    else
        times_hint(small, large, out, size);
}

// 141..150, multiplying by 10 to 100.
void times_tens_hint(int32_t a, int32_t k, char* out, int size) {
    num_text ta = comma_text(a);
    const char* sa = ta.s;
    if (k == 10)
        say_text(out, size, "x 10: each digit moves one place left, 0 in the ones.");
    else if (k == 100)
        say_text(out, size, "x 100 is x 10 twice: each digit moves two places left.");
    else if (k == 50 && a * 5 % 10 == 0)
        say_text(out, size, "%s x 5 = %s, then x 10: keep the 0 of %s and add one more.", sa,
                 comma_text(a * 5).s, comma_text(a * 5).s);
    else
        say_text(out, size, "%d = %d x 10: work out %s x %d, then x 10.", k, k / 10, sa, k / 10);
}

// 151: the fact without the zeros, then one 0 for each.
void n0_by_n0_hint(int32_t a, int32_t b, char* out, int size) {
    int32_t x = a, y = b;
    while (x % 10 == 0)
        x /= 10;
    while (y % 10 == 0)
        y /= 10;
    say_text(out, size, "%d x %d = %d, then one 0 for each 0.", x, y, x * y);
}

// 152: the two parts multiplied, then added.
void three_step_hint(const drill_problem& p, int f, const drill_answer& typed, char* out,
                     int size) {
    int32_t a = p.a, b = p.b;
    if (f < 2 && p.level == 3)
        say_text(out, size, "Multiply %d by both parts of %d: %d and %d.", a, b, b - b % 10,
                 b % 10);
    else if (f < 2 || typical_mistake(p, f, typed))
        say_text(out, size, "Multiply both parts by %d.", p.level == 3 ? a : b);
    else
        say_text(out, size, "Add the two parts: ones, then tens, then hundreds.");
}

// 153: each row of a long product, then their sum.
void long_times_hint(const drill_problem& p, int f, char* out, int size) {
    int rows = p.fields > 1 ? p.fields - 1 : 0;
    if (p.fields == 1) {
        say_text(out, size, "Multiply each digit of %s by %d, from the right, carrying the tens.",
                 comma_text(p.a).s, p.b);
        return;
    }
    if (f >= rows) {
        say_text(out, size, "Add the rows, column by column, from the right.");
        return;
    }
    int32_t place = 1;
    for (int i = 0; i < f; i++)
        place *= 10;
    int32_t digit = p.b / place % 10;
    num_text ta = comma_text(p.a);
    if (f == 0)
        say_text(out, size, "This row is %s x %d.", ta.s, digit);
    else
        say_text(out, size, "This row is %s x %s: it ends in %s.", ta.s,
                 comma_text(digit * place).s, f == 1 ? "0" : "00");
}

// 172: dividing tens by tens.
void divide_n0_hint(const drill_problem& p, const drill_answer& typed, char* out, int size) {
    int32_t a = p.a, b = p.b;
    if (p.form == form_remainder && remainder_too_big(p, typed))
        say_text(out, size, "The remainder must be less than %d: one more %d fits.", b, b);
    else if (p.level == 1)
        say_text(out, size, "/ 10: how many tens are in %s?", comma_text(a).s);
    else if (p.form == form_remainder)
        // A 0 taken off both would take one off the remainder too.
        say_text(out, size, "How many %ds fit in %s? What is left over is the remainder.", b,
                 comma_text(a).s);
    else if (a / b == b / 10)
        // 40 / 20 is 4 / 2: the smaller of the two would be the answer.
        say_text(out, size, "Take one 0 off %s and off %d, then divide.", comma_text(a).s, b);
    else
        say_text(out, size, "Take one 0 off both: %s / %d.", comma_text(a / 10).s, b / 10);
}

} // namespace

void drill_hint(const drill_problem& p, int f, const drill_answer& typed, char* out, int size) {
    out[0] = '\0';
    const drill_info* d = find_drill(p.module);
    if (d == nullptr || f < 0 || f >= p.fields) return;
    int32_t a = p.a, b = p.b, k = d->k;
    num_text ta = comma_text(a);
    const char* sa = ta.s;
    switch (d->family) {
    case fam_how_many:
        how_many_hint(p, out, size);
        return;
    case fam_after:
        after_hint(a, out, size);
        return;
    case fam_before:
        before_hint(a, out, size);
        return;
    case fam_number_line:
        say_text(out, size, "Find the step between two numbers, then count on.");
        return;
    case fam_count_on:
        count_on_hint(p, f, k, out, size);
        return;
    case fam_count_back:
        count_back_hint(p, f, k, out, size);
        return;
    case fam_watch:
        watch_hint(a, out, size);
        return;
    case fam_place:
        place_hint(p, k, out, size);
        return;
    case fam_tree:
        tree_hint(p, out, size);
        return;
    case fam_add_count:
        if (a == b)
            say_text(out, size, "Start at %d and count on %d more.", a, b);
        else
            say_text(out, size, "Start at the bigger number, %d, and count on %d more.",
                     std::max(a, b), std::min(a, b));
        return;
    case fam_sub_count:
        say_text(out, size, "Count only the ones NOT crossed out.");
        return;
    case fam_table_times:
        if (a == 1)
            say_text(out, size, "1 x %d is just one %d.", b, b);
        else
            say_text(out, size, "Each line is %d more: %s + %d.", b, comma_text((a - 1) * b).s, b);
        return;
    case fam_table_divide:
        say_text(out, size, "How many %ds make %s? Say the %ds table up to %s.", b,
                 comma_text(a * b).s, b, comma_text(a * b).s);
        return;
    case fam_add_k:
        add_k_hint(p, k, out, size);
        return;
    case fam_add_tens:
        add_tens_hint(a, k, out, size);
        return;
    case fam_two_step_add:
        if (f == 0)
            say_text(out, size, "Add the tens first: %d is %d %s, so %s gets %d more %s.",
                     b - b % 10, b / 10, tens(b / 10), sa, b / 10, tens(b / 10));
        else
            make_ten_hint(a + b - b % 10, b % 10, out, size);
        return;
    case fam_sub_k:
        sub_k_hint(p, k, out, size);
        return;
    case fam_sub_tens:
        sub_tens_hint(a, k, out, size);
        return;
    case fam_two_step_sub:
        if (f == 0)
            say_text(out, size, "Take the tens first: %d is %d %s, so %s loses %d %s.", b - b % 10,
                     b / 10, tens(b / 10), sa, b / 10, tens(b / 10));
        else
            back_to_ten_hint(a - (b - b % 10), b % 10, out, size);
        return;
    case fam_times_k:
        if (p.d)
            say_text(out, size, "Say the %ds table up to %s: how many %ds make it?", k,
                     comma_text(a * k).s, k);
        else if (p.c == 0)
            times_fact_hint(a, k, k, a, out, size);
        else
            times_fact_hint(k, a, k, a, out, size);
        return;
    case fam_times_test:
        times_test_hint(a, b, out, size);
        return;
    case fam_times_tens:
        times_tens_hint(a, k, out, size);
        return;
    case fam_n0_by_n0:
        n0_by_n0_hint(a, b, out, size);
        return;
    case fam_three_step:
        three_step_hint(p, f, typed, out, size);
        return;
    case fam_long_times:
        long_times_hint(p, f, out, size);
        return;
    case fam_divide_k:
        divide_hint(p, typed, out, size);
        return;
    case fam_divide_test:
        say_text(out, size, "Which fact: %d x __ = %s?", b, sa);
        return;
    case fam_divide_n0:
        divide_n0_hint(p, typed, out, size);
        return;
    case fam_column_add:
    case fam_column_sub:
    case fam_column_times:
    case fam_column_divide:
        column_hint(p, f, typed, out, size);
        return;
    case fam_compare:
    case fam_order_three:
    case fam_set_both:
    case fam_set_either:
        compare_hint(p, f, typed, out, size);
        return;
    case fam_side_by_side:
    case fam_count_signed:
    case fam_add_signed:
    case fam_sub_signed:
    case fam_times_signed:
    case fam_divide_signed:
        signed_hint(p, f, typed, out, size);
        return;
    default:
        if (const family_parts* parts = parts_of_family(d->family))
            parts->hint(p, f, typed, out, size);
        return;
    }
}
