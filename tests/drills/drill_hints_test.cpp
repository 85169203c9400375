// The hints of the drills of groups 1 to 9: for every module, a problem as
// the child sees it, a wrong answer showing the module's typical mistake, and
// the hint that answer gets at the first try; the hints that only a second
// try brings; no hint gives the answer away.
#include "drill_examples.h"

#include "drills/drills.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Holds the hints to their exact wording. A problem is found by the lines it shows, a wrong answer
// is given to it, and the hint that comes back must equal the one in the table. Typical mistakes
// get their hint at the first try; other wrong values first get a general line and the hint only
// at the second. The same tables are then used to check that no module up to 172 lacks a typical
// mistake, and that a hint holds the answer only where the problem already shows it.
struct hint_case {
    int16_t module;
    int16_t level;
    // These are matched as whole lines standing together anywhere in the problem, so a part is
    // enough: "34 x 6" and "30 x 6 = __" find a problem that has more lines below. The blanks must
    // be spaced just as the generator writes them.
    const char* shown; // lines of the problem, "\n" between them
    // The blank that is tried, counted from 0. In "38 + 40 = __" and "then 78 + 5 = __" the second
    // blank is field 1, and the same number picks its right answer out of p.answer.
    int field;
    const char* typed; // the typical mistake
    // Compared whole, to the last full stop. It is the hint of the first try in hint_cases and
    // that of the second try in second_try_cases.
    const char* hint;
};

