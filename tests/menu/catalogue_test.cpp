// The module catalogue: group counts, every slot's name, the group titles
// and the table of existing modules, checked against the list the menus and
// score screens rely on.
#include "menu/menu.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>

namespace {

// Every module that exists, with its name as shown (before the padding to 30).
// clang-format off
const std::map<int, std::string> expected_names = {
    {1, " How Many"},
    {2, " Number After          (+1)"},
    {3, " Number Before         (-1)"},
    {4, " Missing Number on # Line"},
    {5, " Count Forward"},
    {6, " Count Backwards"},
    {7, " Watch - Count to 1,111"},
    {8, " Ones Portion of a #"},
    {9, " Tens Portion of a #"},
    {10, " Hundreds Portion of a #"},
    {11, " Number Tree - How Many"},
    {21, " Addition by Counting"},
    {22, " Subtraction by Counting"},
    {23, " Table - Multiplication"},
    {24, " Table - Division"},
    {25, " Count Forward   by 10s"},
    {26, " Count Backwards by 10s"},
    {27, " Count Forward   by 100s"},
    {28, " Count Backwards by 100s"},
    {41, " Add 2 to Even Numbers (+2)"},
    {42, " Add 2 to Odd Numbers  (+2)"},
    {43, " Add 3 to Numbers      (+3)"},
    {44, " Add 4 to Numbers      (+4)"},
    {45, " Add 5 to Numbers      (+5)"},
    {46, " Add 5 to Numbers (0,5 end)"},
    {47, " Add 6 to Numbers      (+6)"},
    {48, " Add 7 to Numbers      (+7)"},
    {49, " Add 8 to Numbers      (+8)"},
    {50, " Add 9 to Numbers      (+9)"},
    {61, " Add 10 to Numbers    (+10)"},
    {62, " Add 20 to Numbers    (+20)"},
    {63, " Add 30 to Numbers    (+30)"},
    {64, " Add 40 to Numbers    (+40)"},
    {65, " Add 50 to Numbers    (+50)"},
    {66, " Add 60 to Number     (+60)"},
    {67, " Add 70 to Number     (+70)"},
    {68, " Add 80 to Number     (+80)"},
    {69, " Add 90 to Number     (+90)"},
    {70, " Two Step Addition"},
    {81, " Sub 2 from Number     (-2)"},
    {82, " Sub 3 from Number     (-3)"},
    {83, " Sub 4 from Number     (-4)"},
    {84, " Sub 5 from Number     (-5)"},
    {85, " Sub 5 from Numb  (0,5 end)"},
    {86, " Sub 6 from Number     (-6)"},
    {87, " Sub 7 from Number     (-7)"},
    {88, " Sub 8 from Number     (-8)"},
    {89, " Sub 9 from Number     (-9)"},
    {101, " Sub 10 from Number   (-10)"},
    {102, " Sub 20 from Number   (-20)"},
    {103, " Sub 30 from Number   (-30)"},
    {104, " Sub 40 from Number   (-40)"},
    {105, " Sub 50 from Number   (-50)"},
    {106, " Sub 60 from Number   (-60)"},
    {107, " Sub 70 from Number   (-70)"},
    {108, " Sub 80 from Number   (-80)"},
    {109, " Sub 90 from Number   (-90)"},
    {110, " Two Step Subtraction"},
    {121, " Multiply by 0        (x 0)"},
    {122, " Multiply by 1        (x 1)"},
    {123, " Multiply by 2        (x 2)"},
    {124, " Multiply by 3        (x 3)"},
    {125, " Multiply by 4        (x 4)"},
    {126, " Multiply by 5        (x 5)"},
    {127, " Multiply by 6        (x 6)"},
    {128, " Multiply by 7        (x 7)"},
    {129, " Multiply by 8        (x 8)"},
    {130, " Multiply by 9        (x 9)"},
    {131, " Multiply by 10      (x 10)"},
    {132, " Multiplication test"},
    {141, " Multiply n by 10    (x 10)"},
    {142, " Multiply n by 20    (x 20)"},
    {143, " Multiply n by 30    (x 30)"},
    {144, " Multiply n by 40    (x 40)"},
    {145, " Multiply n by 50    (x 50)"},
    {146, " Multiply n by 60    (x 60)"},
    {147, " Multiply n by 70    (x 70)"},
    {148, " Multiply n by 80    (x 80)"},
    {149, " Multiply n by 90    (x 90)"},
    {150, " Multiply n by 100  (x 100)"},
    {151, " Multiply n0 by n0   (x n0)"},
    {152, " Three Step Multiplication"},
    {153, " Complex Multiplication"},
    {161, " Division by 1        (/ 1)"},
    {162, " Division by 2        (/ 2)"},
    {163, " Division by 3        (/ 3)"},
    {164, " Division by 4        (/ 4)"},
    {165, " Division by 5        (/ 5)"},
    {166, " Division by 6        (/ 6)"},
    {167, " Division by 7        (/ 7)"},
    {168, " Division by 8        (/ 8)"},
    {169, " Division by 9        (/ 9)"},
    {170, " Division by 10       (/10)"},
    {171, " Division Test"},
    {172, " Division by n0       (/n0)"},
    {181, " Addition - No Regrouping"},
    {182, " Addition - Regrouping"},
    {183, " Subtraction - No Regroup"},
    {184, " Subtraction - Regrouping"},
    {185, " Multiplication"},
    {186, " Division"},
    {187, " Greater Than"},
    {188, " Less Than"},
    {189, " Order 3 Numbers"},
    {190, " Sets - Intersection"},
    {191, " Sets - Union"},
    {192, " Side-by-Side Operations"},
    {193, " Count Forwards  - Negatives"},
    {194, " Count Backwards - Negatives"},
    {195, " Addition        - Negatives"},
    {196, " Subtraction     - Negatives"},
    {197, " Multiplication  - Negatives"},
    {198, " Division        - Negatives"},
    {199, " Side-by-Side    - Negatives"},
    {201, " Addition"},
    {202, " Subtraction"},
    {203, " Multiplication"},
    {204, " Division"},
    {205, " Greater Than"},
    {206, " Less Than"},
    {207, " Expanded Form"},
    {208, " Rounding"},
    {209, " Powers x^y"},
    {210, " Percent of a Number"},
    {211, " Fraction to Percent"},
    {212, " Percent Change in a Number"},
    {221, " How Much Money"},
    {222, " Cash a Check"},
    {223, " Make Change from Purchase"},
    {224, " Price + Sales Tax"},
    {241, " Time   - Min./Sec. to Sec."},
    {242, "        - Hr./Min.  to Min."},
    {243, " Weight - Lb./Oz.   to Oz."},
    {244, "        - Ton/Lb.   to Lb."},
    {245, " Volume - Cup/Oz.   to Oz."},
    {246, " Metric - Various to Meters"},
    {261, " Substitute into Formula"},
    {262, " Mixed Number to (a/b)"},
    {263, " (a/b) to Mixed Number"},
    {264, " Distributive Property"},
    {265, " Column Addition"},
    {266, " 30 Digit Addition & Mult."},
    {281, " Square                (2D)"},
    {282, " Rectangle             (2D)"},
    {283, " Cube                  (3D)"},
    {284, " Rectangular Solid     (3D)"},
    {285, " Triangle - 3rd Angle  (2D)"},
    {286, " Triangle - Area       (2D)"},
    {287, " Circle                (2D)"},
    {288, " Cylinder              (3D)"},
    {289, " Cone                  (3D)"},
    {301, " Prime Factors of a Number"},
    {302, " Lowest Common Denominator"},
    {303, " Greatest Common Factor"},
    {304, " Square Root Factoring"},
    {305, " Cube Root Factoring"},
    {321, " Simplify - (a/b)"},
    {322, "            (a+b)/c"},
    {323, "            (a-b)/c"},
    {324, "            (a/b) + (c/d)"},
    {325, "            (a/b) - (c/d)"},
    {326, "            (a/b) x (c/d)"},
    {327, "            (a/b) / (c/d)"},
    {341, " Calculate - (a/b)"},
    {342, "             (a+b)/c"},
    {343, "             (a-b)/c"},
    {344, "             (a/b) + (c/d)"},
    {345, "             (a/b) - (c/d)"},
    {346, "             (a/b) x (c/d)"},
    {347, "             (a/b) / (c/d)"},
    {361, " Simplify - (" "\xFB" "a/b)"},
    {362, "            (a/" "\xFB" "b)"},
    {363, "            (" "\xFB" "a/" "\xFB" "b)"},
    {381, " Exit to DOS - Save File"},
    {382, " Exit to DOS - Do Not Save"},
    {383, " Save File   - Do Not Exit"},
    {384, " Change Music for 100% Score"},
    {385, " Customize Value of pi"},
    {386, " Tutorial/General Information"},
    {387, " See Life Scores - All Modules"},
    {388, " Pre-program Up to 15 Modules"},
    {389, " Execute Pre-program"},
    {390, " See Scores For Last 15 Sets"},
};
// clang-format on

const std::string future_text = " ... future module ...        ";
// This text fills the 21st entry of a group, one past the 20 positions that module numbers can
// reach.
const std::string sentinel_text = " ... should not be here ...   ";

// Group and position both count from 1. The names lie end to end with no zero byte between them,
// so the length must be given. With 30 bytes a name and 21 entries a group, group 2 position 1
// starts at byte 630.
std::string entry(int group, int position) {
    return std::string(&module_names[group_block_size * (group - 1) + name_size * (position - 1)],
                       name_size);
}

// Turns a module number into its slot, 20 numbers to a group. Taking 1 off first keeps multiples
// of 20 in their own group: module 20 is group 1 position 20, module 21 is group 2 position 1, and
// module 387 is group 20 position 7. The result never points at the 21st entry.
std::string name_of(int module) {
    int group = (module - 1) / 20 + 1;
    return entry(group, module - 20 * (group - 1));
}

} // namespace