// The hint depends on the numbers and on the mistake, so a module may need several rows. 38 + 3
// passes a ten and is told to make 40 first; 32 + 3 does not, and is told to add to the ones. For
// 23 / 7 the typed "2 R 9" does add up, as 2 x 7 + 9 = 23, but the 9 holds one more 7, so the hint
// speaks of the remainder. For 16 / 7 the typed "3 R 2" has too large a quotient, as 3 x 7 is 21,
// and gets a different hint.
const hint_case hint_cases[] = {
    {1, 2, "* * * * *   * *      How many? __", 0, "8",
     "Count the groups of 5 by 5s, then the rest."},
    {2, 3, "What comes after 39?  __", 0, "310",
     "Count on one: the ones go up by 1; after 9 ones comes a new ten."},
    {3, 3, "What comes just before 40?  __", 0, "49",
     "Count back one: the ones go down by 1; back from 0 ones, the tens go down by 1."},
    {4, 1, "<--12---13---__---15---16-->", 0, "15",
     "Find the step between two numbers, then count on."},
    {4, 3, "<--30---35---__---45---50-->", 0, "36",
     "Find the step between two numbers, then count on."},
    {5, 2, "Count on: 97, 98, __, __, __", 1, "910",
     "10 ones make a ten, 10 tens a hundred; a hundred and one has 3 digits."},
    {6, 2, "Count back: 52, 51, __, __, __", 1, "40",
     "Back across the ten: after 0 ones come 9 ones, and the tens go down by 1."},
    {7, 2, "199 -> __", 0, "1910", "10 ones make a new ten, and 10 tens make a new hundred."},
    {8, 2, "347 = 300 + 40 + __", 0, "47", "The ones are the last digit."},
    {9, 2, "347 = 300 + __ + 7", 0, "4",
     "Write the value, not the digit: the tens digit counts tens, so write a 0 after it."},
    {10, 1, "347 = __ + 40 + 7", 0, "3",
     "The hundreds digit counts hundreds: write its value, with 0 tens and 0 ones."},
    {11, 2, "      8\n     / \\\n    5   __", 0, "13",
     "The branches make the top: 5 and __ make 8."},
    {11, 3, "     __\n     / \\\n    5   8", 0, "3",
     "The top is what the branches make together: 5 and 8."},
    {21, 2, "3 + 4 = __", 0, "8", "Start at the bigger number, 4, and count on 3 more."},
    {22, 2, "* * * * X X X\n7 - 3 = __", 0, "3", "Count only the ones NOT crossed out."},
    {23, 2, "3 x 3 = 9\n4 x 3 = __", 0, "13", "Each line is 3 more: 9 + 3."},
    {24, 2, "12 / 3 = __", 0, "9", "How many 3s make 12? Say the 3s table up to 12."},
    {25, 2, "Count by 10s: 13, 23, __, __, __", 0, "14",
     "Only the tens digit grows, by 1 each time; the ones stay 3."},
    {26, 2, "Count back by 10s: 73, 63, __, __, __", 0, "62",
     "One ten less each time: only the tens digit goes down; the ones stay 3."},
    {27, 2, "Count by 100s: 250, 350, __, __, __", 0, "360",
     "Only the hundreds digit grows, by 1 each time; the 50 stays."},
    {27, 1, "Count by 100s: 200, 300, __, __, __", 0, "310",
     "Only the hundreds digit grows, by 1 each time; the tens and ones stay 0."},
    {28, 3, "Count back by 100s: 1,205, 1,105, __, __, __", 1, "1,905",
     "1,005 is 10 hundreds and 5: take one hundred away."},
    {41, 2, "14 + 2 = __", 0, "15", "Evens go 2 at a time: jump over the next number."},
    {42, 2, "17 + 2 = __", 0, "18", "Odd + 2 is the next odd number: jump over the even one."},
    {43, 3, "38 + 3 = __", 0, "311", "Make a ten: 38 + 2 = 40, then 1 more."},
    {43, 3, "32 + 3 = __", 0, "34", "Add 3 to the ones; the tens stay."},
    {44, 3, "27 + 4 = __", 0, "21", "Make a ten: 27 + 3 = 30, then 1 more."},
    {45, 3, "46 + 5 = __", 0, "50", "Do not count 46 itself: 47 is one; count on to 5."},
    {46, 2, "35 + 5 = __", 0, "310",
     "Two 5s make a new ten: the tens go up by 1, the ones become 0."},
    {46, 2, "30 + 5 = __", 0, "34", "Add 5 to the ones; the tens stay."},
    {47, 2, "8 + 6 = __", 0, "13", "Make a ten: 8 + 2 = 10, then add the 4 left."},
    {48, 2, "9 + 7 = __", 0, "15", "Make a ten: 9 + 1 = 10, then add the 6 left."},
    {49, 2, "7 + 8 = __", 0, "14", "Near double: 8 is 7 + 1, so 7 + 8 is double 7 and 1 more."},
    {49, 3, "37 + 8 = __", 0, "315", "Make a ten: 37 + 3 = 40, then add the 5 left."},
    {49, 2, "8 + 8 = __", 0, "15", "A double: 8 + 8."},
    {50, 3, "26 + 9 = __", 0, "34", "+9 is +10 then -1: 26 + 10 = 36, then one back."},
    {61, 2, "34 + 10 = __", 0, "35", "10 is one ten: the tens digit goes up by 1."},
    {62, 2, "34 + 20 = __", 0, "36", "20 is 2 tens: add 2 tens to the 3 tens; the ones stay."},
    {63, 2, "45 + 30 = __", 0, "48", "30 is 3 tens: add 3 tens to the 4 tens; the ones stay."},
    {64, 2, "27 + 40 = __", 0, "31", "40 is 4 tens: add 4 tens to the 2 tens; the ones stay."},
    {65, 2, "36 + 50 = __", 0, "41", "50 is 5 tens: add 5 tens to the 3 tens; the ones stay."},
    {66, 2, "18 + 60 = __", 0, "24", "60 is 6 tens: add 6 tens to the 1 ten; the ones stay."},
    {67, 2, "23 + 70 = __", 0, "30", "70 is 7 tens: add 7 tens to the 2 tens; the ones stay."},
    {68, 2, "14 + 80 = __", 0, "22", "80 is 8 tens: add 8 tens to the 1 ten; the ones stay."},
    {69, 1, "7 + 90 = __", 0, "16", "90 is 9 tens: add 9 tens to the 0 tens; the ones stay."},
    {70, 2, "38 + 45\n38 + 40 = __\nthen 78 + 5 = __", 1, "73",
     "Make a ten: 78 + 2 = 80, then add the 3 left."},
    {70, 2, "38 + 45\n38 + 40 = __", 0, "42",
     "Add the tens first: 40 is 4 tens, so 38 gets 4 more tens."},
    {81, 2, "13 - 2 = __", 0, "12", "Count back 2 from 13: do not count 13 itself."},
    {81, 2, "20 - 2 = __", 0, "22", "20 is 10 + 10: take 2 from the 10."},
    {82, 3, "41 - 3 = __", 0, "42", "Back to the ten: 41 - 1 = 40, then 2 more back."},
    {83, 3, "52 - 4 = __", 0, "52", "Back to the ten: 52 - 2 = 50, then 2 more back."},
    {84, 3, "23 - 5 = __", 0, "22", "Back to the ten: 23 - 3 = 20, then 2 more back."},
    {85, 2, "40 - 5 = __", 0, "30",
     "Back one 5: ..5 goes to ..0 of the same ten, ..0 to ..5 of the ten below."},
    {86, 2, "14 - 6 = __", 0, "12", "Back to the ten: 14 - 4 = 10, then 2 more back."},
    {87, 2, "15 - 7 = __", 0, "12", "Think 7 + __ = 15."},
    {87, 2, "18 - 7 = __", 0, "12", "Take 7 from the ones; the tens stay."},
    {88, 2, "16 - 8 = __", 0, "12", "Think of a double: 8 + __ = 16."},
    {88, 2, "12 - 8 = __", 0, "16", "Back to the ten: 12 - 2 = 10, then 6 more back."},
    {89, 3, "34 - 9 = __", 0, "35", "-9 is -10 then +1: 34 - 10 = 24, then one forward."},
    {89, 1, "9 - 9 = __", 0, "1", "Start at 9 and count back 9."},
    {101, 2, "54 - 10 = __", 0, "53", "10 is one ten: the tens digit goes down by 1."},
    {102, 2, "54 - 20 = __", 0, "52", "20 is 2 tens: take 2 tens from the 5 tens; the ones stay."},
    {103, 2, "67 - 30 = __", 0, "64", "30 is 3 tens: take 3 tens from the 6 tens; the ones stay."},
    {104, 2, "85 - 40 = __", 0, "81", "40 is 4 tens: take 4 tens from the 8 tens; the ones stay."},
    {105, 2, "72 - 50 = __", 0, "67", "50 is 5 tens: take 5 tens from the 7 tens; the ones stay."},
    {106, 2, "93 - 60 = __", 0, "87", "60 is 6 tens: take 6 tens from the 9 tens; the ones stay."},
    {107, 2, "88 - 70 = __", 0, "81", "70 is 7 tens: take 7 tens from the 8 tens; the ones stay."},
    {108, 2, "96 - 80 = __", 0, "88", "80 is 8 tens: take 8 tens from the 9 tens; the ones stay."},
    {109, 3, "135 - 90 = __", 0, "126",
     "90 is 9 tens: take 9 tens from the 13 tens; the ones stay."},
    {110, 2, "63 - 27\n63 - 20 = __\nthen 43 - 7 = __", 1, "44",
     "Back to the ten: 43 - 3 = 40, then 4 more back."},
    {110, 2, "63 - 27\n63 - 20 = __", 0, "61",
     "Take the tens first: 20 is 2 tens, so 63 loses 2 tens."},
    {121, 1, "7 x 0 = __", 0, "7", "7 groups of nothing: how many in all?"},
    {122, 1, "1 x 9 = __", 0, "10", "1 group of 9: how many are in that one group?"},
    {123, 2, "7 x 2 = __", 0, "9", "x 2 is a double: 7 + 7."},
    {123, 4, "__ x 2 = 14", 0, "6", "Say the 2s table up to 14: how many 2s make it?"},
    {124, 2, "6 x 3 = __", 0, "9", "Double 6, add one more 6: 12 + 6."},
    {125, 2, "7 x 4 = __", 0, "11",
     "x 4 is double, then double again: double 7, then double that."},
    {126, 2, "7 x 5 = __", 0, "12", "Half of 7 x 10: half of 70."},
    {127, 2, "7 x 6 = __", 0, "48", "5 x 7 = 35, then add one more 7."},
    {128, 2, "8 x 7 = __", 0, "15", "5 x 8 = 40, plus 2 x 8 = 16: add them."},
    {129, 2, "6 x 8 = __", 0, "42", "x 8 is double 3 times: double 6, double that, double again."},
    {130, 2, "7 x 9 = __", 0, "56", "7 x 10 = 70, then take away one 7."},
    {131, 2, "6 x 10 = __", 0, "16", "x 10: each digit moves one place left, 0 in the ones."},
    {132, 2, "8 x 7 = __", 0, "48", "Build it: 8 x 5 = 40, plus 8 x 2 = 16."},
    {132, 2, "4 x 5 = __", 0, "9", "Half of 4 x 10: half of 40."},
    {132, 2, "3 x 8 = __", 0, "11", "Double 8, add one more 8: 16 + 8."},
    {141, 3, "23 x 10 = __", 0, "33", "x 10: each digit moves one place left, 0 in the ones."},
    {142, 1, "7 x 20 = __", 0, "14", "20 = 2 x 10: work out 7 x 2, then x 10."},
    {143, 1, "6 x 30 = __", 0, "18", "30 = 3 x 10: work out 6 x 3, then x 10."},
    {144, 1, "8 x 40 = __", 0, "32", "40 = 4 x 10: work out 8 x 4, then x 10."},
    {145, 1, "4 x 50 = __", 0, "20", "4 x 5 = 20, then x 10: keep the 0 of 20 and add one more."},
    {146, 1, "3 x 60 = __", 0, "18", "60 = 6 x 10: work out 3 x 6, then x 10."},
    {147, 1, "7 x 70 = __", 0, "49", "70 = 7 x 10: work out 7 x 7, then x 10."},
    {148, 1, "9 x 80 = __", 0, "72", "80 = 8 x 10: work out 9 x 8, then x 10."},
    {149, 1, "5 x 90 = __", 0, "45", "90 = 9 x 10: work out 5 x 9, then x 10."},
    {150, 3, "36 x 100 = __", 0, "360", "x 100 is x 10 twice: each digit moves two places left."},
    {151, 2, "30 x 40 = __", 0, "120", "3 x 4 = 12, then one 0 for each 0."},
    {152, 2, "34 x 6\n30 x 6 = __\n4 x 6 = __\n180 + 24 = __", 2, "184",
     "Multiply both parts by 6."},
    {152, 2, "34 x 6\n30 x 6 = __", 0, "18", "Multiply both parts by 6."},
    {152, 3, "68 x 43\n68 x 40 = __", 0, "272", "Multiply 68 by both parts of 43: 40 and 3."},
    {153, 2, "        47\nx       36", 1, "141", "This row is 47 x 30: it ends in 0."},
    {161, 1, "8 / 1 = __", 0, "1", "Share 8 into 1 group: how many does that one group get?"},
    {162, 2, "14 / 2 = __", 0, "12", "Half of 14: what doubles to 14?"},
    {163, 2, "18 / 3 = __", 0, "15", "3 x __ = 18: use the 3s table."},
    {164, 2, "28 / 4 = __", 0, "24", "4 x __ = 28."},
    {165, 2, "35 / 5 = __", 0, "30", "Count by 5s to 35: how many 5s?"},
    {166, 2, "42 / 6 = __", 0, "36", "6 x __ = 42."},
    {167, 2, "56 / 7 = __", 0, "49", "7 x __ = 56."},
    {168, 2, "48 / 8 = __", 0, "40", "8 x __ = 48."},
    {169, 2, "63 / 9 = __", 0, "54", "9 x __ = 63."},
    {170, 2, "70 / 10 = __", 0, "60", "/ 10: how many tens are in 70?"},
    {167, 4, "23 / 7 = __", 0, "2 R 9", "The remainder must be less than 7: one more 7 fits."},
    {167, 4, "16 / 7 = __", 0, "3 R 2",
     "How many 7s fit in 16? What is left over is the remainder."},
    {171, 2, "56 / 8 = __", 0, "6", "Which fact: 8 x __ = 56?"},
    {172, 1, "870 / 10 = __", 0, "870", "/ 10: how many tens are in 870?"},
    {172, 2, "240 / 60 = __", 0, "40", "Take one 0 off both: 24 / 6."},
    {172, 4, "250 / 60 = __", 0, "3 R 70", "The remainder must be less than 60: one more 60 fits."},
    // Hints that fit their problem: a sum landing on a ten exactly, a count
    // crossing a thousand, a count that crosses nothing, no tens, a factor of
    // 0 read as it stands, a dividend that is no multiple of ten.
    {70, 2, "33 + 17\n33 + 10 = __\nthen 43 + 7 = __", 1, "40",
     "3 and 7 make exactly one ten: the tens of 43 go up by 1, and no ones are left."},
    {47, 3, "34 + 6 = __", 0, "310",
     "4 and 6 make exactly one ten: the tens of 34 go up by 1, and no ones are left."},
    {27, 3, "Count by 100s: 1,861, 1,961, __, __, __", 0, "1,971",
     "10 hundreds make a thousand: one more hundred after 1,961 makes a new thousand; the 61 "
     "stays."},
    {27, 3, "Count by 100s: 1,761, 1,861, __, __, __", 0, "1,871",
     "Only the hundreds digit grows, by 1 here; the 61 stays."},
    {25, 3, "Count by 10s: 173, 183, __, __, __", 1, "194",
     "10 tens make a hundred: one more ten after 193 makes a new hundred; the ones stay 3."},
    {26, 2, "Count back by 10s: 40, 30, __, __, __", 2, "9",
     "One ten less each time: only the tens digit goes down."},
    {5, 2, "Count on: 45, 46, __, __, __", 0, "46", "Count on one each time: one more than 46."},
    {5, 3, "Count on: 143, 144, __, __, __", 0, "144",
     "Count on one each time: one more than 144."},
    {5, 2, "Count on: 103, 104, __, __, __", 0, "1005",
     "1 hundred and 5 ones: 3 digits, a 0 for the tens."},
    {5, 1, "Count on: 7, 8, __, __, __", 1, "9", "Ten ones make a ten: after 9 comes a new ten."},
    {6, 1, "Count back: 12, 11, __, __, __", 1, "10",
     "Count back one from 10: the ten is taken apart into ones."},
    {6, 3, "Count back: 202, 201, __, __, __", 1, "200",
     "Back across the hundred: from 0 tens and 0 ones, the hundreds go down by 1."},
    {2, 1, "What comes after 7?  __", 0, "7", "Count on one: the ones go up by 1."},
    {2, 3, "What comes after 47?  __", 0, "47",
     "Count on one: the ones go up by 1; the tens stay."},
    {2, 4, "What comes after 199?  __", 0, "199",
     "Count on one: after 9 ones and 9 tens comes a new hundred."},
    {3, 1, "What comes just before 2?  __", 0, "2", "Count up to 2 and stop one number before it."},
    {3, 4, "What comes just before 300?  __", 0, "300",
     "Count back one: from 0 ones and 0 tens, the hundreds go down by 1."},
    {7, 1, "9 -> __", 0, "9", "Ten ones make a new ten, and the ones start again at 0."},
    {7, 1, "49 -> __", 0, "49",
     "10 ones make a new ten: the tens go up by 1, and the ones start again at 0."},
    {47, 2, "3 + 6 = __", 0, "8", "Start at 3 and count on 6."},
    {84, 1, "9 - 5 = __", 0, "5", "Start at 9 and count back 5."},
    {86, 2, "11 - 6 = __", 0, "15", "Think 6 + __ = 11."},
    {121, 2, "0 x 68 = __", 0, "68", "No groups of 68: how many in all?"},
    {122, 1, "9 x 1 = __", 0, "10", "9 groups of 1: how many in all?"},
    {127, 1, "0 x 6 = __", 0, "6", "No groups of 6: how many in all?"},
    {126, 1, "2 x 5 = __", 0, "7", "A double: 5 + 5."},
    {132, 1, "1 x 4 = __", 0, "5", "1 group of 4: how many are in that one group?"},
    {172, 4, "234 / 50 = __", 0, "40",
     "How many 50s fit in 234? What is left over is the remainder."},
    {166, 2, "0 / 6 = __", 0, "1", "0 shared into 6 groups: how many in each?"},
    {23, 2, "1 x 4 = __", 0, "5", "1 x 4 is just one 4."},
};

// Hints of fields whose wrong value here is no typical mistake: the first try
// only asks to look again, the second gives the hint. A field of digit cells
// is tried in its ones cell, typed the digit.
const hint_case second_try_cases[] = {
    {47, 1, "4 + 6 = __", 0, "99", "4 and 6 make exactly one ten."},
    {1, 1, "* * * *      How many? __", 0, "9", "Touch each star once as you count it."},
    {9, 4, "4,507 = 4,000 + 500 + __ + 7", 0, "5",
     "Look at the tens digit of 4,507: how many tens does it count?"},
    {153, 1, "        47\nx        6", 0, "5",
     "Multiply each digit of 47 by 6, from the right, carrying the tens."},
    {152, 2, "34 x 6\n30 x 6 = __\n4 x 6 = __", 1, "20", "Multiply both parts by 6."},
    {152, 2, "34 x 6\n30 x 6 = __\n4 x 6 = __\n180 + 24 = __", 2, "200",
     "Add the two parts: ones, then tens, then hundreds."},
    {153, 2, "        47\nx       36", 0, "5", "This row is 47 x 6."},
};

TEST(DrillHints, TheTypicalMistakeOfEveryModuleGetsItsHintAtTheFirstTry) {
    for (const hint_case& h : hint_cases) {
        // A row with nothing typed is passed over here and in the other tests that go through this
        // table, so it would not count as the hint case of its module either.
        if (h.typed[0] == '\0') continue;
        // Many rows share a module, so the trace names the lines as well to tell which row failed.
        SCOPED_TRACE("module " + std::to_string(h.module) + ": " + h.shown);
        drill_problem p;
        // The search goes through seeds 1 to 3999 and takes the first problem with these lines. If
        // the generator no longer makes them at this level, the row fails here, before any hint is
        // compared. It has to be an ASSERT, because p is not filled in when nothing is found; the
        // rows after it are then not run.
        ASSERT_TRUE(find_problem(h.module, h.level, h.shown, p));
        char say[hint_size];
        // The 1 is the number of the try. A typical mistake must be known as such at once, without
        // the general line that other wrong values get first.
        EXPECT_EQ(check_try(p, h.field, h.typed, 1, say, sizeof say), try_wrong);
        EXPECT_STREQ(say, h.hint);
    }
}