TEST(Catalogue, TableIsTwentyGroupsOfTwentyOneEntries) {
    // 20 groups of 21 names of 30 bytes make 12600, which leaves no room for a closing zero. Code
    // that treats the table as one C string would run past its end.
    EXPECT_EQ(sizeof(module_names), 12600u);
    // There is one title row more than there are groups; the GroupNames test checks that it is all
    // zeros.
    EXPECT_EQ(sizeof(group_names), 21u * 30u);
}

TEST(Catalogue, GroupCounts) {
    const int16_t expected[20] = {11, 8, 10, 10, 9, 10, 12, 13, 12, 19,
                                  12, 4, 6,  6,  9, 5,  7,  7,  3,  10};
    int drills = 0;
    for (int g = 0; g < 20; ++g) {
        EXPECT_EQ(group_counts[g], expected[g]) << "group " << g + 1;
        // The last group holds the utilities, modules 381 to 390, so it is kept out of the drill
        // count.
        if (g < 19) drills += group_counts[g];
    }
    EXPECT_EQ(drills, 173);
    EXPECT_EQ(group_counts[19], 10);
}

TEST(Catalogue, EveryModuleNameAsListed) {
    // This guards the list itself. A map silently drops a repeated key, so a number entered twice
    // would show here as a wrong size. 173 drills and 10 utilities make 183.
    EXPECT_EQ(expected_names.size(), 183u);
    for (const auto& [module, name] : expected_names) {
        // The test has to stop here on a longer name, because 30 - name.size() is unsigned and
        // would wrap to a huge count of blanks in the next line.
        ASSERT_LE(name.size(), 30u) << module;
        std::string padded = name + std::string(30 - name.size(), ' ');
        EXPECT_EQ(name_of(module), padded) << "module " << module;
    }
}