TEST(DrillHints, HowManyInRowsOfTen) {
    drill_problem p;
    // 24 stars, not a larger count whose last rows read the same.
    ASSERT_TRUE(find_problem(
        1, 4, "* * * * *   * * * * *\n* * * * *   * * * * *\n* * * *\nHow many? __", p, true));
    char say[hint_size];
    // The problem has 10 + 10 + 4 = 24 stars, and 23 is one short. At level 2 the table expects a
    // hint about groups of 5; here, with rows of ten, it must speak of counting by 10s.
    EXPECT_EQ(check_try(p, 0, "23", 1, say, sizeof say), try_wrong);
    EXPECT_STREQ(say, "Count the full rows by 10s, then the rest.");
}

TEST(DrillHints, EveryModuleHasAHintCase) {
    // Numbers without a drill are skipped. 172 is the highest module in the table, so a module
    // added above it is not asked for until this bound is raised.
    for (int16_t m = 1; m <= 172; m++) {
        if (find_drill(m) == nullptr) continue;
        bool found = false;
        // One row at any level is enough for a module. The rows of second_try_cases do not count,
        // since they hold no typical mistakes.
        for (const hint_case& h : hint_cases)
            found = found || (h.module == m && h.typed[0] != '\0');
        // An EXPECT, so that one run names all the modules without a row.
        EXPECT_TRUE(found) << m;
    }
}

// Lets one loop try both kinds of field. The caller passes the number of the try, so the same row
// can be judged as a first and as a second try.
int16_t try_field(const drill_problem& p, const hint_case& h, int16_t try_number, char* say,
                  int size) {
    // Problems of this form are filled in digit by digit, so the answer goes to check_cell with
    // cell 0, the ones. Only the first character of typed is used, turned into a number: '5'
    // becomes 5. For 47 x 6 = 282 the ones cell should hold 2, so 5 is wrong. A row of this form
    // in second_try_cases therefore needs a single digit as its typed text.
    if (p.form == form_digits)
        return check_cell(p, h.field, 0, static_cast<int16_t>(h.typed[0] - '0'), try_number, say,
                          size);
    return check_try(p, h.field, h.typed, try_number, say, size);
}

TEST(DrillHints, ASecondTryBringsTheHintOfAnyWrongValue) {
    for (const hint_case& h : second_try_cases) {
        SCOPED_TRACE("module " + std::to_string(h.module) + ": " + h.shown);
        drill_problem p;
        // The problem is found once and used for both tries, so that nothing but the number of the
        // try differs between them.
        ASSERT_TRUE(find_problem(h.module, h.level, h.shown, p));
        char say[hint_size];
        EXPECT_EQ(try_field(p, h, 1, say, sizeof say), try_wrong);
        // This general line is what shows that the value was not taken for a typical mistake. If a
        // row's value were one, its hint would come here already and the row would belong in
        // hint_cases.
        EXPECT_STREQ(say, "Not yet - look again.");
        // The same wrong value again, now as try 2. In 34 x 6 the last sum can go wrong in two
        // ways: 184 is 180 + 4, with the 4 not multiplied, and stands in hint_cases; 200 fits no
        // such mistake, so its hint about adding the two parts waits until now.
        EXPECT_EQ(try_field(p, h, 2, say, sizeof say), try_wrong);
        EXPECT_STREQ(say, h.hint);
    }
}