// Together with the previous test this covers all the numbers from 1 to 400. A new module needs
// its entry in expected_names, its name in the table and a higher group count, and the totals in
// these tests change with it.
TEST(Catalogue, EveryOtherSlotIsAFutureModule) {
    int future = 0;
    for (int m = 1; m <= 400; ++m) {
        if (expected_names.count(m)) continue;
        EXPECT_EQ(name_of(m), future_text) << "module " << m;
        ++future;
    }
    // 400 slots less the 183 existing modules leave 217.
    EXPECT_EQ(future, 217);
    // Module 12 is the first slot after the 11 modules of group 1.
    EXPECT_EQ(name_of(12), future_text);
}

// name_of cannot reach position 21, so the sentinel is read through entry directly.
TEST(Catalogue, EveryGroupEndsWithTheSentinel) {
    for (int g = 1; g <= 20; ++g)
        EXPECT_EQ(entry(g, 21), sentinel_text) << "group " << g;
}

// Existing modules have no gaps within a group, so the count alone tells which positions are in
// use. Group 12 has a count of 4, for instance, so modules 221 to 224 exist and 225 does not. A
// module put further down its group would break any code that stops at the count.
TEST(Catalogue, ModulesSitInTheFirstPositionsOfTheirGroup) {
    for (int g = 1; g <= 20; ++g)
        for (int p = 1; p <= 20; ++p) {
            bool exists = p <= group_counts[g - 1];
            EXPECT_EQ(expected_names.count(20 * (g - 1) + p) == 1, exists)
                << "group " << g << " position " << p;
        }
}