// A hint may name the problem's numbers but never the answer itself, except
// where the answer is one of the numbers shown.
void expect_no_answer(const hint_case& h) {
    drill_problem p;
    // A failed ASSERT leaves only this helper, so the callers go on with the next row. The module
    // and lines are put in the message because no trace is set here.
    ASSERT_TRUE(find_problem(h.module, h.level, h.shown, p)) << h.module << ": " << h.shown;
    char answer[answer_text_size];
    // The answer is written the way it is shown on the screen, with its commas or its R, so that
    // it can be looked for as text in the hint.
    format_answer(p.form, p.answer[h.field], answer, sizeof answer);
    // The lines are taken from the problem that was found, not from the row, so numbers in lines
    // that the row leaves out count as shown too.
    std::string hint = h.hint, shown = joined(p);
    std::string word = std::string(answer);
    bool in_hint = false;
    // All the places where the digits occur are looked at, moving on by one character each time,
    // because the first may lie inside a longer number and a later one may stand alone.
    for (size_t at = hint.find(word); at != std::string::npos; at = hint.find(word, at + 1)) {
        // A digit just before means that this is the tail of a longer number. For 240 / 60 the
        // answer is 4 and the hint has "24 / 6": the 4 follows a 2, so it is not the answer
        // standing there. The cast is needed because isdigit must not be given a negative char.
        bool left = at == 0 || !isdigit(static_cast<unsigned char>(hint[at - 1]));
        // The same test on the other side, so that an answer of 4 is not found in 40. The end of
        // the hint is checked first, so no character past it is read.
        bool right = at + word.size() >= hint.size() ||
                     !isdigit(static_cast<unsigned char>(hint[at + word.size()]));
        // Once the answer was found standing alone it stays found, whatever the later places show.
        in_hint = in_hint || (left && right);
    }
    // Some hints cannot do without a number that is also the answer. 8 / 1 is 8, and its hint says
    // "Share 8 into 1 group"; that is allowed because the 8 already stands in the problem. An
    // answer that the lines do not show must not appear in the hint.
    if (in_hint) {
        EXPECT_NE(shown.find(word), std::string::npos)
            << "module " << h.module << ": " << hint << " gives " << answer;
    }
}

TEST(DrillHints, HintsNeverStateTheAnswer) {
    for (const hint_case& h : hint_cases)
        if (h.typed[0] != '\0') expect_no_answer(h);
    // Hints of the second try are held to the same rule, since the child still has to find the
    // answer after reading them. There is no test for an empty typed text here, as each row of
    // this table has one filled in.
    for (const hint_case& h : second_try_cases)
        expect_no_answer(h);
}

} // namespace