// Names other than 387 leave at least one blank at the end, so they have at most 29 characters of
// text. Code that takes the last cell for a blank is wrong for this one module.
TEST(Catalogue, OnlyModule387FillsAllThirtyCharacters) {
    for (int m = 1; m <= 400; ++m) {
        std::string name = name_of(m);
        if (m == 387)
            EXPECT_EQ(name, " See Life Scores - All Modules");
        else
            EXPECT_EQ(name.back(), ' ') << "module " << m;
    }
    // The sentinels end in a blank too.
    for (int g = 1; g <= 20; ++g)
        EXPECT_EQ(entry(g, 21).back(), ' ');
}

TEST(Catalogue, SquareRootSignIsCodePage437) {
    // The literal is split after \xFB because a hex escape takes in all the hex digits that
    // follow, and the a of a/b is one of them.
    EXPECT_EQ(name_of(361).substr(0, 18), std::string(" Simplify - (\xFB"
                                                      "a/b)"));
    // Where plain char is signed, the byte 0xFB reads as -5, so it must be cast before it is
    // compared with 0xFB.
    EXPECT_EQ(static_cast<unsigned char>(name_of(361)[13]), 0xFB);
    EXPECT_EQ(static_cast<unsigned char>(name_of(362)[15]), 0xFB);
    EXPECT_EQ(static_cast<unsigned char>(name_of(363)[13]), 0xFB);
    EXPECT_EQ(static_cast<unsigned char>(name_of(363)[16]), 0xFB);
    int signs = 0;
    // The length is passed because the table has no closing zero to stop at. The loop variable is
    // unsigned for the comparison with 0xFB.
    for (unsigned char c : std::string(module_names, sizeof(module_names)))
        signs += c == 0xFB;
    // Modules 361 and 362 have one sign each and 363 has two. Any further one would be a stray
    // byte in another name.
    EXPECT_EQ(signs, 4);
}

TEST(Catalogue, ContinuationEntriesStandUnderTheHeadingWord) {
    // The text of a continuation entry starts where the heading word's
    // continuation starts in the entry above.
    EXPECT_EQ(name_of(242).find_first_not_of(' '), name_of(241).find('-'));
    // Both sides are taken from the table, so moving a heading without its continuation fails
    // here.
    EXPECT_EQ(name_of(244).find_first_not_of(' '), name_of(243).find('-'));
    EXPECT_EQ(name_of(322).find_first_not_of(' '), name_of(321).find('('));
    EXPECT_EQ(name_of(342).find_first_not_of(' '), name_of(341).find('('));
    EXPECT_EQ(name_of(362).find_first_not_of(' '), name_of(361).find('('));
    // The comparisons above would also hold if both searches found nothing, or if both entries had
    // moved together. The fixed columns rule that out.
    EXPECT_EQ(name_of(242).find_first_not_of(' '), 8u);
    EXPECT_EQ(name_of(327).find_first_not_of(' '), 12u);
    EXPECT_EQ(name_of(347).find_first_not_of(' '), 13u);
    EXPECT_EQ(name_of(363).find_first_not_of(' '), 12u);
}

// Each title is built again from its level and number and compared as a whole. The level part has
// 25 characters, the number 2 and the final blank 1, which gives the 28 checked below and leaves
// two zero bytes in the row of 30.
TEST(Catalogue, GroupNames) {
    for (int g = 1; g <= 20; ++g) {
        const char* title = group_names[g - 1];
        // Two digits and the closing zero fit exactly. %2d puts a blank before a single digit, so
        // the titles of groups 9 and 10 have the same length.
        char number[3];
        std::snprintf(number, sizeof number, "%2d", g);
        std::string level = g <= 10   ? " Beginning Level - Group "
                            : g <= 19 ? " Advanced  Level - Group "
                                      : " Utilities       - Group ";
        EXPECT_EQ(std::string(title), level + number + " ") << "group " << g;
        EXPECT_EQ(std::strlen(title), 28u);
        EXPECT_EQ(title[17], '-');
        EXPECT_EQ(title[28], 0);
        EXPECT_EQ(title[29], 0);
    }
    EXPECT_STREQ(group_names[8], " Beginning Level - Group  9 ");
    EXPECT_STREQ(group_names[9], " Beginning Level - Group 10 ");
    for (int i = 0; i < 30; ++i)
        EXPECT_EQ(group_names[20][i], 0) << "byte " << i;
}

// A drill's entry holds its own number, a utility's entry holds 9999, and the others hold 0. A
// nonzero entry thus means that the module exists, but for a utility it does not give the number
// back.
TEST(Catalogue, FillValidModules) {
    // The table is indexed by the module number itself, so it needs entries 0 to 400.
    int16_t table[valid_modules_size];
    for (int16_t& entry : table)
        entry = -7; // the builder must set every entry, index 0 included
    fill_valid_modules(table);
    int drills = 0, utilities = 0;
    for (int m = 0; m <= 400; ++m) {
        int16_t want = 0;
        // The utilities are in expected_names as well, so their range must be tested before the
        // lookup, or 381 would be expected to hold 381.
        if (m >= 381 && m <= 390)
            want = 9999;
        else if (m >= 1 && expected_names.count(m))
            want = static_cast<int16_t>(m);
        EXPECT_EQ(table[m], want) << "entry " << m;
        // Entry 0 holds 0 and so equals its index. Without the test for m it would be counted as a
        // drill and give 174.
        drills += m != 0 && table[m] == m;
        utilities += table[m] == 9999;
    }
    EXPECT_EQ(drills, 173);
    EXPECT_EQ(utilities, 10);
    EXPECT_EQ(table[0], 0);
    EXPECT_EQ(table[11], 11);
    EXPECT_EQ(table[12], 0);
    EXPECT_EQ(table[199], 199);
    EXPECT_EQ(table[200], 0);
    EXPECT_EQ(table[363], 363);
    EXPECT_EQ(table[380], 0);
    EXPECT_EQ(table[391], 0);
    EXPECT_EQ(table[400], 0);
}

// module_name must give the same slot as the arithmetic of name_of for all 400 numbers, future
// modules included, and a null pointer outside that range.
TEST(Catalogue, ModuleNameIsTheSlotOfItsGroupAndPosition) {
    for (int m = 1; m <= 400; ++m) {
        const char* name = module_name(static_cast<int16_t>(m));
        // Stop on a null pointer, since the next line builds a string from it.
        ASSERT_NE(name, nullptr) << m;
        // The pointer leads into the middle of the table, where no zero byte ends the name, so
        // exactly name_size characters are taken.
        EXPECT_EQ(std::string(name, name_size), name_of(m)) << m;
    }
    // One name written out, so that the check does not rest on name_of alone: module 123 is group
    // 7 position 3.
    EXPECT_EQ(std::string(module_name(123), name_size), " Multiply by 2        (x 2)   ");
    // 0 and 401 lie just outside the range on either side, and 32767 is the largest number the
    // parameter can hold.
    for (int16_t m : {int16_t{0}, int16_t{-1}, int16_t{401}, int16_t{32767}})
        EXPECT_EQ(module_name(m), nullptr) << m;
}

// The loop also takes in -1, 0 and 401, which are no modules and must give 0 like any ordinary
// one. The answer is compared with 1 exactly, so another nonzero value would fail.
TEST(Catalogue, HelpModulesAreTheFourThatHlpRuns) {
    for (int m = -1; m <= 401; ++m) {
        bool help = m == 384 || m == 386 || m == 388 || m == 390;
        EXPECT_EQ(is_help_module(static_cast<int16_t>(m)), help ? 1 : 0) << m;
    }
}
